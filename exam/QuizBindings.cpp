/*
 * Wires the main window's controls to the quiz routines. BindQuizHandlers is handed to the program
 * start in main.
 */
#include "QuizBindings.h"

#include "Answering.h"
#include "Clock.h"
#include "MenuCommands.h"
#include "Navigation.h"
#include "QuizAccess.h"
#include "QuizStart.h"
#include "Submission.h"

#include "platform/RollUpMenu.h"

namespace exam {

void BindQuizHandlers(shell::MainWindow& w)
{
    QObject::connect(w.menu, &platform::RollUpMenu::itemClicked, &w, &RunMenuCommand);
    for (QPushButton* button : w.answerButtons)
        QObject::connect(button, &QPushButton::clicked, button, [button] { ChooseAnswer(*button); });
    QObject::connect(w.startButton, &QPushButton::clicked, &w, &StartQuiz);
    QObject::connect(w.previousButton, &QPushButton::clicked, &w, &PreviousQuestion);
    QObject::connect(w.nextButton, &QPushButton::clicked, &w, &NextQuestion);
    QObject::connect(w.submitButton, &QPushButton::clicked, &w, &ConfirmSubmit);
    // Number buttons 1 to 100 each report themselves, so JumpToQuestion can tell which number was
    // pressed.
    for (int n = 1; n <= 100; ++n) {
        QPushButton* button = quiz().questionButton(n);
        QObject::connect(button, &QPushButton::clicked, button, [button] { JumpToQuestion(button); });
    }
    QObject::connect(w.clock, &QTimer::timeout, &w, &OnClockTick);
}

} // namespace exam
