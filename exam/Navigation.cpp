/*
 * Moves through the current quiz and then always redraws the question with ShowQuestion. The quiz
 * kind comes from PracticeMode and WrongPracticeMode. CurrentQuestionIndex is a 1-based ordinal,
 * and entryOfOrdinal maps it to a list entry. A mock examination and wrong-question practice
 * position the record set through that entry. Ordinary practice instead steps the record set one
 * row at a time and shows the ordinal in the score label.
 */
#include "Navigation.h"

#include "QuestionView.h"
#include "QuizAccess.h"

#include "platform/GbkText.h"

#include <QAbstractButton>

namespace exam {
namespace {

enum class QuizKind { MockExam, Practice, WrongQuestionPractice };

QuizKind kind()
{
    if (quiz().PracticeMode == 0)
        return QuizKind::MockExam;
    return quiz().WrongPracticeMode == 1 ? QuizKind::WrongQuestionPractice : QuizKind::Practice;
}

// Puts the record set on ordinal k; wrong-question practice lists hold 编号, a mock
// examination's hold record positions.
void moveToOrdinal(int k)
{
    const auto entry = entryOfOrdinal(k);
    if (!entry)
        return;
    // Wrong-question entries are 编号, so 编号 12 is the row at position 11.
    records().MoveToPosition(kind() == QuizKind::WrongQuestionPractice ? *entry - 1 : *entry);
}

void focusButton(int n)
{
    if (QPushButton* button = quiz().questionButton(n))
        button->setFocus();
}

void setOrdinalLabel(int value)
{
    // In practice the score label shows the ordinal, not a score.
    window().scoreLabel->setText(platform::NumberToText(qint64{value}));
}

int ordinalLabel()
{
    return platform::TextToInteger(window().scoreLabel->text());
}

} // namespace

void NextQuestion()
{
    shell::QuizState& q = quiz();
    const int k = q.CurrentQuestionIndex;
    switch (kind()) {
    case QuizKind::MockExam:
        // For example, from ordinal 99 the next step lands on 100, and from 100 it stays there, so
        // the paper never goes past its last question.
        if (k + 1 >= 100) {
            q.CurrentQuestionIndex = 100;
            focusButton(100);
            moveToOrdinal(quizLength());
        } else {
            focusButton(k + 1);
            q.CurrentQuestionIndex = k + 1;
            moveToOrdinal(k + 1);
        }
        break;
    case QuizKind::Practice:
        // At the last ordinal nothing moves, but the question is still redrawn.
        if (k + 1 <= quizLength()) {
            setOrdinalLabel(ordinalLabel() + 1);
            q.CurrentQuestionIndex = k + 1;
            records().MoveNext();
        }
        break;
    case QuizKind::WrongQuestionPractice:
        if (k + 1 <= quizLength()) {
            setOrdinalLabel(ordinalLabel() + 1);
            moveToOrdinal(k + 1);
            q.CurrentQuestionIndex = k + 1;
        } else {
            // Past the end, the label, the index and the record all clamp to the last question.
            setOrdinalLabel(quizLength());
            q.CurrentQuestionIndex = quizLength();
            moveToOrdinal(quizLength());
        }
        break;
    }
    ShowQuestion();
}

void PreviousQuestion()
{
    shell::QuizState& q = quiz();
    const int k = q.CurrentQuestionIndex;
    switch (kind()) {
    case QuizKind::MockExam:
        // Ordinals 1 and 2 both step back to 1, so the index never drops below 1.
        if (k <= 2) {
            q.CurrentQuestionIndex = 1;
            focusButton(1);
            moveToOrdinal(1);
        } else {
            focusButton(k - 1);
            q.CurrentQuestionIndex = k - 1;
            // The move is skipped when the record set is empty, though the index and focus still
            // change.
            if (records().RecordCount() != 0)
                moveToOrdinal(k - 1);
        }
        break;
    case QuizKind::Practice:
        // Stepping back stops at the first row of the record set.
        if (records().CurrentPosition() > 0) {
            setOrdinalLabel(ordinalLabel() - 1);
            q.CurrentQuestionIndex = k - 1;
            records().MovePrevious();
        }
        break;
    case QuizKind::WrongQuestionPractice:
        if (k <= 1) {
            setOrdinalLabel(1);
            q.CurrentQuestionIndex = 1;
            moveToOrdinal(1);
        } else {
            setOrdinalLabel(ordinalLabel() - 1);
            q.CurrentQuestionIndex = k - 1;
            moveToOrdinal(k - 1);
        }
        break;
    }
    ShowQuestion();
}

void JumpToQuestion(QAbstractButton* source)
{
    shell::QuizState& q = quiz();
    q.ClickedQuestionButton = source;
    if (source) {
        // The ordinal is read from the clicked button's caption. If it has no entry, the index is
        // left unchanged but the question is still redrawn.
        const int k = platform::TextToInteger(source->text());
        if (const auto entry = entryOfOrdinal(k)) {
            q.CurrentQuestionIndex = k;
            records().MoveToPosition(*entry);
        }
    }
    ShowQuestion();
}

} // namespace exam
