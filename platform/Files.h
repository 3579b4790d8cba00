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
// Writes the whole file, created or replaced: the bytes go to a new file beside it, every
// write is checked and the file synced before it is renamed over the old one, so the path
// holds the old file or the whole new one, whether the write fails or the program is killed.
// A replaced file keeps its permissions. On failure the old file is untouched, nothing
// partial stays behind, and why says what went wrong (磁盘空间不足 for a full disk). A folder
// that allows no new file cannot have its files replaced safely, so the write fails there.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* why = nullptr);

enum class CreateOutcome { Created, AlreadyThere, Failed };
// Writes a new file where nothing stands at path, as WriteFileBytes does, but moves it into
// place with a rename that never replaces: when something has appeared at the path
// meanwhile (another copy of the program writing the same file), that is left as it is, the
// new file dropped, and AlreadyThere returned.
CreateOutcome CreateFileBytes(const QString& path, const QByteArray& bytes, QString* why = nullptr);

QByteArray ReadFileBytes(const QString& path);

// Reads a regular file (a link is followed) of at most maxBytes. A folder, a device, a FIFO
// or a socket is refused without being opened, so a read never blocks or grows without
// bound; memory is taken for what the file holds, not for the limit. On failure returns
// false and, if why is given, a reason to show the user.
bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes,
                     QString* why = nullptr);

} // namespace platform
