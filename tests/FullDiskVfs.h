#pragma once

#include <QtGlobal>

// A file system for SQLite that runs out of room, as a full disk does, without mounting
// anything: while it is installed, every database file opened goes through it to the
// default one, and once the budget of bytes is spent every further write that makes a file
// longer fails with SQLITE_FULL. Install it before the connection under test is opened.
class FullDiskVfs
{
public:
    FullDiskVfs();  // installs itself as the default, with no budget
    ~FullDiskVfs(); // puts the previous default back
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // Files may grow by `bytes` in all from now on; -1 lifts the limit. Resets the count of
    // bytes written.
    void setBudget(qint64 bytes);
    qint64 written() const; // by how much the files grew since the budget was set
};
