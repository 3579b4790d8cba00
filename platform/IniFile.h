#pragma once

#include <QString>

// Settings files in the Windows INI layout: "[section]" lines followed by "key=value" lines,
// stored in GBK with CR LF line ends, so a file written by the program's Windows ancestors
// reads the same. One key of one section is read or written at a time.
namespace platform {

// The value after "=" exactly as stored (blanks kept); the empty text when the file, the
// section or the key is missing.
QString ReadIniKey(const QString& file, const QString& section, const QString& key);

// Replaces the key's value in place, or appends the key to its section (and the section to
// the file) when missing. Every other line is kept. The file is replaced atomically, so a
// crash never leaves it half written. Returns false when the file cannot be written.
bool WriteIniKey(const QString& file, const QString& section, const QString& key,
                 const QString& value);

} // namespace platform
