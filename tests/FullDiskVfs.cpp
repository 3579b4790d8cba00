/*
 * Wraps SQLite's default file system so that the files it opens can run out of room. Each file
 * handle SQLite allocates holds a File followed by the real file's own storage. Opening goes to
 * the real file system, and every file method forwards to the real file except write. The write
 * method works out how far a write would lengthen the file and refuses it with SQLITE_FULL once
 * the shared byte budget would be exceeded. The budget and the byte count are process-wide
 * atomics, so every open file draws on the same budget.
 */
#include "FullDiskVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace {

// -1 means no limit.
std::atomic<qint64> budget{-1};
// Growth charged since the last setBudget.
std::atomic<qint64> bytesWritten{0};
// The default file system found at construction; every forwarded call goes to it.
sqlite3_vfs* realVfs = nullptr;

// Our file, with the real file of the default file system right behind it.
struct File
{
    // Must stay the first member, so a sqlite3_file pointer can be cast to File.
    sqlite3_file base;
    // Points just past this File, inside the block that szOsFile sized for both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* ours(sqlite3_file* file)
{
    return reinterpret_cast<File*>(file);
}

const sqlite3_io_methods* realMethods(sqlite3_file* file)
{
    return ours(file)->real()->pMethods;
}

// Like a disk, only writes that make a file longer take room; overwriting what a file holds
// (a rollback putting pages back) never fails for want of it.
int fileWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    sqlite3_int64 size = 0;
    if (const int rc = realMethods(file)->xFileSize(ours(file)->real(), &size); rc != SQLITE_OK)
        return rc;
    // With a file of 8192 bytes, a 4096-byte write at offset 4096 grows it by 0, at 8192 by 4096,
    // and at 6144 by 2048.
    const qint64 growth = std::max<qint64>(0, offset + amount - size);
    const qint64 limit = budget.load();
    // The check comes before the charge, so a refused write spends no budget; with a budget of 0
    // any lengthening write fails.
    if (limit >= 0 && bytesWritten.load() + growth > limit)
        return SQLITE_FULL;
    // Charged before the real write, so the growth counts even if the real write then fails.
    bytesWritten += growth;
    return realMethods(file)->xWrite(ours(file)->real(), data, amount, offset);
}

// This method and those below pass the call unchanged to the real file.
int fileClose(sqlite3_file* file)
{
    return realMethods(file)->xClose(ours(file)->real());
}
int fileRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    return realMethods(file)->xRead(ours(file)->real(), data, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    return realMethods(file)->xTruncate(ours(file)->real(), size);
}
int fileSync(sqlite3_file* file, int flags)
{
    return realMethods(file)->xSync(ours(file)->real(), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realMethods(file)->xFileSize(ours(file)->real(), size);
}
int fileLock(sqlite3_file* file, int level)
{
    return realMethods(file)->xLock(ours(file)->real(), level);
}
int fileUnlock(sqlite3_file* file, int level)
{
    return realMethods(file)->xUnlock(ours(file)->real(), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* out)
{
    return realMethods(file)->xCheckReservedLock(ours(file)->real(), out);
}
int fileControl(sqlite3_file* file, int op, void* arg)
{
    return realMethods(file)->xFileControl(ours(file)->real(), op, arg);
}
int fileSectorSize(sqlite3_file* file)
{
    return realMethods(file)->xSectorSize(ours(file)->real());
}
int fileDeviceCharacteristics(sqlite3_file* file)
{
    return realMethods(file)->xDeviceCharacteristics(ours(file)->real());
}

// Version 1: no shared memory and no memory mapping, so the connection keeps to the rollback
// journal and every write goes through fileWrite.
const sqlite3_io_methods kMethods = {
    1,           fileClose,    fileRead,         fileWrite,
    fileTruncate, fileSync,    fileSize,         fileLock,
    fileUnlock,  fileCheckReservedLock, fileControl, fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,     nullptr,      nullptr,          nullptr,
    nullptr,     nullptr,
};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    File* f = ours(file);
    // Cleared first so that a failed open leaves no methods for SQLite to call on this handle.
    f->base.pMethods = nullptr;
    const int rc = realVfs->xOpen(realVfs, name, f->real(), flags, outFlags);
    // Ours are installed only when the real file set its own, since every forwarding method calls
    // through them.
    if (rc == SQLITE_OK && f->real()->pMethods)
        f->base.pMethods = &kMethods;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return realVfs->xDelete(realVfs, name, syncDir);
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return realVfs->xAccess(realVfs, name, flags, out);
}
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs->xFullPathname(realVfs, name, size, out);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out)
{
    return realVfs->xRandomness(realVfs, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds)
{
    return realVfs->xSleep(realVfs, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* out)
{
    return realVfs->xCurrentTime(realVfs, out);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* out)
{
    // The real file system may lack this method; 0 is returned then.
    return realVfs->xGetLastError ? realVfs->xGetLastError(realVfs, size, out) : 0;
}

// Static storage, so the pointer handed to sqlite3_vfs_register stays valid while registered.
sqlite3_vfs fullDisk = {};

} // namespace

FullDiskVfs::FullDiskVfs()
{
    // A null name asks SQLite for the current default file system.
    realVfs = sqlite3_vfs_find(nullptr);
    fullDisk.iVersion = 1;
    // Room for the wrapper and, right after it, the real file that real() points to.
    fullDisk.szOsFile = static_cast<int>(sizeof(File)) + realVfs->szOsFile;
    fullDisk.mxPathname = realVfs->mxPathname;
    fullDisk.zName = "velomark-full-disk";
    fullDisk.xOpen = vfsOpen;
    fullDisk.xDelete = vfsDelete;
    fullDisk.xAccess = vfsAccess;
    fullDisk.xFullPathname = vfsFullPathname;
    fullDisk.xRandomness = vfsRandomness;
    fullDisk.xSleep = vfsSleep;
    fullDisk.xCurrentTime = vfsCurrentTime;
    fullDisk.xGetLastError = vfsGetLastError;
    // Starts with no limit and a zero count.
    setBudget(-1);
    // The second argument 1 makes this the default for connections opened from now on.
    sqlite3_vfs_register(&fullDisk, 1);
}

FullDiskVfs::~FullDiskVfs()
{
    sqlite3_vfs_unregister(&fullDisk);
    // Registering again with 1 makes the saved file system the default once more.
    sqlite3_vfs_register(realVfs, 1);
}

void FullDiskVfs::setBudget(qint64 bytes)
{
    // The count is zeroed together with each new budget, so the budget applies from this call on.
    bytesWritten = 0;
    budget = bytes;
}

qint64 FullDiskVfs::written() const
{
    return bytesWritten.load();
}
