/*
 * Idles the main window: disables each existing number button and the four quiz buttons, hides the
 * answer buttons, empties the question, answers and both pictures, and sets the clock labels to
 * 00:00 with a zero interval.
 */
#include "ResetQuizView.h"

#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include "platform/PictureBox.h"

namespace exam {

void ResetQuizView()
{
    shell::MainWindow* w = shell::mainWindow();
    if (!w)
        return;
    for (int n = 1; n <= 100; ++n)
        if (QPushButton* button = shell::quizState().questionButton(n))
            button->setEnabled(false);
    for (QPushButton* b : {w->startButton, w->previousButton, w->nextButton, w->submitButton})
        b->setEnabled(false);
    for (QPushButton* b : w->answerButtons)
        b->hide();
    w->questionLabel->clear();
    w->answerLabel->clear();
    w->picture->setPictureBytes({});
    w->inlineSymbol->setPictureBytes({});
    w->minuteLabel->setText(QStringLiteral("00:"));
    w->secondLabel->setText(QStringLiteral("00"));
    // An interval of 0 is passed here, where StartQuiz passes 1000.
    shell::setTimerInterval(*w->clock, 0);
}

} // namespace exam
