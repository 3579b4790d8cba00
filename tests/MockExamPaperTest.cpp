/*
 * Checks how the mock examination command composes its 100-question paper from a generated bank of
 * seven 30-question chapters and three 5-question special categories. The licence class group
 * setting decides how many questions each chapter and category gives, and paperShape counts the
 * drawn positions back into those ten buckets. The paper's lists are sorted, distinct and split by
 * question type, and a fixed seed repeats a paper. Banks that are too short, misnumbered or
 * unreadable produce one message and no paper.
 */
#include "QuizFixture.h"

#include "exam/MenuCommands.h"
#include "exam/MockExamPaper.h"

#include "shell/Settings.h"

#include "platform/Files.h"
#include "platform/Random.h"

#include <QSet>

namespace {

// 30 questions in each chapter (positions 30(k−1) … 30k−1), then 5 in each special category.
class MockExamPaper : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank(generatedBank(30, 5));
        start();
    }

    // Questions in each chapter 1–7, then in each special category 客车, 货车, 轮式.
    QVector<int> paperShape() const
    {
        QVector<int> shape(10, 0);
        // Positions below 210 fall into bucket position / 30, so 95 lands in bucket 3 (chapter 4);
        // later positions go to 7 + (position − 210) / 5, so 217 lands in bucket 8.
        for (const QVector<qint32>* list : {&shell::quizState().ChoiceQuestionList,
                                            &shell::quizState().TrueFalseQuestionList})
            for (qint32 position : *list)
                ++shape[position < 210 ? position / 30 : 7 + (position - 210) / 5];
        return shape;
    }
};

} // namespace

TEST_F(MockExamPaper, ShapeFollowsTheLicenceClassGroup)
{
    // Every shape sums to 100, for example 30+15+20+10+10+5+5+5 for A1、A3、B1 and 30+25+25+10+5+1+4
    // for D、E、F; each group draws from at most one special category.
    const struct
    {
        const char16_t* group;
        QVector<int> shape;
    } cases[] = {
        {u"C1、 C2 、C3 、C4", {30, 20, 20, 10, 10, 5, 5, 0, 0, 0}},
        {u"C1、C2、C3、C4", {30, 20, 20, 10, 10, 5, 5, 0, 0, 0}}, // without its blanks: default
        {u"", {30, 20, 20, 10, 10, 5, 5, 0, 0, 0}},
        {u"A1、A3、B1", {30, 15, 20, 10, 10, 5, 5, 5, 0, 0}},
        {u"A2、B2", {30, 15, 20, 10, 10, 5, 5, 0, 5, 0}},
        {u"M", {30, 15, 20, 10, 10, 5, 5, 0, 0, 5}},
        {u"D、E、F", {30, 25, 25, 10, 5, 1, 4, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.group).toStdString());
        // The setting changes between cases on one open window, so the command reads it each time
        // it runs.
        writeSetting(shell::kKeyLicenceClassGroup, QString::fromUtf16(c.group));
        exam::RunMenuCommand(1, 0);
        EXPECT_EQ(paperShape(), c.shape);

        const QVector<qint32>& choice = quiz().ChoiceQuestionList;
        const QVector<qint32>& trueFalse = quiz().TrueFalseQuestionList;
        QSet<qint32> distinct(choice.begin(), choice.end());
        distinct.unite(QSet<qint32>(trueFalse.begin(), trueFalse.end()));
        // There are 100 distinct positions across both lists, so no question is drawn twice.
        EXPECT_EQ(distinct.size(), 100);
        EXPECT_TRUE(std::is_sorted(choice.begin(), choice.end()));
        EXPECT_TRUE(std::is_sorted(trueFalse.begin(), trueFalse.end()));
        // Within each chapter and category every other question is a choice question.
        const auto isChoice = [](qint32 p) { return (p < 210 ? p % 30 : (p - 210) % 5) % 2 == 0; };
        // isChoice follows the generated bank, where even offsets within a chapter or category are
        // choice rows; for example, position 212 is offset 2 of the first category.
        EXPECT_TRUE(std::all_of(choice.begin(), choice.end(), isChoice));
        EXPECT_TRUE(std::none_of(trueFalse.begin(), trueFalse.end(), isChoice));
    }
}

TEST_F(MockExamPaper, NoSettingsFileGivesTheDefaultShape)
{
    // Without the settings file the command falls back to the same shape as an empty or unmatched
    // group.
    QFile::remove(folder.path(s(u"设置.ini")));
    exam::RunMenuCommand(1, 0);
    EXPECT_EQ(paperShape(), (QVector<int>{30, 20, 20, 10, 10, 5, 5, 0, 0, 0}));
}

TEST_F(MockExamPaper, SeededPapersRepeatAndDifferentSeedsDiffer)
{
    // With the same seed two runs draw the same paper, while seed 8 must give a different one.
    platform::setFixedRandomSeed(7);
    exam::RunMenuCommand(1, 0);
    const QVector<qint32> first = quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList;
    exam::RunMenuCommand(1, 0);
    EXPECT_EQ(quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList, first);
    platform::setFixedRandomSeed(8);
    exam::RunMenuCommand(1, 0);
    EXPECT_NE(quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList, first);
    // Clears the fixed seed so later tests draw without it.
    platform::clearFixedRandomSeed();
}

// This is a plain TEST because each case needs its own bank, so it builds and frees its own quiz
// state, folder and window for each case.
TEST(MockExamPaperShortBank, ABankBelowAQuotaComposesNoPaper)
{
    const struct
    {
        const char* name;
        int droppedChapter; // 1–7, or 8 for the special category
        const char16_t* group;
        const char16_t* named;
    } cases[] = {
        {"chapter 3 short", 3, u"C1、 C2 、C3 、C4", u"第3章"},
        {"truck questions short", 9, u"A2、B2", u"货车专用"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::InitQuizState();
        TestFolder folder;
        QVector<BankRow> bank = generatedBank(30, 5);
        // Keep too few questions of one chapter or category (19 of chapter 3, 4 trucks).
        const int from = c.droppedChapter <= 7 ? 30 * (c.droppedChapter - 1) + 19 : 210 + 5 * (c.droppedChapter - 8) + 4;
        // For chapter 3, from = 60 + 19 = 79 and to = 90, which removes 11 rows and leaves 19
        // where the default quota is 20. For case 9, from = 219 and to = 220, which leaves 4 of
        // the second category where A2、B2 asks for 5.
        const int to = c.droppedChapter <= 7 ? 30 * c.droppedChapter : 210 + 5 * (c.droppedChapter - 7);
        bank.remove(from, to - from);
        // Renumbering keeps 编号 contiguous, so only the short quota stops the paper, not a gap.
        for (int i = 0; i < bank.size(); ++i)
            bank[i].number = i + 1;
        folder.writeBank(bank);
        auto window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        shell::writeSettings({{shell::kKeyLicenceClassGroup, QString::fromUtf16(c.group)}});

        exam::RunMenuCommand(1, 0);
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        // The one message names the short chapter or category.
        EXPECT_TRUE(folder.boxes().shown[0].text.contains(QString::fromUtf16(c.named)));
        EXPECT_TRUE(shell::quizState().ChoiceQuestionList.isEmpty());
        EXPECT_TRUE(shell::quizState().TrueFalseQuestionList.isEmpty());
        EXPECT_FALSE(window->startButton->isEnabled());
        // The window is destroyed before FreeQuizState, the same order as QuizFixture::TearDown.
        window.reset();
        shell::FreeQuizState();
    }
}

// A quiz that moves by 编号 never shows another question than the one it drew: a set-up that
// meets a 编号 away from its place asks for renumbering, and one without an open bank says
// so, instead of composing a paper or counting questions.
TEST(MockExamPaperShortBank, ASetUpThatCannotShowItsQuestionsSaysWhy)
{
    // There are three bank faults: a row numbered 0, a gap in 编号, and a bank file that is not a
    // database.
    enum class Bank { AddedNotRenumbered, GapAfterADelete, Damaged };
    const struct
    {
        const char* name;
        int item; // 模拟考试, 顺序测试 or 错题巩固
        Bank bank;
        const char16_t* told;
    } cases[] = {
        {"mock exam, a question added without renumbering", 0, Bank::AddedNotRenumbered, u"自动编号"},
        {"mock exam, a gap left by a delete", 0, Bank::GapAfterADelete, u"自动编号"},
        {"wrong-question practice, a gap left by a delete", 3, Bank::GapAfterADelete, u"自动编号"},
        {"mock exam, no bank", 0, Bank::Damaged, u"没有打开"},
        {"sequential practice, no bank", 2, Bank::Damaged, u"没有打开"},
    };
    // Exactly the default paper's quota of each chapter, so every question is on the paper.
    const int perChapter[] = {30, 20, 20, 10, 10, 5, 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::InitQuizState();
        TestFolder folder;
        if (c.bank == Bank::Damaged) {
            ASSERT_TRUE(platform::WriteFileBytes(folder.bankPath(), "not a database"));
        } else {
            QVector<BankRow> bank;
            for (int k = 0; k < 7; ++k)
                for (int i = 0; i < perChapter[k]; ++i)
                    bank << chapterQuestion(k + 1, i, i % 2 == 0);
            // AddedNotRenumbered gives the 31st row 编号 0. Otherwise each row from the 31st gets i
            // + 2, so the numbers run 1–30 and then 32–101.
            if (c.bank == Bank::AddedNotRenumbered)
                bank[30].number = 0;
            else
                for (int i = 30; i < bank.size(); ++i) // 编号 31 was deleted
                    bank[i].number = i + 2;
            folder.writeBank(bank);
        }
        auto window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        // Wrong-question practice needs a book entry; 编号 40 is still present in the gapped bank.
        if (c.item == 3) {
            platform::RecordSet rs(&window->databaseConnection);
            rs.OpenTable(QStringLiteral("错题"));
            rs.AddRecord();
            rs.WriteTextField(QStringLiteral("错题编号"), QStringLiteral("40"));
        }
        // Only the command's own message should be counted.
        folder.boxes().shown.clear();

        exam::RunMenuCommand(1, c.item);
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        EXPECT_TRUE(folder.boxes().shown[0].text.contains(QString::fromUtf16(c.told)))
            << folder.boxes().shown[0].text.toStdString();
        EXPECT_TRUE(shell::quizState().ChoiceQuestionList.isEmpty());
        EXPECT_TRUE(shell::quizState().TrueFalseQuestionList.isEmpty());
        EXPECT_FALSE(window->startButton->isEnabled());
        window.reset();
        shell::FreeQuizState();
    }
}
