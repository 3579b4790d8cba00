#include "Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {
namespace {
QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString programFile(const QString& name)
{
    return ProgramFolder() + u'/' + name;
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool PathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* why)
{
    QSaveFile out(path);
    const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    if (written && out.commit())
        return true;
    if (why)
        *why = out.errorString();
    out.cancelWriting(); // removes the partial temporary file, if any
    return false;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* why)
{
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("文件不存在"));
    if (!info.isFile())
        return fail(QStringLiteral("这不是一个普通文件"));
    if (info.size() > maxBytes)
        return fail(QStringLiteral("文件太大（%1字节，最多%2字节）").arg(info.size()).arg(maxBytes));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    QByteArray read = in.read(maxBytes + 1);
    if (in.error() != QFileDevice::NoError)
        return fail(in.errorString());
    if (read.size() > maxBytes)
        return fail(QStringLiteral("文件太大（最多%1字节）").arg(maxBytes));
    *bytes = std::move(read);
    return true;
}

} // namespace platform
