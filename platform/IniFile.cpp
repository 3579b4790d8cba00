#include "IniFile.h"

#include "Files.h"
#include "GbkText.h"

#include <QFileInfo>
#include <QStringList>

namespace platform {
namespace {

// The file's lines without their line ends, in GBK bytes: lines the program does not change
// are written back exactly as they were read.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QList<QByteArray> readLines(const QString& file)
{
    QByteArray bytes;
    if (!ReadRegularFile(file, kMaxIniFileBytes, &bytes))
        return {};
    return splitLines(bytes);
}

// The section name of a "[name]" line, or a null string for any other line.
QString sectionName(const QByteArray& line)
{
    const QString trimmed = gbk::toUnicode(line).trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return {};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the line is "key=..." for this key; the value is what follows the first "=".
bool isKeyLine(const QByteArray& line, const QString& key, QString* value = nullptr)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || !sameName(gbk::toUnicode(line.left(eq)).trimmed(), key.trimmed()))
        return false;
    if (value)
        *value = gbk::toUnicode(line.mid(eq + 1));
    return true;
}

bool failWith(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

// Sets one key in the lines, as WriteIniKeys describes.
void setKey(QList<QByteArray>& lines, const QString& section, const QString& key,
            const QString& value)
{
    const QByteArray keyLine = gbk::fromUnicode(key + u'=' + value);
    qsizetype sectionStart = -1; // index after the section's header line
    qsizetype sectionEnd = -1;   // index after its last non-blank line
    for (qsizetype i = 0; i < lines.size(); ++i) {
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
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            sectionEnd = i + 1;
    }
    if (sectionStart >= 0)
        lines.insert(sectionEnd, keyLine);
    else
        lines << gbk::fromUnicode(u'[' + section + u']') << keyLine;
}

} // namespace

QString ReadIniKey(const QString& file, const QString& section, const QString& key)
{
    bool inSection = false;
    for (const QByteArray& line : readLines(file)) {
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

namespace {

// Whether the keys can be stored as INI lines: GBK text without line breaks.
bool keysFit(const QString& section, const QList<std::pair<QString, QString>>& keys, QString* why)
{
    for (const auto& [key, value] : keys) {
        const QString text = section + key + value;
        if (const QString bad = gbk::firstUnencodable(text); !bad.isNull())
            return failWith(why, QStringLiteral("“%1”无法以GBK编码保存").arg(bad));
        if (text.contains(u'\n') || text.contains(u'\r'))
            return failWith(why, QStringLiteral("设置值里不能有换行"));
    }
    return true;
}

// The file's bytes with the keys set in its lines; false when they would make a file larger
// than settings files are read.
bool withKeys(QList<QByteArray> lines, const QString& section,
              const QList<std::pair<QString, QString>>& keys, QByteArray* bytes, QString* why)
{
    for (const auto& [key, value] : keys)
        setKey(lines, section, key, value);
    bytes->clear();
    for (const QByteArray& line : std::as_const(lines))
        *bytes += line + "\r\n";
    if (bytes->size() > kMaxIniFileBytes)
        return failWith(why, QStringLiteral("设置文件会超过%1字节，以后就读不出来了").arg(kMaxIniFileBytes));
    return true;
}

} // namespace

bool WriteIniKeys(const QString& file, const QString& section,
                  const QList<std::pair<QString, QString>>& keys, QString* why)
{
    if (!keysFit(section, keys, why))
        return false;
    const QFileInfo info(file);
    if (info.isSymLink())
        return failWith(why, QStringLiteral("它是一个链接"));
    QList<QByteArray> lines;
    if (info.exists()) {
        QByteArray bytes;
        QString reason;
        if (!ReadRegularFile(file, kMaxIniFileBytes, &bytes, &reason))
            return failWith(why, reason);
        if (bytes.startsWith("\xEF\xBB\xBF") || !gbk::decodes(bytes))
            return failWith(why, QStringLiteral("它不是GBK编码的文本，改写会损坏其中的内容"));
        lines = splitLines(bytes);
    }
    QByteArray bytes;
    return withKeys(lines, section, keys, &bytes, why) && WriteFileBytes(file, bytes, why);
}

CreateOutcome CreateIniFile(const QString& file, const QString& section,
                            const QList<std::pair<QString, QString>>& keys, QString* why)
{
    QByteArray bytes;
    if (!keysFit(section, keys, why) || !withKeys({}, section, keys, &bytes, why))
        return CreateOutcome::Failed;
    return CreateFileBytes(file, bytes, why);
}

bool WriteIniKey(const QString& file, const QString& section, const QString& key,
                 const QString& value, QString* why)
{
    return WriteIniKeys(file, section, {{key, value}}, why);
}

} // namespace platform
