#pragma once

class QAbstractButton;

namespace exam {

// 下一题, 上一题 and the question-number buttons. Each keeps CurrentQuestionIndex, puts the
// record set on that question and ends by showing it, also when nothing moved.
void NextQuestion();
void PreviousQuestion();
void JumpToQuestion(QAbstractButton* source);

} // namespace exam
