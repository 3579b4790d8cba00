#pragma once

#include <QString>

namespace exam {

// 交卷: asks first unless the last question is on screen, then hands over to FinishQuiz.
void ConfirmSubmit();
// Scores the quiz and shows the result, records the score (a mock examination under a
// student name) and the wrongly answered questions in one transaction, then returns the
// main window to idle. A failed write is told to the learner and leaves the records as
// they were.
void FinishQuiz();

// The practice result message; a set submitted with nothing answered shows a rate of 0.
QString practiceResultMessage(int total, int answered, int right);

} // namespace exam
