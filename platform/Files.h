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
// Writes the whole file through a temporary file and a rename, so it is complete or absent.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadFileBytes(const QString& path);

} // namespace platform
