// The program as its own main() starts it, with its program folder given as the first
// argument, ending after the first painted frame (see FirstFrame.h).
#include "FirstFrame.h"

#include "exam/QuizBindings.h"
#include "platform/Files.h"
#include "shell/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        platform::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    FirstFrameReporter reporter;
    return shell::ProgramStart(exam::BindQuizHandlers);
}
