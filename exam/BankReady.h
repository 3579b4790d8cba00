#pragma once

#include <QVector>

// Checks a quiz set-up makes before it fills the lists, so a quiz never shows questions
// other than those it drew. Each says what is wrong in a message box.
namespace exam {

// Whether the question-bank file is open; otherwise tells the learner why it is not.
bool bankIsOpen();

// Whether each 编号 stands at its own place in 题库 (the row at position 编号 − 1 holds
// it), as a quiz that moves by 编号 needs. Otherwise asks for renumbering in the editor.
// Leaves the record set on the whole of 题库.
bool numbersMatchPlaces(const QVector<qint32>& numbers);

} // namespace exam
