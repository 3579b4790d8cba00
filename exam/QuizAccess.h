#pragma once

#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <optional>

// What every quiz routine works on: the main window, its shared record set and the quiz
// state. The routines run only while the main window exists.
namespace exam {

inline shell::MainWindow& window()
{
    return *shell::mainWindow();
}

inline platform::RecordSet& records()
{
    return shell::mainWindow()->recordSet;
}

inline shell::QuizState& quiz()
{
    return shell::quizState();
}

// The list entry of question ordinal k (1-based): the choice questions first, then the
// true/false ones. Empty when k lies outside the quiz.
std::optional<qint32> entryOfOrdinal(int k);
// The number of questions in the quiz.
int quizLength();

// Appends the 编号 of every row of the set to the choice or the true/false list by its 题型
// ("选择" or "判断" exactly; rows of any other type go into neither). Leaves the set past its
// last row.
void fillQuestionListsFromRows(platform::RecordSet& rs);

} // namespace exam
