/*
 * Checks what StartQuiz, reached through the start button or called directly, sets up. That covers
 * a 45-minute countdown for the mock examination and a count-up for practice, the score caption
 * and label, the numbered buttons, the first record shown, and a full reset when the quiz is
 * started again. clockAfter drives the clock by calling OnClockTick directly.
 */
#include "QuizFixture.h"

#include "exam/Clock.h"
#include "exam/MenuCommands.h"
#include "exam/QuizStart.h"

#include <QTest>

namespace {

class QuizStart : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank(generatedBank(30, 5));
        start();
    }

    QString clockText() const { return window->minuteLabel->text() + window->secondLabel->text(); }

    // The clock after `ticks` ticks in all, counting the one 开始 runs at once.
    QString clockAfter(int ticks)
    {
        // The loop starts at 1 because 开始 already ran one tick, so clockAfter(60) adds 59 ticks.
        for (int i = 1; i < ticks; ++i)
            exam::OnClockTick();
        return clockText();
    }
};

} // namespace

TEST_F(QuizStart, MockExaminationCountsDownAndStopsAtZero)
{
    exam::RunMenuCommand(1, 0);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(clockText(), s(u"44:59"));
    EXPECT_TRUE(window->clock->isActive());
    EXPECT_EQ(window->clock->interval(), 1000);
    EXPECT_EQ(clockAfter(60), s(u"44:00"));
    EXPECT_EQ(clockAfter(2), s(u"43:59"));
    // The ticks so far are 1 + 59 + 1 = 61. clockAfter(2700 − 61 + 1) adds 2700 − 61 more, 2700 in
    // all, so the countdown reaches 00:00 and stops.
    EXPECT_EQ(clockAfter(2700 - 61 + 1), s(u"00:00"));
    EXPECT_FALSE(window->clock->isActive());
    exam::OnClockTick(); // a stray tick never goes below zero
    EXPECT_EQ(clockText(), s(u"00:59"));

    EXPECT_EQ(window->scoreCaption->text(), s(u"得分:"));
    EXPECT_EQ(window->scoreLabel->text(), s(u"0"));
    EXPECT_FALSE(window->scoreLabel->isVisibleTo(window.get())); // as the setting left it
    EXPECT_EQ(window->focusWidget(), quiz().questionButton(1));
    for (int n = 1; n <= 100; ++n)
        EXPECT_TRUE(quiz().questionButton(n)->isEnabled());
    EXPECT_TRUE(window->submitButton->isEnabled());
    // The first record shown is the first entry of the choice list.
    EXPECT_EQ(window->recordSet.CurrentPosition(), quiz().ChoiceQuestionList.value(0));
}

TEST_F(QuizStart, PracticeCountsUpAndShowsTheOrdinal)
{
    exam::RunMenuCommand(1, 2);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_EQ(clockText(), s(u"00:01"));
    EXPECT_EQ(clockAfter(59), s(u"00:59"));
    EXPECT_EQ(clockAfter(2), s(u"01:00"));
    // 6000 ticks in all give 00:00 and stop the clock; twoDigits(100) is also "00".
    EXPECT_EQ(clockAfter(6000 - 60 + 1), s(u"00:00"));
    EXPECT_FALSE(window->clock->isActive());

    EXPECT_EQ(window->scoreCaption->text(), s(u"题目:"));
    EXPECT_EQ(window->scoreLabel->text(), s(u"1"));
    EXPECT_TRUE(window->scoreLabel->isVisibleTo(window.get()));
    // Practice disables all 100 number buttons.
    for (int n = 1; n <= 100; ++n)
        EXPECT_FALSE(quiz().questionButton(n)->isEnabled());
    EXPECT_EQ(window->recordSet.CurrentPosition(), 0);

    // The labels stay visible in a mock examination started afterwards.
    exam::RunMenuCommand(1, 0);
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    EXPECT_TRUE(window->scoreLabel->isVisibleTo(window.get()));
    EXPECT_EQ(window->scoreCaption->text(), s(u"得分:"));
}

TEST_F(QuizStart, WrongQuestionPracticeStartsAtTheFirstTrueFalseQuestion)
{
    addWrongRow(s(u"4"));
    addWrongRow(s(u"8"));
    exam::RunMenuCommand(1, 3);
    ASSERT_TRUE(quiz().ChoiceQuestionList.isEmpty());
    exam::StartQuiz();
    // 编号 4 and 8 are both true/false rows, so the quiz starts on the record at position 3, whose
    // 编号 is 4.
    EXPECT_EQ(window->recordSet.CurrentPosition(), 3);
    EXPECT_EQ(window->recordSet.ReadIntegerField(s(u"编号")), 4);
}

// Pressed again, 开始考试 starts the quiz afresh: nothing answered counts, and in
// wrong-question practice the book's entries are wrong again, so score and lists agree.
TEST_F(QuizStart, PressingStartAgainBeginsAfresh)
{
    addWrongRow(s(u"3"));
    addWrongRow(s(u"4"));
    const struct
    {
        int item;
        QStringList wrongAfterRestart;
    } cases[] = {{0, {}}, {3, {s(u"3"), s(u"4")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        exam::RunMenuCommand(1, c.item);
        exam::StartQuiz();
        // Dirties the state and runs the clock, so the test can see the second StartQuiz reset
        // them.
        quiz().CorrectCount = 5;
        quiz().CurrentQuestionIndex = 40;
        quiz().AnsweredRight = {s(u"1")};
        quiz().AnsweredWrong = {s(u"2"), s(u"3")};
        clockAfter(100);
        exam::StartQuiz();
        if (c.item == 0) {
            EXPECT_EQ(clockText(), s(u"44:59"));
        }
        EXPECT_EQ(quiz().CorrectCount, 0);
        EXPECT_EQ(quiz().CurrentQuestionIndex, 1);
        EXPECT_EQ(quiz().AnsweredRight, QStringList{});
        // The mock examination empties AnsweredWrong, while wrong-question practice refills it
        // with the book's entries 3 and 4.
        EXPECT_EQ(quiz().AnsweredWrong, c.wrongAfterRestart);
        EXPECT_TRUE(window->startButton->isEnabled());
    }
}

TEST(Clock, TwoDigits)
{
    EXPECT_EQ(exam::twoDigits(5), QStringLiteral("05"));
    EXPECT_EQ(exam::twoDigits(44), QStringLiteral("44"));
    // 100 gives "00", matching the practice clock at 6000 seconds.
    EXPECT_EQ(exam::twoDigits(100), QStringLiteral("00"));
}
