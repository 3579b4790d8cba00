#pragma once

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
// replacement of the file, so it is wholly old or wholly new. Where the folder allows no new
// file, the file is written in place. Nothing is written, and false returned with the reason
// in why, when the path is a link or not a regular file, when the file is not GBK text, or
// when the file cannot be written.
bool WriteIniKeys(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& keys, QString* why = nullptr);
bool WriteIniKey(const QString& file, const QString& section, const QString& key,
                 const QString& value, QString* why = nullptr);

} // namespace platform
