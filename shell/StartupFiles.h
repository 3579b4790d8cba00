#pragma once

#include "platform/Database.h"

#include <QString>

namespace shell {

// What start-up makes of the program's two files. It runs on a worker thread while the main
// window is built, so waiting for the disk overlaps that work; the window takes the outcome
// on its own thread and shows what went wrong.
struct StartupFiles
{
    platform::Database database; // open on the bank, unless bankNotWritten or bankNotOpened says why
    QString settingsNotWritten;  // why the missing settings file could not be written
    QString bankNotWritten;      // why the missing bank could not be written
    QString bankNotOpened;       // why the bank could not be opened
    bool showRunningScore = false;
    QString studentName;
};

// Writes the default settings file and the carried bank, each only where nothing at all
// stands at its path (an existing file, a link — even a dangling one —, a folder or a device
// there is left alone, and so is a file another copy of the program put there meanwhile);
// opens a connection to the bank, which the caller takes over; and reads the two settings
// start-up applies. It touches nothing but the two paths it is given and what it returns.
StartupFiles prepareStartupFiles(const QString& settingsPath, const QString& bankPath);

} // namespace shell
