/*
 * Checks the question bank the program carries. It writes the bank into a temporary folder, opens
 * it with the bank's table layout, and verifies its counts by chapter and type, its field values,
 * and that no question repeats.
 */
#include "TestFolder.h"

#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/GbkText.h"
#include "platform/RecordSet.h"
#include "shell/QuestionBankFile.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The bank the program carries, written out to a temporary folder and opened.
class CarriedBank : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT stops the test here, so the record set never attaches to a database that was not
        // written and opened.
        ASSERT_EQ(shell::writeInitialQuestionBank(folder.bankPath()), platform::CreateOutcome::Created);
        ASSERT_TRUE(db.OpenDatabase(folder.bankPath(), QString(), shell::questionBankTables()));
        rs.AttachRecordSet(&db);
    }

    TestFolder folder;
    platform::Database db;
    platform::RecordSet rs;
};

} // namespace

TEST_F(CarriedBank, HoldsNineHundredQuestionsByChapterAndType)
{
    // The pairs add up to 900, the record count asserted below.
    const QStringList chapters = chapterTitles();
    // category or chapter → {选择, 判断}
    const QMap<QString, QPair<int, int>> expected = {
        {chapters[0], {96, 94}}, {chapters[1], {101, 57}}, {chapters[2], {87, 66}},
        {chapters[3], {29, 49}}, {chapters[4], {34, 50}},  {chapters[5], {19, 19}},
        {chapters[6], {7, 17}},  {s(u"客车专用"), {25, 32}}, {s(u"货车专用"), {39, 29}},
        {s(u"轮式自行机械车专用"), {18, 32}},
    };
    QMap<QString, QPair<int, int>> counted;
    int pictures = 0;
    int symbols = 0;
    rs.OpenTable(s(u"题库"));
    ASSERT_EQ(rs.RecordCount(), 900);
    // The loop calls MoveNext once per position, so 编号 must run from 1 to 900 in table order.
    for (int position = 0; position < rs.RecordCount(); ++position, rs.MoveNext()) {
        SCOPED_TRACE(position);
        ASSERT_EQ(rs.ReadIntegerField(s(u"编号")), position + 1);
        const QString category = rs.ReadTextField(s(u"车型"));
        const bool general = category == s(u"汽车类");
        EXPECT_EQ(rs.isNull(s(u"章节")), !general); // special categories carry no chapter
        // General questions are tallied by chapter and special ones by category name, matching the
        // keys of expected.
        const QString key = general ? rs.ReadTextField(s(u"章节")) : category;
        const bool choice = rs.ReadTextField(s(u"题型")) == s(u"选择");
        (choice ? counted[key].first : counted[key].second)++;
        pictures += rs.ReadBytesField(s(u"图片")).isEmpty() ? 0 : 1;
        symbols += rs.ReadBytesField(s(u"题内图")).isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(counted, expected);
    EXPECT_EQ(pictures, 148);
    EXPECT_EQ(symbols, 16);
    // The carried bank holds no wrong-question or result rows.
    rs.OpenTable(s(u"错题"));
    EXPECT_EQ(rs.RecordCount(), 0);
    rs.OpenTable(s(u"成绩"));
    EXPECT_EQ(rs.RecordCount(), 0);
}

TEST_F(CarriedBank, EveryQuestionKeepsTheValueSets)
{
    rs.OpenTable(s(u"题库"));
    // Maps each key seen so far to its 1-based position, so that a failure names the earlier
    // question.
    QHash<QString, int> seen; // the fields the duplicate check compares
    for (int position = 0; position < rs.RecordCount(); ++position, rs.MoveNext()) {
        SCOPED_TRACE(rs.ReadTextField(s(u"问题")).toStdString());
        const QString type = rs.ReadTextField(s(u"题型"));
        const QString answer = rs.ReadTextField(s(u"正确答案"));
        if (type == s(u"选择")) {
            EXPECT_TRUE(QStringList({s(u"A"), s(u"B"), s(u"C"), s(u"D")}).contains(answer));
            for (int i = 1; i <= 4; ++i)
                EXPECT_TRUE(rs.ReadTextField(s(u"答案%1").arg(i)).startsWith(QString(QChar(u'A' + i - 1)) + u'.'));
        } else {
            EXPECT_EQ(type, s(u"判断"));
            EXPECT_TRUE(answer == s(u"正确") || answer == s(u"错误"));
            EXPECT_EQ(rs.ReadTextField(s(u"答案1")), s(u"正确"));
            EXPECT_EQ(rs.ReadTextField(s(u"答案2")), s(u"错误"));
            EXPECT_TRUE(rs.isNull(s(u"答案3")) && rs.isNull(s(u"答案4")));
        }
        const QString question = rs.ReadTextField(s(u"问题"));
        EXPECT_TRUE(platform::gbk::canEncode(question));
        if (!rs.ReadBytesField(s(u"题内图")).isEmpty()) {
            // The symbol covers the four blanks after 板上的 “, 12 or 22 bytes in.
            const QByteArray text = platform::gbk::fromUnicode(question);
            const qsizetype p = platform::gbk::FindText(text, platform::gbk::fromUnicode(s(u"板上的")));
            // The arithmetic below treats p as 1-based. Here p − 1 is the byte offset of 板上的,
            // whose three characters take 6 GBK bytes. The 8 bytes compared are therefore the two
            // quotes and four blanks right after it. For p = 5 they start at offset 10, and the
            // blanks at 12.
            EXPECT_TRUE(p == 5 || p == 15) << p;
            EXPECT_EQ(text.mid(p - 1 + 6, 8), platform::gbk::fromUnicode(s(u"“    ”")));
        }
        // The key leaves out 编号, 章节, 答案3 and 答案4. NUL separators keep one field's text from
        // running into the next.
        const QString key = QStringList{rs.ReadTextField(s(u"车型")), type, question,
                                        rs.ReadTextField(s(u"答案1")), rs.ReadTextField(s(u"答案2")), answer}
                                .join(QChar(0));
        EXPECT_FALSE(seen.contains(key)) << "repeats question " << seen.value(key);
        seen.insert(key, position + 1);
    }
}
