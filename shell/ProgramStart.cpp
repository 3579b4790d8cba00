#include "ProgramStart.h"

#include "MainWindow.h"
#include "QuizState.h"

#include "platform/Fonts.h"

#include <QApplication>

namespace shell {

int ProgramStart(const std::function<void(MainWindow&)>& bindHandlers)
{
    InitQuizState();
    struct ExitCleanup
    {
        ~ExitCleanup() { FreeQuizState(); }
    } cleanup;

    QApplication::setApplicationDisplayName(QStringLiteral("Velomark"));
    platform::installFontSubstitutions();
    QApplication::setFont(platform::songFont(12)); // the face and size of Chinese Windows dialogs
    MainWindow window;
    if (bindHandlers)
        bindHandlers(window);
    window.show();
    QApplication::exec();
    return 0;
}

} // namespace shell
