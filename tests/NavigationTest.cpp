/*
 * Checks moving through a started quiz with NextQuestion, PreviousQuestion, JumpToQuestion and the
 * numbered buttons. In the mock examination the ordinal runs from 1 to 100, over the choice list
 * and then the true/false list. The record shown is the listed position, whose 编号 is one higher.
 * Practice modes step record by record and write the ordinal into scoreLabel. Each test builds its
 * quiz with RunMenuCommand and StartQuiz first.
 */
#include "QuizFixture.h"

#include "exam/MenuCommands.h"
#include "exam/Navigation.h"
#include "exam/QuizStart.h"

#include <QTest>

namespace {

class Navigation : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        folder.writeBank(generatedBank(30, 5));
        start();
    }

    // Reads the 编号 of the record the window's record set is on.
    int shownNumber() { return window->recordSet.ReadIntegerField(s(u"编号")); }
    QWidget* focused() const { return window->focusWidget(); }
    void repeat(int times, void (*step)())
    {
        for (int i = 0; i < times; ++i)
            step();
    }
};

} // namespace

TEST_F(Navigation, MockExaminationIsBoundedAtOneAndHundred)
{
    exam::RunMenuCommand(1, 0);
    exam::StartQuiz();
    const QVector<qint32> paper = quiz().ChoiceQuestionList + quiz().TrueFalseQuestionList;

    // 98 steps take ordinal 1 to 99; one more step reaches 100, and a further step stays there.
    repeat(98, &exam::NextQuestion);
    EXPECT_EQ(quiz().CurrentQuestionIndex, 99);
    exam::NextQuestion();
    EXPECT_EQ(quiz().CurrentQuestionIndex, 100);
    EXPECT_EQ(shownNumber(), paper.last() + 1);
    EXPECT_EQ(focused(), quiz().questionButton(100));
    exam::NextQuestion();
    EXPECT_EQ(quiz().CurrentQuestionIndex, 100);
    EXPECT_EQ(shownNumber(), paper.last() + 1);

    // 98 steps back from 100 reach 2; of the next two steps, the second is stopped at 1.
    repeat(98, &exam::PreviousQuestion);
    EXPECT_EQ(quiz().CurrentQuestionIndex, 2);
    EXPECT_EQ(focused(), quiz().questionButton(2));
    repeat(2, &exam::PreviousQuestion);
    EXPECT_EQ(quiz().CurrentQuestionIndex, 1);
    EXPECT_EQ(shownNumber(), paper.first() + 1);
    EXPECT_EQ(focused(), quiz().questionButton(1));
    EXPECT_EQ(window->scoreLabel->text(), s(u"0")); // navigation leaves the score alone
}

TEST_F(Navigation, NumberButtonsJumpAcrossTheTwoLists)
{
    exam::RunMenuCommand(1, 0);
    exam::StartQuiz();
    // With c choice questions, button c+1 is the first true/false question and button c is the
    // last choice question.
    const int c = quiz().ChoiceQuestionList.size();
    QTest::mouseClick(quiz().questionButton(c + 1), Qt::LeftButton);
    EXPECT_EQ(quiz().CurrentQuestionIndex, c + 1);
    EXPECT_EQ(shownNumber(), quiz().TrueFalseQuestionList.first() + 1);
    EXPECT_EQ(quiz().ClickedQuestionButton, quiz().questionButton(c + 1));

    QTest::mouseClick(quiz().questionButton(c), Qt::LeftButton);
    EXPECT_EQ(shownNumber(), quiz().ChoiceQuestionList.last() + 1);
    exam::NextQuestion(); // continues from the ordinal clicked
    EXPECT_EQ(shownNumber(), quiz().TrueFalseQuestionList.first() + 1);
}

TEST_F(Navigation, ANumberBeyondTheQuizShowsTheCurrentQuestionAgain)
{
    addWrongRow(s(u"1"));
    addWrongRow(s(u"2"));
    exam::RunMenuCommand(1, 3);
    exam::StartQuiz();
    // Two book entries make a two-question quiz, so button 50 leaves the ordinal at 1 and redraws
    // 编号 1.
    exam::JumpToQuestion(quiz().questionButton(50));
    EXPECT_EQ(quiz().CurrentQuestionIndex, 1);
    EXPECT_EQ(shownNumber(), 1);
}

TEST_F(Navigation, PracticeStepsRecordByRecordWithinItsRows)
{
    exam::RunMenuCommand(1, 2);
    exam::StartQuiz();
    // Sequential practice starts at 编号 1 with scoreLabel showing 1.
    exam::PreviousQuestion(); // at the first record: nothing moves
    EXPECT_EQ(window->scoreLabel->text(), s(u"1"));
    EXPECT_EQ(shownNumber(), 1);
    repeat(5, &exam::NextQuestion);
    EXPECT_EQ(window->scoreLabel->text(), s(u"6"));
    EXPECT_EQ(shownNumber(), 6);
    exam::PreviousQuestion();
    EXPECT_EQ(window->scoreLabel->text(), s(u"5"));
    EXPECT_EQ(quiz().CurrentQuestionIndex, 5);

    const int total = quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
    // total+3 steps from ordinal 5 stop at total, and the extra steps do nothing.
    repeat(total + 3, &exam::NextQuestion);
    EXPECT_EQ(quiz().CurrentQuestionIndex, total);
    EXPECT_EQ(window->scoreLabel->text(), QString::number(total));
}

TEST_F(Navigation, WrongQuestionPracticeStopsByOrdinal)
{
    for (const char16_t* number : {u"7", u"2", u"9"})
        addWrongRow(QString::fromUtf16(number));
    exam::RunMenuCommand(1, 3); // choice 7, 9; true/false 2
    exam::StartQuiz();
    EXPECT_EQ(shownNumber(), 7);
    exam::NextQuestion();
    EXPECT_EQ(shownNumber(), 9);
    exam::NextQuestion();
    EXPECT_EQ(shownNumber(), 2);
    EXPECT_EQ(window->scoreLabel->text(), s(u"3"));
    // 17 is a value no step would produce.
    window->scoreLabel->setText(s(u"17"));
    exam::NextQuestion(); // at the end: the ordinal label is written outright
    EXPECT_EQ(window->scoreLabel->text(), s(u"3"));
    EXPECT_EQ(shownNumber(), 2);
    // Four steps back from ordinal 3 stop at 1, which is 编号 7.
    repeat(4, &exam::PreviousQuestion);
    EXPECT_EQ(window->scoreLabel->text(), s(u"1"));
    EXPECT_EQ(shownNumber(), 7);
}
