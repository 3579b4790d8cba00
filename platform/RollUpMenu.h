#pragma once

#include <QIcon>
#include <QString>
#include <QToolBox>

namespace platform {

// A menu of captioned groups, one open at a time, each a column of items with a 32 × 32
// icon over its caption. Clicking an item reports its group and item, both 0-based.
class RollUpMenu : public QToolBox
{
    Q_OBJECT
public:
    explicit RollUpMenu(QWidget* parent = nullptr);

    int addGroup(const QString& caption);
    void addMenuItem(int group, const QString& caption, const QIcon& icon);
    void setItemFont(const QFont& font);
    // The item's on-screen button, for tests and keyboard use.
    QWidget* itemWidget(int group, int item) const;

signals:
    void itemClicked(int group, int item);

private:
    QFont itemFont_;
};

} // namespace platform
