#include "ProgramStart.h"

#include "MainWindow.h"
#include "QuizState.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace shell {

int ProgramStart(const std::function<void(MainWindow&)>& bindHandlers)
{
    InitQuizState();
    struct ExitCleanup
    {
        ~ExitCleanup() { FreeQuizState(); }
    } cleanup;

    QApplication::setApplicationDisplayName(QStringLiteral("Velomark"));
    // Standard buttons in Chinese ("是", "否", "确定"), whatever the system's language.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslations);
    platform::installFontSubstitutions();
    QApplication::setFont(platform::songFont(12)); // Song at 12 px, the usual face of Chinese dialogs
    MainWindow window;
    if (bindHandlers)
        bindHandlers(window);
    window.show();
    QApplication::exec();
    return 0;
}

} // namespace shell
