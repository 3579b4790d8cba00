#pragma once

class QAbstractButton;

namespace exam {

// The answer buttons' handler: judges the clicked caption against the question's 正确答案,
// keeps the right and wrong lists, the count and (in a mock examination) 得分, shows "正确"
// or "错误" when the feedback setting is on and the count changes, then moves on.
void ChooseAnswer(const QAbstractButton& clicked);

} // namespace exam
