#pragma once

#include <QString>

namespace shell {

// Why writing a missing file failed; an empty text where the file was written, or where
// something already stood at its path.
struct FirstStartProblems
{
    QString settings;
    QString bank;
};

// Writes the default settings file and the carried question bank, each only where nothing at
// all stands at its path: an existing file, a link (even a dangling one), a folder or a
// device there is left alone. Safe to run on a worker thread while the window is built.
FirstStartProblems writeMissingFiles(const QString& settingsPath, const QString& bankPath);

} // namespace shell
