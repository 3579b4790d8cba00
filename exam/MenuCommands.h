#pragma once

namespace exam {

// The roll-up menu's one handler: opens a window, sets up a quiz or shows the contact text
// for the item clicked (group and item 0-based).
void RunMenuCommand(int group, int item);

void SetUpMockExam();
void SetUpSingleItemPractice();
void SetUpSequentialPractice();
void SetUpWrongQuestionPractice();

} // namespace exam
