/*
 * Starts a quiz in one of two ways chosen by PracticeMode. Mode 0 runs the timed mock examination
 * over the whole of 题库. Any other mode runs practice on the rows already selected, or on the
 * reopened 题库 in wrong-question practice. After either branch, StartQuiz resets the score and
 * answer lists, sets the index to 1 and draws the question at the row the branch chose.
 */
#include "QuizStart.h"

#include "Clock.h"
#include "QuestionView.h"
#include "QuizAccess.h"

namespace exam {
namespace {

void setNumberButtonsEnabled(bool enabled)
{
    for (int n = 1; n <= 100; ++n)
        if (QPushButton* button = quiz().questionButton(n))
            button->setEnabled(enabled);
}

void startMockExam()
{
    shell::MainWindow& w = window();
    platform::RecordSet& rs = records();
    rs.OpenTable(QStringLiteral("题库"));
    w.minuteLabel->setText(QStringLiteral("45:"));
    w.secondLabel->setText(QStringLiteral("00"));
    w.scoreLabel->setText(QStringLiteral("0"));
    w.scoreCaption->setText(QStringLiteral("得分:"));
    setNumberButtonsEnabled(true);
    quiz().questionButton(1)->setFocus();
    // In the mock exam the first entry is used directly as the position, while wrong-question
    // practice below moves to the entry minus one.
    if (const auto first = entryOfOrdinal(1))
        rs.MoveToPosition(*first);
    shell::setTimerInterval(*w.clock, 1000);
    // Runs one tick at once, instead of waiting the first second.
    OnClockTick();
}

void startPractice()
{
    shell::MainWindow& w = window();
    platform::RecordSet& rs = records();
    // Wrong-question practice reopens the full bank; other practice keeps the rows the selection
    // window left on the set.
    if (quiz().WrongPracticeMode == 1) {
        rs.OpenTable(QStringLiteral("题库"));
        if (const auto first = entryOfOrdinal(1))
            rs.MoveToPosition(*first - 1);
    } else {
        rs.MoveFirst();
    }
    // In practice the number buttons stay disabled, so only 上一题 and 下一题 move through the
    // questions.
    setNumberButtonsEnabled(false);
    w.scoreCaption->show();
    w.minuteLabel->setText(QStringLiteral("00:"));
    w.secondLabel->setText(QStringLiteral("00"));
    w.scoreCaption->setText(QStringLiteral("题目:"));
    w.scoreLabel->show();
    w.scoreLabel->setText(QStringLiteral("1"));
    shell::setTimerInterval(*w.clock, 1000);
    OnClockTick();
}

} // namespace

void StartQuiz()
{
    if (quiz().PracticeMode == 0)
        startMockExam();
    else
        startPractice();
    // Pressed again, 开始考试 starts the quiz afresh: the score and the answered lists agree.
    quiz().CorrectCount = 0;
    quiz().AnsweredRight = {};
    // Wrong answers start from the list as set up beforehand rather than empty, while right
    // answers start empty.
    quiz().AnsweredWrong = quiz().AnsweredWrongAtSetUp;
    quiz().CurrentQuestionIndex = 1;
    shell::MainWindow& w = window();
    w.previousButton->setEnabled(true);
    w.nextButton->setEnabled(true);
    w.submitButton->setEnabled(true);
    ShowQuestion();
}

} // namespace exam
