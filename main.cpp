/*
 * Creates the application and hands the program start the quiz-binding routine.
 */
#include "exam/QuizBindings.h"
#include "shell/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return shell::ProgramStart(exam::BindQuizHandlers);
}
