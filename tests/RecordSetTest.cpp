/*
 * Tests platform::RecordSet, a cursor over one table of a Database, against a six-row bank that
 * the fixture writes and opens. Each test opens a whole table or a filtered selection, moves the
 * position with MoveFirst, MoveNext or MoveToPosition, and reads or writes typed fields of the
 * current row. Without a current row or with an unknown column, reads give empty text, empty bytes
 * or zero, and writes return false. Several cursors share one Database and see each other's stored
 * changes. Database::Transaction wraps their writes, so a failing step makes commit return false
 * and none of the writes is stored.
 */
#include "TestFolder.h"

#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/RecordSet.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using platform::Database;
using platform::RecordSet;

namespace {

// Turns a u"" literal into a QString; every table and column name in the tests goes through it.
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

class RecordSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first argument alternates 1, 2, 1, 2, 1, 2 for rows 0 to 5. The rows with 编号 2 and 4
        // are therefore the only ones left in chapter 2 once rows 4 and 5 are changed below.
        QVector<BankRow> rows;
        for (int i = 0; i < 6; ++i)
            rows << chapterQuestion(1 + i % 2, i, i % 3 != 0);
        // Row index 4 (编号 5) gets a chapter text with apostrophes, so the condition test can show
        // that quotes are matched as plain characters.
        rows[4].chapter = QStringLiteral("O'Brien's chapter");
        // Row index 5 (编号 6) has no chapter value and is the only row with a picture.
        rows[5].chapter.reset();
        rows[5].picture = QByteArray("\xFF\xD8jpeg", 6);
        folder.writeBank(rows);
        // The fixture stops here if the bank does not open, so no test runs against a missing
        // connection.
        ASSERT_TRUE(db.OpenDatabase(folder.bankPath(), QString(),
                                    {s(u"题库"), s(u"错题"), s(u"成绩")}));
    }

    // Declared before db, so db is destroyed first and closes the bank before the folder goes.
    TestFolder folder;
    // The one connection that every RecordSet in a test shares unless the test opens its own.
    Database db;
};

} // namespace

TEST_F(RecordSetTest, WalksRowsInTableOrderAndReadsTypedFields)
{
    RecordSet rs(&db);
    rs.OpenTable(s(u"题库"));
    ASSERT_EQ(rs.RecordCount(), 6);
    // The bank has 13 columns, and column 0 is the key 编号.
    EXPECT_EQ(rs.FieldCount(), 13);
    EXPECT_EQ(rs.FieldName(0), s(u"编号"));
    QList<int> numbers;
    rs.MoveFirst();
    // RecordCount is read on each pass, and the position is checked at each step, so the walk runs
    // 0, 1, ... 5.
    for (int i = 0; i < rs.RecordCount(); ++i) {
        EXPECT_EQ(rs.CurrentPosition(), i);
        numbers << rs.ReadIntegerField(s(u"编号"));
        rs.MoveNext();
    }
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(rs.hasCurrentRecord()); // one step past the last row
    // Reading a field with no current row gives a null QString.
    EXPECT_EQ(rs.ReadTextField(s(u"问题")), QString());

    // Position 5 is the row whose chapter was reset and that holds the picture.
    rs.MoveToPosition(5);
    EXPECT_EQ(rs.ReadTextField(s(u"编号")), QStringLiteral("6")); // a number read as text
    EXPECT_EQ(rs.ReadTextField(s(u"章节")), QString());          // no value reads empty
    EXPECT_TRUE(rs.isNull(s(u"章节")));
    EXPECT_EQ(rs.ReadBytesField(s(u"图片")), QByteArray("\xFF\xD8jpeg", 6));
    rs.MoveToPosition(0);
    EXPECT_TRUE(rs.ReadBytesField(s(u"图片")).isEmpty());
    // An unknown column reads as 0, not as an error.
    EXPECT_EQ(rs.ReadIntegerField(s(u"没有这列")), 0);
}

TEST_F(RecordSetTest, ConditionsAreValuesNeverSql)
{
    RecordSet rs(&db);
    rs.OpenTableWhere(s(u"题库"), s(u"章节"), QStringLiteral("O'Brien's chapter"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 5);

    // A condition that looks like SQL is compared as one literal value, so it matches no chapter.
    rs.OpenTableWhere(s(u"题库"), s(u"章节"), QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTableWhere(s(u"题库"), s(u"编号"), QVariant()); // not a number: no row
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTableWhere(s(u"题库"), s(u"章节"), QString()); // the empty text is not "no value"
    EXPECT_EQ(rs.RecordCount(), 0);
    // An integer condition matches the key exactly: one row, 编号 3.
    rs.OpenTableWhere(s(u"题库"), s(u"编号"), 3);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 3);
    // An unknown table opens as an empty set.
    rs.OpenTable(QStringLiteral("no_such_table"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

// One cursor is parked on 题库 at position 3 while a second cursor adds a row elsewhere, edits 题库
// row 3 and deletes row 0. The parked cursor keeps its table, its position and its row (编号 4), and
// its next read shows the edited question, so reads come from what is stored.
TEST_F(RecordSetTest, TwoCursorsDoNotDisturbEachOther)
{
    RecordSet quiz(&db);
    RecordSet other(&db);
    quiz.OpenTable(s(u"题库"));
    quiz.MoveToPosition(3);

    other.OpenTable(s(u"错题"));
    other.AddRecord();
    other.WriteTextField(s(u"错题编号"), QStringLiteral("4"));
    other.OpenTable(s(u"题库"));
    other.MoveToPosition(3);
    other.WriteTextField(s(u"问题"), s(u"改过的题"));
    other.MoveToPosition(0);
    other.DeleteRecord();

    EXPECT_EQ(quiz.tableName(), s(u"题库"));
    EXPECT_EQ(quiz.CurrentPosition(), 3);
    EXPECT_EQ(quiz.ReadIntegerField(s(u"编号")), 4);
    EXPECT_EQ(quiz.ReadTextField(s(u"问题")), s(u"改过的题")); // sees the stored change
    quiz.MoveToPosition(0);
    // Position 0 still exists in this set, but its row was deleted through the other cursor, so it
    // reads empty.
    EXPECT_EQ(quiz.ReadTextField(s(u"问题")), QString()); // the row is gone
}

// A sequence written into a selection numbers its rows in set order, leaves the position
// and is read back by this set and any other; a row gone meanwhile makes it fail.
TEST_F(RecordSetTest, ASequenceNumbersTheSetInItsOrder)
{
    RecordSet rs(&db);
    rs.OpenTableWhere(s(u"题库"), s(u"章节"), chapterTitles()[1]); // rows 2 and 4
    ASSERT_EQ(rs.RecordCount(), 2);
    // The selection holds 编号 2 and 4, in that order.
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 2); // the value is now held by the set
    rs.MoveToPosition(1);
    // The numbering starts at 10 and follows set order: the row with 编号 2 becomes 10 and the row
    // with 编号 4 becomes 11. The position stays at 1.
    EXPECT_TRUE(rs.WriteIntegerSequence(s(u"编号"), 10));
    EXPECT_EQ(rs.CurrentPosition(), 1);
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 11);
    rs.MoveFirst();
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 10);

    RecordSet whole(&db);
    whole.OpenTable(s(u"题库"));
    QList<int> numbers;
    // MoveNext sits in the increment, so each pass reads the current row before stepping.
    for (int i = 0; i < whole.RecordCount(); ++i, whole.MoveNext())
        numbers << whole.ReadIntegerField(s(u"编号"));
    // Only the two selected rows changed, and the table order is unchanged.
    EXPECT_EQ(numbers, (QList<int>{1, 10, 3, 11, 5, 6}));

    // Position 3 of the whole table is the row now numbered 11, one of the two rows in rs.
    whole.MoveToPosition(3);
    whole.DeleteRecord();
    // The count is taken first so the next check proves that the failed sequence raised it.
    const quint64 failures = db.failureCount();
    EXPECT_FALSE(rs.WriteIntegerSequence(s(u"编号"), 1));
    EXPECT_GT(db.failureCount(), failures);
    EXPECT_FALSE(rs.WriteIntegerSequence(s(u"没有这列"), 1));
}

TEST_F(RecordSetTest, NothingHappensWithoutACurrentRow)
{
    RecordSet rs(&db);
    // A set with no table reports 0 rows. The moves below give it no current row, as the failing
    // delete and write show.
    EXPECT_EQ(rs.RecordCount(), 0); // no table opened yet
    rs.MoveNext();
    rs.MovePrevious();
    EXPECT_FALSE(rs.DeleteRecord());
    EXPECT_FALSE(rs.WriteTextField(s(u"问题"), QStringLiteral("x")));

    // 成绩 starts empty, so neither MoveFirst nor a position past the end makes a current row.
    rs.OpenTable(s(u"成绩"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.MoveFirst();
    rs.MoveToPosition(7);
    EXPECT_EQ(rs.ReadTextField(s(u"学员姓名")), QString());
    EXPECT_EQ(rs.ReadIntegerField(s(u"成绩")), 0);
    EXPECT_TRUE(rs.ReadBytesField(s(u"学员姓名")).isEmpty());
    EXPECT_FALSE(rs.DeleteRecord());
    EXPECT_FALSE(rs.WriteIntegerField(s(u"成绩"), 5));

    // A default-constructed set has no database: opening gives no rows and AddRecord fails.
    RecordSet detached;
    detached.OpenTable(s(u"题库"));
    EXPECT_EQ(detached.RecordCount(), 0);
    EXPECT_FALSE(detached.AddRecord());
}

TEST_F(RecordSetTest, DeletingWalksOnToTheFollowingRow)
{
    RecordSet rs(&db);
    rs.OpenTable(s(u"题库"));
    // Position 1 is 编号 2.
    rs.MoveToPosition(1);
    ASSERT_TRUE(rs.DeleteRecord());
    EXPECT_EQ(rs.ReadTextField(s(u"问题")), QString()); // the deleted row reads empty
    // The deleted row keeps its slot in the set, so one step on reaches 编号 3.
    rs.MoveNext();
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 3);

    rs.MoveFirst();
    // n is taken once. Each pass deletes the current row and steps on, and reopening shows the
    // table empty.
    const int n = rs.RecordCount();
    for (int i = 0; i < n; ++i) {
        rs.DeleteRecord();
        rs.MoveNext();
    }
    rs.OpenTable(s(u"题库"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(RecordSetTest, AddedRowsGetDefaultsKeysAndCutTexts)
{
    RecordSet rs(&db);
    rs.OpenTable(s(u"错题"));
    // AddRecord makes the new row current. The key is filled in, and 做错次数 starts at 0.
    ASSERT_TRUE(rs.AddRecord());
    const int first = rs.ReadIntegerField(s(u"编号"));
    EXPECT_GT(first, 0);
    EXPECT_EQ(rs.ReadIntegerField(s(u"做错次数")), 0);
    const QString longName(60, QChar(u'名'));
    // A 60-character name is stored cut to its first 50 characters.
    rs.WriteTextField(s(u"学员姓名"), longName);
    EXPECT_EQ(rs.ReadTextField(s(u"学员姓名")), longName.left(50));
    ASSERT_TRUE(rs.AddRecord());
    // The next added row takes the next key, first + 1.
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), first + 1);
    EXPECT_EQ(rs.RecordCount(), 2);

    // In 题库 the new row comes after the six existing rows (position 6) and its 编号 reads 0.
    rs.OpenTable(s(u"题库"));
    rs.AddRecord();
    EXPECT_EQ(rs.ReadIntegerField(s(u"编号")), 0); // not numbered until the bank is renumbered
    EXPECT_EQ(rs.CurrentPosition(), 6);
}

TEST_F(RecordSetTest, ATransactionLandsWholeOrNotAtAll)
{
    // The trigger aborts every insert into 成绩, so the second AddRecord inside the transaction
    // fails.
    ASSERT_TRUE(db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON 成绩 BEGIN SELECT RAISE(ABORT, 'full'); END")));
    RecordSet rs(&db);
    {
        Database::Transaction transaction(db);
        rs.OpenTable(s(u"错题"));
        rs.AddRecord();
        rs.WriteTextField(s(u"错题编号"), QStringLiteral("1"));
        rs.OpenTable(s(u"成绩"));
        EXPECT_FALSE(rs.AddRecord());
        // The failed insert fails the whole transaction, so the 错题 row added before it is not
        // stored either.
        EXPECT_FALSE(transaction.commit());
    }
    rs.OpenTable(s(u"错题"));
    EXPECT_EQ(rs.RecordCount(), 0);

    {
        Database::Transaction transaction(db);
        // rs is still on 错题 from the reopen above. With no failing step, the commit stores the one
        // row.
        rs.AddRecord();
        rs.WriteTextField(s(u"错题编号"), QStringLiteral("2"));
        EXPECT_TRUE(transaction.commit());
    }
    rs.OpenTable(s(u"错题"));
    EXPECT_EQ(rs.RecordCount(), 1);
}

// A write that stores nothing fails the transaction around it, so the action that made it
// reports a refused write instead of success.
TEST_F(RecordSetTest, AWriteThatStoresNothingFailsItsTransaction)
{
    // Two ways a write can store nothing: a column that does not exist, or a row deleted by a
    // second connection to the same file.
    const struct
    {
        const char* name;
        bool deleteRowElsewhere;
        const char16_t* column;
    } cases[] = {
        {"an unknown column", false, u"不存在的列"},
        {"a row another program deleted", true, u"学员姓名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSet mine(&db);
        mine.OpenTable(s(u"错题"));
        ASSERT_TRUE(mine.AddRecord());
        if (c.deleteRowElsewhere) {
            // A second Database on the same file deletes the last 错题 row, which is the row mine
            // just added.
            Database other;
            ASSERT_TRUE(other.OpenDatabase(folder.bankPath()));
            RecordSet theirs(&other);
            theirs.OpenTable(s(u"错题"));
            theirs.MoveToPosition(theirs.RecordCount() - 1);
            ASSERT_TRUE(theirs.DeleteRecord());
        }
        // The transaction starts after the deletion. A 成绩 row is added inside it, then the failing
        // write makes commit return false and sets lastError.
        Database::Transaction transaction(db);
        RecordSet scores(&db);
        scores.OpenTable(s(u"成绩"));
        ASSERT_TRUE(scores.AddRecord());
        EXPECT_FALSE(mine.WriteTextField(s(c.column), s(u"王五")));
        EXPECT_FALSE(transaction.commit());
        EXPECT_FALSE(db.lastError().isEmpty());
        // Reopened to count what is stored: the 成绩 row was not kept.
        scores.OpenTable(s(u"成绩"));
        EXPECT_EQ(scores.RecordCount(), 0);
    }
}

// While another program holds the write lock, a transaction that could not begin lets no
// statement through, not even after the lock is gone: nothing lands outside it.
TEST_F(RecordSetTest, ATransactionThatCannotBeginStoresNothing)
{
    Database other;
    ASSERT_TRUE(other.OpenDatabase(folder.bankPath()));
    // The second connection holds a transaction; reset ends it.
    auto lock = std::make_unique<Database::Transaction>(other);
    RecordSet rs(&db);
    {
        // This transaction begins while the other one is still held.
        Database::Transaction transaction(db);
        lock.reset(); // the other program is done, but this transaction never began
        rs.OpenTable(s(u"成绩"));
        // The insert fails even though the other transaction has ended by now.
        EXPECT_FALSE(rs.AddRecord());
        EXPECT_FALSE(transaction.commit());
        // The error names the lock; it is streamed on failure to show the actual text.
        EXPECT_TRUE(db.lastError().contains(QStringLiteral("locked"))) << db.lastError().toStdString();
    }
    rs.OpenTable(s(u"成绩"));
    EXPECT_EQ(rs.RecordCount(), 0);
    // Once the failed transaction is destroyed, an insert outside any transaction succeeds.
    EXPECT_TRUE(rs.AddRecord()); // and later work goes through again
}

// Opening the file writes nothing and leaves no files beside it; a file that was left in
// write-ahead-log mode goes back to the rollback journal.
TEST_F(RecordSetTest, OpeningTheFileLeavesNoOtherFiles)
{
    const QString bank = folder.bankPath();
    // Counts the files, hidden ones included, in the bank's folder. A count of 1 means the bank
    // stands alone.
    const auto besideBank = [&] {
        return QDir(QFileInfo(bank).path()).entryList(QDir::Files | QDir::Hidden).size();
    };
    // The fixture's connection is closed before the snapshot, so the bytes are those stored on
    // disk.
    db.close();
    const QByteArray before = platform::ReadFileBytes(bank);
    // Pass one reopens the file as written. Pass two first switches it to WAL through a separate
    // open and close.
    for (const bool leftInWal : {false, true}) {
        SCOPED_TRACE(leftInWal ? "left in WAL mode" : "rollback journal");
        if (leftInWal) {
            ASSERT_TRUE(db.OpenDatabase(bank));
            ASSERT_TRUE(db.execute(QStringLiteral("PRAGMA journal_mode=WAL")));
            db.close();
        }
        ASSERT_TRUE(db.OpenDatabase(bank));
        RecordSet rs(&db);
        rs.OpenTable(s(u"题库"));
        EXPECT_EQ(rs.RecordCount(), 6);
        EXPECT_EQ(besideBank(), 1);
        if (!leftInWal) {
            // Bytes are compared only in pass one; in pass two the file's journal mode was changed
            // before the open.
            EXPECT_EQ(platform::ReadFileBytes(bank), before);
        }
        rs.OpenTable(s(u"成绩"));
        // A write also leaves no second file beside the bank.
        EXPECT_TRUE(rs.AddRecord());
        EXPECT_EQ(besideBank(), 1);
        db.close();
    }
}
