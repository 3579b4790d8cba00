#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The folder of the running program, without a trailing separator. Tests point it at a
// temporary folder with setProgramFolder().
QString ProgramFolder();
void setProgramFolder(const QString& folder);
// ProgramFolder() + "/" + name.
QString programFile(const QString& name);

bool FileExists(const QString& path);
// True when something — a file, a folder, a link (even a dangling one), a device — is at path.
bool PathTaken(const QString& path);
// Writes the whole file through a temporary file and a rename, so it is complete or absent:
// on any failure the old file is untouched, the partial new one removed, and why says what
// went wrong.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* why = nullptr);
QByteArray ReadFileBytes(const QString& path);

// Reads a regular file (a link is followed) of at most maxBytes. A folder, a device, a FIFO
// or a socket is refused without being opened, so a read never blocks or grows without
// bound. On failure returns false and, if why is given, a reason to show the user.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes,
                     QString* why = nullptr);

} // namespace platform
