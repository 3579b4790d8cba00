/*
 * Sets up a throwaway program folder for tests: the constructor points the program at a temporary
 * directory and swaps in scripted message boxes, and the destructor undoes both. writeBank builds
 * 科目一题库.mdb in that folder from BankRow values. writeDefaultSettings writes a fresh settings file.
 * The free helpers make predictable chapter and special-category questions and a whole bank of
 * them, so tests can compute each question's 编号, type and correct answer from its position.
 */
#include "TestFolder.h"

#include "platform/BankSchema.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/RecordSet.h"
#include "shell/BankValues.h"
#include "shell/Settings.h"

#include <QFile>

#include <stdexcept>

// Throws rather than going on, so no test runs against the real program folder when the temporary
// one could not be made.
TestFolder::TestFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    platform::setProgramFolder(dir_.path());
    auto boxes = std::make_unique<platform::ScriptedMessageBoxes>();
    // The raw pointer lets tests script answers after ownership of the object has moved into the
    // installer; it stays valid only while that shower is installed.
    boxes_ = boxes.get();
    previousShower_ = platform::installMessageBoxShower(std::move(boxes));
}

// Restores the message-box shower that was in place before and clears the program folder, so the
// next test starts from the state this one found.
TestFolder::~TestFolder()
{
    platform::installMessageBoxShower(std::move(previousShower_));
    platform::setProgramFolder(QString());
}

QString TestFolder::path(const QString& name) const
{
    return dir_.filePath(name);
}

QString TestFolder::bankPath() const
{
    return path(QStringLiteral("科目一题库.mdb"));
}

void TestFolder::writeBank(const QVector<BankRow>& rows) const
{
    platform::Database db;
    if (!db.createFile(bankPath()) || !platform::createBankTables(db))
        throw std::runtime_error("cannot create the test bank");
    platform::RecordSet rs(&db);
    platform::Database::Transaction transaction(db);
    rs.OpenTable(QStringLiteral("题库"));
    int place = 0;
    for (const BankRow& row : rows) {
        rs.AddRecord();
        // place counts every row, including rows that carry their own number, so an unset number
        // is always the row's position plus 1.
        rs.WriteIntegerField(QStringLiteral("编号"), row.number.value_or(place + 1));
        ++place;
        rs.WriteTextField(QStringLiteral("车型"), row.category);
        if (row.chapter)
            rs.WriteTextField(QStringLiteral("章节"), *row.chapter);
        rs.WriteTextField(QStringLiteral("题型"), row.type);
        rs.WriteTextField(QStringLiteral("问题"), row.question);
        rs.WriteTextField(QStringLiteral("答案1"), row.answer1);
        rs.WriteTextField(QStringLiteral("答案2"), row.answer2);
        // Null answers are left unwritten, while an empty but non-null string is still written.
        if (!row.answer3.isNull())
            rs.WriteTextField(QStringLiteral("答案3"), row.answer3);
        if (!row.answer4.isNull())
            rs.WriteTextField(QStringLiteral("答案4"), row.answer4);
        rs.WriteTextField(QStringLiteral("正确答案"), row.correct);
        if (!row.picture.isEmpty())
            rs.WriteBytesField(QStringLiteral("图片"), row.picture);
        if (!row.symbol.isEmpty())
            rs.WriteBytesField(QStringLiteral("题内图"), row.symbol);
    }
    if (!transaction.commit())
        throw std::runtime_error("cannot fill the test bank");
}

void TestFolder::writeDefaultSettings() const
{
    // The call must report Created, so any settings file left from earlier in the test is removed
    // first.
    QFile::remove(shell::settingsFilePath());
    if (shell::WriteDefaultSettings(shell::settingsFilePath()) != platform::CreateOutcome::Created)
        throw std::runtime_error("cannot write the test settings");
}

QStringList chapterTitles()
{
    return shell::chapterTitles();
}

namespace {
// Choice questions always have B as the right answer and true/false questions always have 正确, so
// tests can click the right or wrong button without reading the answer.
BankRow makeQuestion(BankRow row, const QString& label, bool choice)
{
    row.question = label;
    if (choice) {
        row.type = QStringLiteral("选择");
        row.answer1 = QStringLiteral("A.甲");
        row.answer2 = QStringLiteral("B.乙");
        row.answer3 = QStringLiteral("C.丙");
        row.answer4 = QStringLiteral("D.丁");
        row.correct = QStringLiteral("B");
    } else {
        row.type = QStringLiteral("判断");
        row.answer1 = QStringLiteral("正确");
        row.answer2 = QStringLiteral("错误");
        row.correct = QStringLiteral("正确");
    }
    return row;
}
} // namespace

BankRow chapterQuestion(int chapter, int index, bool choice)
{
    BankRow row;
    // chapter counts from 1, matching the chapter titles' order.
    row.chapter = chapterTitles().at(chapter - 1);
    return makeQuestion(row, QStringLiteral("第%1章第%2题").arg(chapter).arg(index), choice);
}

BankRow specialQuestion(const QString& category, int index, bool choice)
{
    BankRow row;
    row.category = category;
    return makeQuestion(row, category + QStringLiteral("第%1题").arg(index), choice);
}

// Rows come in chapter order, then 客车专用, 货车专用, 轮式自行机械车专用, and even indexes are choice questions.
// With no 编号 set, chapter c's question i gets (c−1)×perChapter + i + 1.
QVector<BankRow> generatedBank(int perChapter, int perSpecial)
{
    QVector<BankRow> rows;
    for (int chapter = 1; chapter <= 7; ++chapter)
        for (int i = 0; i < perChapter; ++i)
            rows << chapterQuestion(chapter, i, i % 2 == 0);
    for (const char16_t* category : {u"客车专用", u"货车专用", u"轮式自行机械车专用"})
        for (int i = 0; i < perSpecial; ++i)
            rows << specialQuestion(QString::fromUtf16(category), i, i % 2 == 0);
    return rows;
}
