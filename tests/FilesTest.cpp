#include "TestFolder.h"

#include "platform/Files.h"

#include <QDir>

#include <gtest/gtest.h>

// A small file read with a large limit takes memory for what it holds: a picture keeps its
// bytes as long as it is shown.
TEST(Files, AReadTakesMemoryForTheFileNotForTheLimit)
{
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("small.jpg"));
    const QByteArray content(100, 'x');
    ASSERT_TRUE(platform::WriteFileBytes(path, content));
    QByteArray bytes;
    ASSERT_TRUE(platform::ReadRegularFile(path, 64 * 1024 * 1024, &bytes));
    EXPECT_EQ(bytes, content);
    EXPECT_LT(bytes.capacity(), 4096);
}

// A new file never replaces what appeared at its path meanwhile, and leaves nothing beside it.
TEST(Files, CreatingLeavesWhatStandsAtThePath)
{
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("设置.ini"));
    EXPECT_EQ(platform::CreateFileBytes(path, "first"), platform::CreateOutcome::Created);
    EXPECT_EQ(platform::CreateFileBytes(path, "second"), platform::CreateOutcome::AlreadyThere);
    EXPECT_EQ(platform::ReadFileBytes(path), QByteArray("first"));
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("设置.ini")});
}
