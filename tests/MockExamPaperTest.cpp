#include "QuizFixture.h"

#include "exam/MenuCommands.h"
#include "exam/MockExamPaper.h"

#include "shell/Settings.h"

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
        writeSetting(shell::kKeyLicenceClassGroup, QString::fromUtf16(c.group));
        exam::RunMenuCommand(1, 0);
        EXPECT_EQ(paperShape(), c.shape);

        const QVector<qint32>& choice = quiz().ChoiceQuestionList;
        const QVector<qint32>& trueFalse = quiz().TrueFalseQuestionList;
        QSet<qint32> distinct(choice.begin(), choice.end());
        distinct.unite(QSet<qint32>(trueFalse.begin(), trueFalse.end()));
        EXPECT_EQ(distinct.size(), 100);
        EXPECT_TRUE(std::is_sorted(choice.begin(), choice.end()));
        EXPECT_TRUE(std::is_sorted(trueFalse.begin(), trueFalse.end()));
        // Within each chapter and category every other question is a choice question.
        const auto isChoice = [](qint32 p) { return (p < 210 ? p % 30 : (p - 210) % 5) % 2 == 0; };
        EXPECT_TRUE(std::all_of(choice.begin(), choice.end(), isChoice));
        EXPECT_TRUE(std::none_of(trueFalse.begin(), trueFalse.end(), isChoice));
    }
}

TEST_F(MockExamPaper, NoSettingsFileGivesTheDefaultShape)
{
    QFile::remove(folder.path(s(u"设置.ini")));
    exam::RunMenuCommand(1, 0);
    EXPECT_EQ(paperShape(), (QVector<int>{30, 20, 20, 10, 10, 5, 5, 0, 0, 0}));
}

TEST_F(MockExamPaper, SeededPapersRepeatAndDifferentSeedsDiffer)
{
    platform::setFixedRandomSeed(7);
    exam::RunMenuCommand(1, 0);
    const QVector<qint32> first = quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList;
    exam::RunMenuCommand(1, 0);
    EXPECT_EQ(quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList, first);
    platform::setFixedRandomSeed(8);
    exam::RunMenuCommand(1, 0);
    EXPECT_NE(quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList, first);
    platform::clearFixedRandomSeed();
}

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
        const int to = c.droppedChapter <= 7 ? 30 * c.droppedChapter : 210 + 5 * (c.droppedChapter - 7);
        bank.remove(from, to - from);
        for (int i = 0; i < bank.size(); ++i)
            bank[i].number = i + 1;
        folder.writeBank(bank);
        auto window = std::make_unique<shell::MainWindow>();
        exam::BindQuizHandlers(*window);
        shell::writeSettings({{shell::kKeyLicenceClassGroup, QString::fromUtf16(c.group)}});

        exam::RunMenuCommand(1, 0);
        ASSERT_EQ(folder.boxes().shown.size(), 1);
        EXPECT_TRUE(folder.boxes().shown[0].text.contains(QString::fromUtf16(c.named)));
        EXPECT_TRUE(shell::quizState().ChoiceQuestionList.isEmpty());
        EXPECT_TRUE(shell::quizState().TrueFalseQuestionList.isEmpty());
        EXPECT_FALSE(window->startButton->isEnabled());
        window.reset();
        shell::FreeQuizState();
    }
}
