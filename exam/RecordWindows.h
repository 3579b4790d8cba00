#pragma once

#include "platform/RecordSet.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace exam {

// A window that shows one record table of the database as a grid and empties it on request.
// It reads and deletes through its own cursor on the main window's connection, so the quiz's
// record set and any other window's cursor keep their table and row. The grid is filled
// once, when the window is created; the header row names the table's fields, and the first
// column numbers the rows instead of showing the stored key.
class RecordStatsWindow : public QWidget
{
    Q_OBJECT
public:
    QTableWidget* grid = nullptr;       // 高级表格1
    QPushButton* clearButton = nullptr; // 按钮1

protected:
    struct Layout
    {
        const char16_t* objectName;
        const char16_t* title;
        QSize clientSize;
        QRect gridGeometry;
        const char16_t* clearCaption;
        QRect clearGeometry;
    };
    RecordStatsWindow(const Layout& layout, QString table, QStringList integerColumns);

    void loadRecords();
    void clearRecords();

private:
    QString table_;
    QStringList integerColumns_; // read as integers and shown in decimal
    platform::RecordSet records_;
};

// "错题统计": the wrong-question book, table 错题.
class WrongQuestionStatsWindow : public RecordStatsWindow
{
    Q_OBJECT
public:
    WrongQuestionStatsWindow();
    void LoadWrongQuestionRecords();
    void ClearWrongQuestionRecords();
};

// "模拟测试成绩统计": the mock-examination scores, table 成绩.
class ScoreStatsWindow : public RecordStatsWindow
{
    Q_OBJECT
public:
    ScoreStatsWindow();
    void LoadScoreRecords();
    void ClearScoreRecords();
};

} // namespace exam
