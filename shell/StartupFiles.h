#pragma once

#include <QString>

namespace platform {
class Database;
}

namespace shell {

// What start-up makes of the program's two files. It runs on a worker thread while the main
// window is built, so waiting for the disk overlaps that work; the window takes the outcome
// on its own thread and shows what went wrong.
struct StartupFiles
{
    QString settingsNotWritten; // why the missing settings file could not be written
    QString bankNotWritten;     // why the missing bank could not be written
    QString bankNotOpened;      // why the bank could not be opened
    bool showRunningScore = false;
    QString studentName;
};

// Writes the default settings file and the carried bank, each only where nothing at all
// stands at its path (an existing file, a link — even a dangling one —, a folder or a device
// there is left alone); opens the bank on `db`, which nothing else may touch meanwhile; and
// reads the two settings start-up applies.
StartupFiles prepareStartupFiles(platform::Database& db, const QString& settingsPath,
                                 const QString& bankPath);

} // namespace shell
