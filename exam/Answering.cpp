/*
 * Judges an answer-button click against the current record's 正确答案, updates the quiz state's right
 * and wrong lists and its correct count, then always advances through NextQuestion. Both lists are
 * keyed by the question's 编号 as decimal text, and a question is kept in at most one of them. A
 * right answer takes the question off the wrong list, and a wrong answer takes it off the right
 * list.
 */
#include "Answering.h"

#include "Navigation.h"
#include "QuizAccess.h"

#include "shell/Settings.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"

#include <QAbstractButton>

namespace exam {
namespace {

void showFeedback(const QString& text)
{
    if (shell::settingIsOn(shell::kKeyShowAnswerFeedback))
        platform::ShowMessageBox(text);
}

// Keeps the displayed score within 0 to 100. At 100 a +1 leaves the label as it is, and at 0 a −1
// does too.
void changeScoreLabel(int delta)
{
    QLabel* score = window().scoreLabel;
    const int value = platform::TextToInteger(score->text());
    if ((delta > 0 && value < 100) || (delta < 0 && value > 0))
        score->setText(platform::NumberToText(qint64{value + delta}));
}

} // namespace

void ChooseAnswer(const QAbstractButton& clicked)
{
    platform::RecordSet& rs = records();
    shell::QuizState& q = quiz();
    if (!rs.hasCurrentRecord()) { // nothing on screen to answer
        NextQuestion();
        return;
    }
    q.CurrentCorrectAnswer = rs.ReadTextField(QStringLiteral("正确答案"));
    const QString key = platform::NumberToText(qint64{rs.ReadIntegerField(QStringLiteral("编号"))});
    const bool mockExam = q.PracticeMode == 0;

    if (clicked.text() == q.CurrentCorrectAnswer) {
        const bool alreadyRight = q.AnsweredRight.contains(key);
        q.AnsweredWrong.removeOne(key);
        // A repeated right answer to a question already counted changes nothing except clearing it
        // from the wrong list.
        if (!alreadyRight) {
            if (mockExam) {
                if (q.CorrectCount < 100)
                    ++q.CorrectCount;
                changeScoreLabel(+1);
            } else {
                // Outside a mock examination the count has no cap of 100, and no score label is
                // touched.
                ++q.CorrectCount;
            }
            q.AnsweredRight.append(key);
            showFeedback(QStringLiteral("正确"));
        }
    } else {
        const bool wasRight = q.AnsweredRight.removeOne(key);
        if (!q.AnsweredWrong.contains(key))
            q.AnsweredWrong.append(key);
        // Only a question that had been counted right loses a point. A first wrong answer is
        // recorded silently, with no feedback box.
        if (wasRight) {
            if (mockExam)
                changeScoreLabel(-1);
            if (q.CorrectCount > 0)
                --q.CorrectCount;
            showFeedback(QStringLiteral("错误"));
        }
    }
    NextQuestion();
}

} // namespace exam
