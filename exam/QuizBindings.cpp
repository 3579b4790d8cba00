#include "QuizBindings.h"

#include "shell/MainWindow.h"

namespace exam {

void BindQuizHandlers(shell::MainWindow& window)
{
    (void)window;
}

} // namespace exam
