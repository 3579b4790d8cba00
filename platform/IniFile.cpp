#include "IniFile.h"

#include "GbkText.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace platform {
namespace {

QStringList readLines(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QString text = gbk::toUnicode(in.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return {};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the line is "key=..." for this key; the value is what follows the first "=".
bool isKeyLine(const QString& line, const QString& key, QString* value = nullptr)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || !sameName(line.left(eq).trimmed(), key.trimmed()))
        return false;
    if (value)
        *value = line.mid(eq + 1);
    return true;
}

} // namespace

QString ReadIniKey(const QString& file, const QString& section, const QString& key)
{
    bool inSection = false;
    for (const QString& line : readLines(file)) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        QString value;
        if (inSection && isKeyLine(line, key, &value))
            return value;
    }
    return {};
}

bool WriteIniKey(const QString& file, const QString& section, const QString& key,
                 const QString& value)
{
    QStringList lines = readLines(file);
    const QString keyLine = key + u'=' + value;

    qsizetype sectionStart = -1; // index of the section's header line
    qsizetype sectionEnd = -1;   // index after its last non-blank line
    bool written = false;
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section))
                sectionStart = sectionEnd = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (isKeyLine(lines[i], key)) {
            lines[i] = keyLine;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            sectionEnd = i + 1;
        }
    }
    if (!written) {
        if (sectionStart >= 0) {
            lines.insert(sectionEnd, keyLine);
        } else {
            lines << u'[' + section + u']' << keyLine;
        }
    }

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(gbk::fromUnicode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return out.commit();
}

} // namespace platform
