/*
 * Tests the two record windows, exam::WrongQuestionStatsWindow for 错题 and exam::ScoreStatsWindow
 * for 成绩, which show a table in a QTableWidget and have a clear button. QuizFixture supplies a
 * main window whose databaseConnection and recordSet are shared with the tests. The helpers write
 * rows through their own RecordSets on that connection before or after a window loads. The tests
 * check the grid's header, cells and column widths, and that clearing empties only the window's
 * own table while every open cursor keeps its place. They also check that a clear a trigger stops
 * keeps all rows and shows one box, and that the Open functions reuse a visible window and reload
 * its rows.
 */
#include "QuizFixture.h"

#include "exam/RecordWindows.h"
#include "exam/Windows.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

using Cells = QVector<QStringList>;

// Collects the header texts left to right, so a whole header compares in one EXPECT_EQ.
QStringList headerOf(const QTableWidget* grid)
{
    QStringList header;
    for (int k = 0; k < grid->columnCount(); ++k)
        header << grid->horizontalHeaderItem(k)->text();
    return header;
}

Cells cellsOf(const QTableWidget* grid)
{
    Cells cells;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int k = 0; k < grid->columnCount(); ++k)
            row << (grid->item(r, k) ? grid->item(r, k)->text() : QStringLiteral("<none>"));
        cells << row;
    }
    return cells;
}

// The expected column order of each grid, key first.
const QStringList kWrongHeader = {QStringLiteral("编号"), QStringLiteral("学员姓名"),
                                  QStringLiteral("错题编号"), QStringLiteral("车型"),
                                  QStringLiteral("章节"), QStringLiteral("题型"),
                                  QStringLiteral("做错次数")};
const QStringList kScoreHeader = {QStringLiteral("编号"), QStringLiteral("学员姓名"),
                                  QStringLiteral("成绩"), QStringLiteral("是否合格")};

using MakeWindow = std::function<std::unique_ptr<exam::RecordStatsWindow>()>;
// The factories let one table of cases build either window through the common base
// exam::RecordStatsWindow.
const MakeWindow makeWrongWindow = [] {
    return std::make_unique<exam::WrongQuestionStatsWindow>();
};
const MakeWindow makeScoreWindow = [] { return std::make_unique<exam::ScoreStatsWindow>(); };

class RecordWindows : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank(generatedBank(1, 1)); // 10 questions
        start();
    }

    // Counts with a fresh RecordSet, so none of the cursors under test moves.
    int rowsIn(const QString& table)
    {
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(table);
        return rs.RecordCount();
    }
    // A score row; a null name is left unset.
    void addScore(const QString& student, int points, const QString& verdict)
    {
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(s(u"成绩"));
        rs.AddRecord();
        // isNull, not isEmpty: only a default-constructed QString skips the write, and the grid
        // then shows an empty cell for that row.
        if (!student.isNull())
            rs.WriteTextField(s(u"学员姓名"), student);
        rs.WriteIntegerField(s(u"成绩"), points);
        rs.WriteTextField(s(u"是否合格"), verdict);
    }
    // Writes a full 错题 row with fixed name, type, chapter and question type; only the question
    // number and the miss count vary.
    void addWrongQuestion(const QString& number, int times)
    {
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(s(u"错题"));
        rs.AddRecord();
        rs.WriteTextField(s(u"学员姓名"), s(u"王五"));
        rs.WriteTextField(s(u"错题编号"), number);
        rs.WriteTextField(s(u"车型"), s(u"汽车类"));
        rs.WriteTextField(s(u"章节"), chapterTitles().at(1));
        rs.WriteTextField(s(u"题型"), s(u"判断"));
        rs.WriteIntegerField(s(u"做错次数"), times);
    }
};

} // namespace

TEST_F(RecordWindows, GridShowsFieldNamesRowNumbersAndFields)
{
    {
        SCOPED_TRACE("empty wrong-question book");
        // A window made before any rows exist still shows its header.
        exam::WrongQuestionStatsWindow records;
        EXPECT_EQ(headerOf(records.grid), kWrongHeader);
        EXPECT_EQ(records.grid->rowCount(), 0);
    }

    addWrongQuestion(s(u"12"), 3);
    // Keys 1 to 4 are gone, so the rows kept are keyed 5, 6 and 7.
    for (int i = 0; i < 4; ++i)
        addScore(s(u"旧"), 0, s(u"不合格"));
    {
        // Each pass deletes the current row and steps on, removing the four 旧 rows.
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(s(u"成绩"));
        for (int i = 0; i < 4; ++i) {
            rs.DeleteRecord();
            rs.MoveNext();
        }
    }
    addScore(s(u"王五"), 86, s(u"不合格"));
    addScore(QString(), 95, s(u"合格"));
    addScore(s(u"李四"), 100, s(u"合格"));

    const struct
    {
        const char* name;
        MakeWindow make;
        QStringList header;
        Cells cells;
    } cases[] = {
        {"wrong-question book", makeWrongWindow, kWrongHeader,
         {{s(u"1"), s(u"王五"), s(u"12"), s(u"汽车类"), chapterTitles().at(1), s(u"判断"),
           s(u"3")}}},
        {"scores", makeScoreWindow, kScoreHeader,
         {{s(u"1"), s(u"王五"), s(u"86"), s(u"不合格")},
          {s(u"2"), s(u""), s(u"95"), s(u"合格")},
          {s(u"3"), s(u"李四"), s(u"100"), s(u"合格")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = c.make();
        EXPECT_EQ(headerOf(records->grid), c.header);
        EXPECT_EQ(cellsOf(records->grid), c.cells);
        // The number column is 60 wide and every other column is 100.
        EXPECT_EQ(records->grid->columnWidth(0), 60);
        for (int k = 1; k < records->grid->columnCount(); ++k)
            EXPECT_EQ(records->grid->columnWidth(k), 100) << k;
    }
}

TEST_F(RecordWindows, ClearEmptiesOnlyItsOwnTableAndLeavesOtherCursorsAlone)
{
    const struct
    {
        const char* name;
        MakeWindow make;
        const char16_t* own;
        const char16_t* other;
    } cases[] = {
        {"wrong-question book", makeWrongWindow, u"错题", u"成绩"},
        {"scores", makeScoreWindow, u"成绩", u"错题"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds two rows to each table, so both tables have rows before the clear.
        for (int i = 1; i <= 2; ++i) {
            addScore(s(u"王五"), 80 + i, s(u"不合格"));
            addWrongQuestion(QString::number(i), i);
        }
        // A running quiz on the shared record set, the editor and scoring on their own.
        window->recordSet.OpenTable(s(u"题库"));
        window->recordSet.MoveToPosition(2);
        platform::RecordSet editor(&window->databaseConnection);
        editor.OpenTable(s(u"题库"));
        editor.MoveToPosition(7);
        platform::RecordSet scoring(&window->databaseConnection);
        scoring.OpenTable(s(c.other));
        scoring.MoveToPosition(1);

        // The window loads its rows here; the rows added next are stored after loading and must
        // still be cleared.
        const auto records = c.make();
        records->show();
        addScore(s(u"赵六"), 99, s(u"合格")); // written after the window was loaded
        addWrongQuestion(s(u"9"), 1);
        // Taken after those additions, so the other table's count includes its late row.
        const int otherRows = rowsIn(s(c.other));

        // The second press meets an already empty table and must leave everything as the first
        // press did.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            QTest::mouseClick(records->clearButton, Qt::LeftButton);
            EXPECT_EQ(rowsIn(s(c.own)), 0);
            EXPECT_EQ(rowsIn(s(c.other)), otherRows);
            EXPECT_EQ(rowsIn(s(u"题库")), 10);
            EXPECT_EQ(records->grid->rowCount(), 0);
            EXPECT_EQ(headerOf(records->grid).value(0), s(u"编号"));
            // A successful clear shows no message box.
            EXPECT_TRUE(boxTexts().isEmpty());

            EXPECT_EQ(window->recordSet.tableName(), s(u"题库"));
            // The shared quiz cursor stays at position 2 (编号 3), and the editor stays at 7 (编号 8).
            EXPECT_EQ(window->recordSet.CurrentPosition(), 2);
            EXPECT_EQ(window->recordSet.ReadIntegerField(s(u"编号")), 3);
            EXPECT_EQ(editor.CurrentPosition(), 7);
            EXPECT_EQ(editor.ReadIntegerField(s(u"编号")), 8);
            EXPECT_EQ(scoring.tableName(), s(c.other));
            EXPECT_EQ(scoring.CurrentPosition(), 1);
            EXPECT_TRUE(scoring.hasCurrentRecord());
        }
    }
}

TEST_F(RecordWindows, AClearThatCannotFinishKeepsEveryRowAndSaysSo)
{
    addScore(s(u"王五"), 86, s(u"不合格"));
    addScore(s(u"李四"), 95, s(u"合格"));
    // The first row can be deleted, the second cannot: the first must come back.
    ASSERT_TRUE(window->databaseConnection.execute(
        s(u"CREATE TRIGGER 保留 BEFORE DELETE ON 成绩 WHEN OLD.编号 = 2"
          u" BEGIN SELECT RAISE(ABORT, '不能删除'); END")));

    exam::ScoreStatsWindow records;
    records.show();
    QTest::mouseClick(records.clearButton, Qt::LeftButton);

    // The row deleted before the trigger fired is back, both rows are still in the grid, and
    // exactly one box reports the refusal.
    EXPECT_EQ(rowsIn(s(u"成绩")), 2);
    EXPECT_EQ(records.grid->rowCount(), 2);
    EXPECT_EQ(boxes().shown.size(), 1);
}

TEST_F(RecordWindows, OpeningAgainBringsTheOpenWindowForward)
{
    const struct
    {
        const char* name;
        void (*open)();
        const char16_t* objectName;
    } cases[] = {
        {"wrong-question book", exam::OpenWrongQuestionStatsWindow, u"WrongQuestionStatsWindow"},
        {"scores", exam::OpenScoreStatsWindow, u"ScoreStatsWindow"},
    };
    // Finds visible top-level widgets with the given objectName; one is expected after each open.
    const auto openWindows = [](const QString& name) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                found << w;
        return found;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = s(c.objectName);
        c.open();
        const QList<QWidget*> first = openWindows(name);
        ASSERT_EQ(first.size(), 1);
        // Opening again must return the same single widget, not a second window.
        c.open();
        EXPECT_EQ(openWindows(name), first);

        // Closed, it is opened afresh.
        QPointer<QWidget> closed = first[0];
        closed->close();
        // Closing leads to deletion once deferred deletes run, which the QPointer turning null
        // proves.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closed.isNull());
        c.open();
        const QList<QWidget*> reopened = openWindows(name);
        ASSERT_EQ(reopened.size(), 1);
        // Deleted so the next case starts with no window of this kind.
        delete reopened[0];
    }
}

// Chosen again from the menu, an open record window shows the rows stored since it opened.
TEST_F(RecordWindows, ChosenAgainAWindowShowsTheRowsStoredNow)
{
    const struct
    {
        const char* name;
        void (*open)();
        const char16_t* objectName;
        std::function<void()> addRow;
    } cases[] = {
        {"wrong-question book", exam::OpenWrongQuestionStatsWindow, u"WrongQuestionStatsWindow",
         [this] { addWrongQuestion(s(u"4"), 1); }},
        {"scores", exam::OpenScoreStatsWindow, u"ScoreStatsWindow",
         [this] { addScore(s(u"王五"), 97, s(u"合格")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        QTableWidget* grid = nullptr;
        // Finds the grid inside the visible window of this kind.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == s(c.objectName) && w->isVisible())
                grid = w->findChild<QTableWidget*>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), 0);
        // A row is stored while the window is open. Choosing the window again reloads, so the grid
        // shows it.
        c.addRow();
        c.open();
        EXPECT_EQ(grid->rowCount(), 1);
        // Deleting the grid's window removes it before the next case.
        delete grid->window();
    }
}
