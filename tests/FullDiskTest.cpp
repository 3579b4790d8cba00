/*
 * A test fixture and one test that put every database-changing action through a file system that
 * runs out of room. For each action it first runs with no limit to measure how many bytes the
 * action makes the files grow. It then prepares the same data again and repeats the action under
 * six budgets that fall short of that measure. After each run the full dump of the three tables
 * must match the one taken before, and exactly one box must give the action's failure text. A
 * final run with room must change the data.
 */
#include "EditorFixture.h"
#include "FullDiskVfs.h"

#include "exam/MenuCommands.h"
#include "exam/QuizStart.h"
#include "exam/RecordWindows.h"
#include "exam/Submission.h"

#include <functional>

namespace {

// Every action that changes the database, run out of room at several points of its writes:
// each time, the data stays wholly as it was and the box names the real cause.
class FullDisk : public EditorFixture
{
protected:
    // A bank whose rows span many pages, so that the actions write a good deal.
    static QVector<BankRow> heavyBank()
    {
        QVector<BankRow> rows = generatedBank(30, 5);
        // Each question gets 120 more copies of one character on top of what generatedBank gives
        // it.
        for (int i = 0; i < rows.size(); ++i)
            rows[i].question += QString(120, QChar(u'题'));
        return rows;
    }

    // Adds `count` rows to `table` inside one transaction, with student names 学员1, 学员2 and so on;
    // an ASSERT in this helper ends only the helper if the commit fails.
    void fillTable(const QString& table, int count)
    {
        platform::Database& db = window->databaseConnection;
        platform::Database::Transaction transaction(db);
        platform::RecordSet rs(&db);
        rs.OpenTable(table);
        for (int i = 1; i <= count; ++i) {
            rs.AddRecord();
            rs.WriteTextField(s(u"学员姓名"), s(u"学员") + QString::number(i));
            if (table == s(u"错题")) {
                rs.WriteTextField(s(u"错题编号"), QString::number(i));
                // The count stays within 1 to 5, e.g. i = 7 gives 7 % 5 + 1 = 3.
                rs.WriteIntegerField(s(u"做错次数"), i % 5 + 1);
            } else {
                rs.WriteIntegerField(s(u"成绩"), i % 101);
                // Scores run 0 to 100 and wrap around: i = 95 gives 95 and 合格, i = 101 gives 0 and
                // 不合格.
                rs.WriteTextField(s(u"是否合格"), i % 101 >= 90 ? s(u"合格") : s(u"不合格"));
            }
        }
        ASSERT_TRUE(transaction.commit());
    }

    // Every value of the three tables, blobs included, NULL told apart from empty.
    QString dump()
    {
        // Each table adds its name with its record count, then one line per row. Because the dump
        // is compared as one string, any changed, added or removed value shows.
        QStringList out;
        for (const QString& table : {s(u"题库"), s(u"错题"), s(u"成绩")}) {
            platform::RecordSet rs(&window->databaseConnection);
            rs.OpenTable(table);
            out << table + QString::number(rs.RecordCount());
            for (int row = 0; row < rs.RecordCount(); ++row, rs.MoveNext()) {
                QStringList values;
                for (int field = 0; field < rs.FieldCount(); ++field) {
                    const QString name = rs.FieldName(field);
                    // Raw bytes in hex compare text and blobs alike, and ∅ can never occur in hex
                    // output, so a NULL cannot match any stored value.
                    values << (rs.isNull(name) ? s(u"∅") : QString::fromLatin1(rs.ReadBytesField(name).toHex()));
                }
                out << values.join(u'|');
            }
        }
        return out.join(u'\n');
    }

    FullDiskVfs disk; // installed before any connection of the test is opened
};

// prepare runs twice per action. After the second run, act is called once per budget and then once
// more, so each failed attempt must leave the data exactly as prepare made it.
struct Action
{
    const char* name;
    std::function<void()> prepare; // a fresh bank, windows and rows
    std::function<void()> act;
    const char16_t* failure; // how the box that tells of the failure starts
};

} // namespace

TEST_F(FullDisk, AnActionOutOfRoomStoresNothingAndNamesTheCause)
{
    // Shared by the prepare and act of the two clearing actions; act clicks the window that the
    // last prepare made.
    std::unique_ptr<exam::RecordStatsWindow> records;
    // Builds a prepare step for one record table: a fresh bank, `rows` records, and the matching
    // statistics window.
    const auto clearing = [this, &records](const QString& table, int rows, bool wrongBook) {
        return [this, &records, table, rows, wrongBook] {
            records.reset();
            openEditor(heavyBank());
            editor.reset();
            fillTable(table, rows);
            // Both windows are held as RecordStatsWindow, so the same act can click clearButton
            // for either table.
            records = wrongBook ? std::unique_ptr<exam::RecordStatsWindow>(new exam::WrongQuestionStatsWindow)
                                : std::unique_ptr<exam::RecordStatsWindow>(new exam::ScoreStatsWindow);
        };
    };
    const Action actions[] = {
        {"全删", [this] { openEditor(heavyBank()); },
         [this] {
             // Set inside act rather than prepare, so it is set again on each of the repeated
             // runs.
             boxes().answers = {platform::BoxAnswer::Yes};
             click(editor->deleteAllButton);
         },
         u"题目没有删除：database or disk is full"},
        {"清空错题记录", clearing(QStringLiteral("错题"), 3000, true),
         [&records] { click(records->clearButton); }, u"记录没有清除：database or disk is full"},
        {"清除成绩记录", clearing(QStringLiteral("成绩"), 3000, false),
         [&records] { click(records->clearButton); }, u"记录没有清除：database or disk is full"},
        {"a submission with new and known wrong answers",
         [this] {
             openEditor(heavyBank());
             editor.reset();
             fillTable(s(u"错题"), 40); // the book knows questions 1 to 40
         },
         [this] {
             quiz().StudentName = s(u"张三");
             exam::RunMenuCommand(1, 0);
             exam::StartQuiz();
             quiz().AnsweredWrong.clear();
             // Gives 100 wrong answers: 21 to 40 are already in the book that prepare filled, and
             // 41 to 120 are not.
             for (int number = 21; number <= 120; ++number)
                 quiz().AnsweredWrong << QString::number(number);
             quiz().CurrentQuestionIndex = 100;
             exam::ConfirmSubmit();
         },
         u"这次的成绩和错题没有保存下来：database or disk is full"},
        {"修改",
         [this] {
             openEditor(heavyBank());
             click(editor->nextButton);
         },
         [this] {
             // A 20,000-character question and four 3,000-character answers make the modified row
             // much longer than before.
             editor->setQuestionText(QString(20000, QChar(u'改')));
             for (int i = 0; i < 4; ++i)
                 editor->answerEdits[i]->setText(QString(3000, QChar(u'A' + i)));
             click(editor->modifyButton);
         },
         u"这道题没有修改：database or disk is full"},
        {"自动编号",
         [this] {
             QVector<BankRow> rows = heavyBank();
             for (int i = 0; i < rows.size(); ++i)
                 rows[i].number = 5000 - i;
             openEditor(rows);
         },
         [this] { click(editor->renumberButton); }, u"编号没有更新：database or disk is full"},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        // How much the action writes when there is room.
        action.prepare();
        const QString before = dump();
        // Lifting the limit also zeroes the count, so written() after act measures this action
        // alone.
        disk.setBudget(-1);
        action.act();
        const qint64 needed = disk.written();
        ASSERT_GT(needed, 4 * 4096); // several pages: the budgets below fall between them
        // An action that changed nothing would pass the unchanged-dump checks below without
        // proving anything.
        ASSERT_NE(dump(), before);

        // The measuring run changed the data. Preparing again must rebuild the very same data, or
        // `before` would no longer describe it.
        action.prepare();
        ASSERT_EQ(dump(), before);
        // All six budgets stay below `needed` by integer division, e.g. needed = 40000 gives 0,
        // 4000, 13333, 20000, 36000 and 39999, so each run fails somewhere inside its writes.
        for (const qint64 budget : {qint64{0}, needed / 10, needed / 3, needed / 2, needed * 9 / 10, needed - 1}) {
            SCOPED_TRACE(budget);
            boxes().shown.clear();
            disk.setBudget(budget);
            action.act();
            // Lifted right after act, so dump and the next steps run with room.
            disk.setBudget(-1);
            EXPECT_EQ(dump(), before);
            const QStringList texts = boxTexts();
            EXPECT_EQ(texts.filter(QString::fromUtf16(action.failure)).size(), 1) << texts.join(u'\n').toStdString();
            // A box that mentions rollback would mean the reported cause is the undo, not the lack
            // of room.
            EXPECT_TRUE(texts.filter(s(u"rollback")).isEmpty()) << texts.join(u'\n').toStdString();
        }
        // With room again the same action goes through.
        boxes().shown.clear();
        // Runs on the data that the failed runs left unchanged.
        action.act();
        EXPECT_TRUE(boxTexts().filter(s(u"database or disk is full")).isEmpty());
        EXPECT_NE(dump(), before);
        // Closes any statistics window before the next action prepares.
        records.reset();
    }
}
