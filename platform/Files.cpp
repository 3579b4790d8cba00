#include "Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

bool failWith(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

// What a failed file operation's error number means, in the user's words.
QString reasonFor(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EFBIG:
        return QStringLiteral("文件超出了系统允许的大小");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入的权限");
    case EROFS:
        return QStringLiteral("磁盘是只读的");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// Removes the temporary file of a write that failed with the error, and says why.
bool dropTemporary(const QByteArray& temporary, int error, QString* why)
{
    ::unlink(temporary.constData());
    return failWith(why, reasonFor(error));
}

// A new file beside path holding the bytes, written whole and synced to the disk, at a name
// no other file has. On failure nothing of it remains.
bool writeBeside(const QByteArray& path, const QByteArray& bytes, QByteArray* temporary,
                 QString* why)
{
    const qsizetype slash = path.lastIndexOf('/');
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        *temporary = path.left(slash + 1) + '.' + path.mid(slash + 1) + '.'
                     + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failWith(why, QStringLiteral("它所在的文件夹里不能新建文件：%1").arg(reasonFor(errno)));
    }
    if (fd < 0)
        return failWith(why, reasonFor(EEXIST));
    const auto fail = [&](int error) {
        ::close(fd);
        return dropTemporary(*temporary, error, why);
    };
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC);
        done += n;
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0)
        return dropTemporary(*temporary, errno, why);
    return true;
}

} // namespace

bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* why)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    if (!writeBeside(target, bytes, &temporary, why))
        return false;
    // The file replaced keeps who may read and write it.
    struct stat old;
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)
        && ::chmod(temporary.constData(), old.st_mode & 07777) != 0)
        return dropTemporary(temporary, errno, why);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return dropTemporary(temporary, errno, why);
    return true;
}

CreateOutcome CreateFileBytes(const QString& path, const QByteArray& bytes, QString* why)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    if (!writeBeside(target, bytes, &temporary, why))
        return CreateOutcome::Failed;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return CreateOutcome::Created;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) // a file system without that rename: a hard link never replaces either
        error = ::link(temporary.constData(), target.constData()) == 0 ? 0 : errno;
    ::unlink(temporary.constData()); // after a link the file stays under its own name
    if (error == 0)
        return CreateOutcome::Created;
    if (error == EEXIST)
        return CreateOutcome::AlreadyThere;
    failWith(why, reasonFor(error));
    return CreateOutcome::Failed;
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
    // What the file holds and one byte more, to notice a file that grew since it was looked at.
    QByteArray read = in.read(info.size() + 1);
    while (read.size() > info.size() && read.size() <= maxBytes && in.error() == QFileDevice::NoError) {
        const QByteArray more = in.read(std::min<qint64>(64 * 1024, maxBytes + 1 - read.size()));
        if (more.isEmpty())
            break;
        read += more;
    }
    if (in.error() != QFileDevice::NoError)
        return fail(in.errorString());
    if (read.size() > maxBytes)
        return fail(QStringLiteral("文件太大（最多%1字节）").arg(maxBytes));
    *bytes = std::move(read);
    return true;
}

} // namespace platform
