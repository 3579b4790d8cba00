#pragma once

namespace exam {

// The 开始 button: puts the record set on question 1, prepares the clock, score and number
// buttons, starts the clock and shows the first question. Pressed again, starts afresh.
void StartQuiz();

} // namespace exam
