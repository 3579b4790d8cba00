#pragma once

// Checks a quiz set-up makes before it fills the lists, so a quiz never shows questions
// other than those it drew. Each says what is wrong in a message box.
namespace exam {

// Whether the question-bank file is open; otherwise tells the learner why it is not.
bool bankIsOpen();

// Whether each question of the quiz's two lists stands at its own place in 题库 (the row at
// position 编号 − 1 holds that 编号), as a quiz that moves by 编号 needs. An entry plus
// numberOffset is its 编号: 1 for a paper's record positions, 0 for lists of 编号. Otherwise
// asks for renumbering in the editor and empties both lists. Leaves the record set on the
// whole of 题库.
bool listedQuestionsStandInPlace(int numberOffset);

} // namespace exam
