#pragma once

namespace exam {

// Returns the main window to its idle state: no question on screen, every quiz control
// disabled or hidden, the clock stopped at 00:00. Leaves the quiz state, the score labels
// and the record set as they are.
void ResetQuizView();

} // namespace exam
