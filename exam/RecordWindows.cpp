/*
 * Shows one database table in a read-only grid and empties it. The base class builds the grid and
 * the clear button from a Layout and keeps its own RecordSet on the main window's database
 * connection. Each subclass passes its table and the columns to read as integers, connects the
 * button and loads the rows at construction. The open functions keep one instance each through a
 * static QPointer, which becomes null once the window is destroyed.
 */
#include "RecordWindows.h"

#include "Windows.h"

#include "platform/Database.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "shell/MainWindow.h"
#include "shell/WindowBeside.h"

#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

namespace exam {

RecordStatsWindow::RecordStatsWindow(const Layout& layout, QString table,
                                     QStringList integerColumns)
    : table_(std::move(table)), integerColumns_(std::move(integerColumns))
{
    setObjectName(QString::fromUtf16(layout.objectName));
    setWindowTitle(QString::fromUtf16(layout.title));
    setFixedSize(layout.clientSize);
    move(50, 50);

    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("高级表格1"));
    grid->setGeometry(layout.gridGeometry);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 numbers the rows already.
    grid->verticalHeader()->hide();

    clearButton = new QPushButton(QString::fromUtf16(layout.clearCaption), this);
    clearButton->setObjectName(QStringLiteral("按钮1"));
    clearButton->setGeometry(layout.clearGeometry);

    // With no main window the cursor is left unattached, and clearRecords then finds no database
    // and does nothing.
    if (shell::MainWindow* main = shell::mainWindow())
        records_.AttachRecordSet(&main->databaseConnection);
}

void RecordStatsWindow::loadRecords()
{
    records_.OpenTable(table_);
    records_.MoveFirst();
    const int count = records_.RecordCount();
    const int fields = records_.FieldCount();
    grid->setRowCount(count);
    grid->setColumnCount(fields);

    QStringList header;
    for (int k = 0; k < fields; ++k) {
        header << records_.FieldName(k);
        // Widths are set here, before any row exists. Column 0 only holds row ordinals, so it gets
        // the narrower width.
        grid->setColumnWidth(k, k == 0 ? 60 : 100);
    }
    grid->setHorizontalHeaderLabels(header);

    for (int r = 1; r <= count; ++r) {
        const int row = r - 1;
        // Column 0 shows the ordinal r, not the stored field. For three rows it shows 1, 2 and 3,
        // whatever keys the table holds.
        grid->setItem(row, 0, new QTableWidgetItem(platform::NumberToText(qint64{r})));
        for (int k = 1; k < fields; ++k) {
            const QString& field = header[k];
            // Columns are read by the header names taken from the set, so a name listed in
            // integerColumns_ that the table lacks is never read.
            const QString text =
                integerColumns_.contains(field)
                    ? platform::NumberToText(qint64{records_.ReadIntegerField(field)})
                    : records_.ReadTextField(field);
            grid->setItem(row, k, new QTableWidgetItem(text));
        }
        records_.MoveNext();
    }
}

void RecordStatsWindow::clearRecords()
{
    platform::Database* db = records_.database();
    if (!db)
        return;
    // The deletions below either all commit or none do.
    platform::Database::Transaction transaction(*db);
    // Opened afresh, so that rows written since the window was loaded go as well.
    records_.OpenTable(table_);
    records_.MoveFirst();
    const int count = records_.RecordCount();
    for (int i = 0; i < count; ++i) {
        // Each row is deleted and the cursor then stepped, count times, with count taken when the
        // table was reopened.
        records_.DeleteRecord();
        records_.MoveNext();
    }
    // On failure the grid keeps its rows, matching the table, which the message reports as
    // unchanged.
    if (!transaction.commit()) {
        platform::ShowMessageBox(
            QStringLiteral("记录没有清除：%1。\r\n表中的记录都还在。").arg(db->lastError()),
            platform::BoxButtons::Ok, platform::BoxIcon::Information);
        return;
    }
    // Emptied only after a commit, so the grid never shows fewer rows than the table holds.
    grid->setRowCount(0);
}

WrongQuestionStatsWindow::WrongQuestionStatsWindow()
    : RecordStatsWindow({u"WrongQuestionStatsWindow", u"错题统计", QSize(667, 463),
                         QRect(9, 8, 648, 400), u"清空错题记录", QRect(553, 416, 104, 24)},
                        QStringLiteral("错题"), {QStringLiteral("做错次数")})
{
    // No integer columns are listed for 成绩, so its score is read and shown as text.
    connect(clearButton, &QPushButton::clicked, this,
            &WrongQuestionStatsWindow::ClearWrongQuestionRecords);
    LoadWrongQuestionRecords();
}

void WrongQuestionStatsWindow::LoadWrongQuestionRecords()
{
    loadRecords();
}

void WrongQuestionStatsWindow::ClearWrongQuestionRecords()
{
    clearRecords();
}

ScoreStatsWindow::ScoreStatsWindow()
    : RecordStatsWindow({u"ScoreStatsWindow", u"模拟测试成绩统计", QSize(466, 302),
                         QRect(16, 16, 432, 232), u"清除成绩记录", QRect(336, 256, 112, 24)},
                        QStringLiteral("成绩"), {})
{
    connect(clearButton, &QPushButton::clicked, this, &ScoreStatsWindow::ClearScoreRecords);
    LoadScoreRecords();
}

void ScoreStatsWindow::LoadScoreRecords()
{
    loadRecords();
}

void ScoreStatsWindow::ClearScoreRecords()
{
    clearRecords();
}

// A window chosen again comes forward showing the rows stored now, not those of its opening.
void OpenWrongQuestionStatsWindow()
{
    // The static QPointer keeps at most one window of each kind, and it is cleared when that
    // window is destroyed.
    static QPointer<WrongQuestionStatsWindow> open;
    if (shell::showWindowBeside(open))
        open->LoadWrongQuestionRecords();
}

void OpenScoreStatsWindow()
{
    static QPointer<ScoreStatsWindow> open;
    if (shell::showWindowBeside(open))
        open->LoadScoreRecords();
}

} // namespace exam
