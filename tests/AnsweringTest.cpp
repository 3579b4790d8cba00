/*
 * Tests how answering changes the correct count, the score label, the feedback box and the right
 * and wrong lists. The tests drive the main window through its menu commands and answer buttons,
 * on a generated bank.
 */
#include "QuizFixture.h"

#include "exam/Answering.h"
#include "exam/MenuCommands.h"
#include "exam/Navigation.h"
#include "exam/QuizStart.h"

#include "shell/Settings.h"

#include <QTest>

namespace {

// Choice questions answer "B", true/false questions "正确".
class Answering : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank(generatedBank(30, 5));
        start();
    }

    // Answers the question on screen, then steps back to it (answering moves on).
    void answer(bool right)
    {
        // A third answer button is visible only for a choice question. Index 1 (B) or 0 (正确) is
        // the right button, and 3 or 1 is a wrong one.
        const bool choice = window->answerButtons[2]->isVisibleTo(window.get());
        QPushButton* button = window->answerButtons[right ? (choice ? 1 : 0) : (choice ? 3 : 1)];
        const int before = quiz().CurrentQuestionIndex;
        QTest::mouseClick(button, Qt::LeftButton);
        // Stepping back only when the index moved keeps the test on the question it just answered
        // whether or not answering advanced.
        if (quiz().CurrentQuestionIndex != before)
            exam::PreviousQuestion();
    }
};

} // namespace

TEST_F(Answering, ThreeStatesPerQuestion)
{
    struct Step
    {
        bool right;
        int count;
        const char16_t* box; // nullptr: no box
    };
    const struct
    {
        const char* name;
        bool mockExam;
        bool feedback;
        QVector<Step> steps;
    } cases[] = {
        {"mock, feedback", true, true,
         {{true, 1, u"正确"}, {true, 1, nullptr}, {false, 0, u"错误"}, {false, 0, nullptr}, {true, 1, u"正确"}}},
        {"mock, wrong first", true, true, {{false, 0, nullptr}, {false, 0, nullptr}, {true, 1, u"正确"}}},
        {"practice, feedback", false, true, {{true, 1, u"正确"}, {false, 0, u"错误"}, {true, 1, u"正确"}}},
        {"practice, no feedback", false, false, {{true, 1, nullptr}, {false, 0, nullptr}}},
    };
    // An answer changes the state only when it changes the question's standing. In the first case,
    // right, right, wrong, wrong, right gives counts 1, 1, 0, 0, 1, and boxes appear only on the
    // first, third and fifth answers. In a mock exam, a first wrong answer shows no box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSetting(shell::kKeyShowAnswerFeedback, c.feedback ? s(u"真") : s(u"假"));
        exam::RunMenuCommand(1, c.mockExam ? 0 : 2);
        exam::StartQuiz();
        exam::NextQuestion(); // answer question 2 so that stepping back always works
        // The question's 编号 is the entry expected in the right and wrong lists.
        const QString key = QString::number(window->recordSet.ReadIntegerField(s(u"编号")));
        for (const Step& step : c.steps) {
            boxes().shown.clear();
            answer(step.right);
            EXPECT_EQ(quiz().CorrectCount, step.count);
            if (c.mockExam)
                EXPECT_EQ(window->scoreLabel->text(), QString::number(step.count));
            else
                EXPECT_EQ(window->scoreLabel->text(), s(u"2")); // the ordinal, untouched
            EXPECT_EQ(boxTexts(), step.box ? QStringList{QString::fromUtf16(step.box)} : QStringList());
            EXPECT_EQ(quiz().AnsweredRight.contains(key), step.right);
            EXPECT_EQ(quiz().AnsweredWrong.count(key), step.right ? 0 : 1);
        }
    }
}

TEST_F(Answering, TheMockScoreStaysWithinZeroToHundred)
{
    exam::RunMenuCommand(1, 0);
    exam::StartQuiz();
    // Setting the count and label to the bounds checks that a right answer at 100 leaves both
    // unchanged, and likewise a wrong answer at 0 below.
    quiz().CorrectCount = 100;
    window->scoreLabel->setText(s(u"100"));
    answer(true);
    EXPECT_EQ(quiz().CorrectCount, 100);
    EXPECT_EQ(window->scoreLabel->text(), s(u"100"));

    exam::NextQuestion();
    quiz().CorrectCount = 0;
    window->scoreLabel->setText(s(u"0"));
    const QString key = QString::number(window->recordSet.ReadIntegerField(s(u"编号")));
    quiz().AnsweredRight << key; // counted right, yet the count is already 0
    answer(false);
    EXPECT_EQ(quiz().CorrectCount, 0);
    EXPECT_EQ(window->scoreLabel->text(), s(u"0"));
}

TEST_F(Answering, WrongQuestionPracticeStartsEveryQuestionAsWrong)
{
    writeSetting(shell::kKeyShowAnswerFeedback, s(u"真"));
    // The wrong-question book holds 编号 1 and 3, so the quiz starts with both in AnsweredWrong.
    addWrongRow(s(u"1"));
    addWrongRow(s(u"3"));
    exam::RunMenuCommand(1, 3);
    boxes().shown.clear();
    exam::StartQuiz();
    answer(false); // already wrong: no box, one entry
    EXPECT_EQ(quiz().AnsweredWrong, (QStringList{s(u"1"), s(u"3")}));
    EXPECT_TRUE(boxTexts().isEmpty());
    // Answering right moves 1 from the wrong list to the right list, counts it and shows 正确.
    answer(true);
    EXPECT_EQ(quiz().AnsweredWrong, QStringList{s(u"3")});
    EXPECT_EQ(quiz().AnsweredRight, QStringList{s(u"1")});
    EXPECT_EQ(quiz().CorrectCount, 1);
    EXPECT_EQ(boxTexts(), QStringList{s(u"正确")});
}

// The feedback setting is read at each answer, not at the start of the quiz. Turning it on partway
// through shows a box for the very next answer.
TEST_F(Answering, FeedbackFollowsTheSettingAtEachAnswer)
{
    exam::RunMenuCommand(1, 2);
    exam::StartQuiz();
    boxes().shown.clear();
    answer(true);
    EXPECT_TRUE(boxTexts().isEmpty());
    writeSetting(shell::kKeyShowAnswerFeedback, s(u"真"));
    answer(false);
    EXPECT_EQ(boxTexts(), QStringList{s(u"错误")});
}
