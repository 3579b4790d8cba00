#pragma once

#include "Files.h"

#include <QList>
#include <QString>

#include <utility>

// Settings files in the Windows INI layout: "[section]" lines followed by "key=value" lines,
// stored in GBK with CR LF line ends. One section's keys are read one at a time and written
// together.
namespace platform {

// Files larger than this are not settings files; they read as empty and are never rewritten.
inline constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// The value after "=" exactly as stored (blanks kept); the empty text when the file, the
// section or the key is missing, or when the path is not a readable regular file.
QString ReadIniKey(const QString& file, const QString& section, const QString& key);

// Sets each key's value in place, or appends the key to its section (and the section to the
// file) when missing; every other line is kept byte for byte. All keys land in one
// replacement of the file (WriteFileBytes), so it is wholly old or wholly new, also when the
// disk is full or the program is killed midway. Nothing is written, and false returned with
// the reason in why, when a value holds a line break or a character GBK cannot hold, when the
// path is a link or not a regular file, when the file is not GBK text, when the file would
// grow beyond kMaxIniFileBytes, or when it cannot be written; a folder that allows no new
// file is one where it cannot, since the file could only be written in place there.
bool WriteIniKeys(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& keys, QString* why = nullptr);
// Writes a new file holding the section with these keys, only where nothing stands at the
// path (CreateFileBytes): what appeared there meanwhile is left alone.
CreateOutcome CreateIniFile(const QString& file, const QString& section,
                            const QList<std::pair<QString, QString>>& keys, QString* why = nullptr);
bool WriteIniKey(const QString& file, const QString& section, const QString& key,
                 const QString& value, QString* why = nullptr);

} // namespace platform
