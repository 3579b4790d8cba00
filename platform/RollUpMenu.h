#pragma once

#include <QFont>
#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

namespace platform {

// A menu of captioned groups stacked in a column; one group is open at a time and shows its
// items, each a 32 × 32 icon over its caption. Clicking a group's caption opens it; clicking
// an item reports its group and item, both 0-based.
class RollUpMenu : public QWidget
{
    Q_OBJECT
public:
    explicit RollUpMenu(QWidget* parent = nullptr);

    // Fonts of the group captions and of the items, for groups and items added afterwards.
    void setFonts(const QFont& groupFont, const QFont& itemFont);
    int addGroup(const QString& caption);
    void addMenuItem(int group, const QString& caption, const QIcon& icon);
    void setCurrentGroup(int group);
    int currentGroup() const { return current_; }
    // The item's on-screen button, for tests and keyboard use.
    QWidget* itemWidget(int group, int item) const;

signals:
    void itemClicked(int group, int item);

private:
    QVBoxLayout* layout_;
    QVector<QPushButton*> headers_;
    QVector<QWidget*> pages_;
    QFont groupFont_;
    QFont itemFont_;
    int current_ = 0;
};

} // namespace platform
