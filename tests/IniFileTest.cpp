/*
 * Checks the reading and writing of keys in a GBK settings file with CR LF line ends. A read finds
 * a key only in its own section and gives empty text when the key, the value or the file is
 * missing. A write changes only its own line, adds a new key at the end of its section and a new
 * section at the end of the file, and keeps comments, blank lines and other sections.
 */
#include "TestFolder.h"

#include "platform/Files.h"
#include "platform/GbkText.h"
#include "platform/IniFile.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::ReadIniKey;
using platform::WriteIniKey;

namespace {
QString s(const char16_t* text)
{
    return QString::fromUtf16(text);
}
} // namespace

TEST(IniFile, ReadsAGbkFileWithCrLfLineEnds)
{
    TestFolder folder;
    const QString file = folder.path(QStringLiteral("设置.ini"));
    // GBK bytes with CR LF ends, sections and blanks as a hand-edited file may have them.
    platform::WriteFileBytes(file, platform::gbk::fromUnicode(s(
        u"[其他]\r\n报考车型=X\r\n[考试设置]\r\n报考车型=A2、B2\r\n最后测试学员=张 三\r\n"
        u"显示即时得分=真 \r\n即时显示答案对错=\r\n")));
    // The same key in the earlier [其他] section is ignored.
    EXPECT_EQ(ReadIniKey(file, s(u"考试设置"), s(u"报考车型")), s(u"A2、B2"));
    EXPECT_EQ(ReadIniKey(file, s(u"考试设置"), s(u"最后测试学员")), s(u"张 三"));
    // A trailing blank in the value is kept.
    EXPECT_EQ(ReadIniKey(file, s(u"考试设置"), s(u"显示即时得分")), s(u"真 "));
    EXPECT_EQ(ReadIniKey(file, s(u"考试设置"), s(u"即时显示答案对错")), QString());
    EXPECT_EQ(ReadIniKey(file, s(u"考试设置"), s(u"没有的键")), QString());
    EXPECT_EQ(ReadIniKey(folder.path(QStringLiteral("无此文件.ini")), s(u"考试设置"), s(u"报考车型")),
              QString());
}

TEST(IniFile, WritesReplaceInPlaceAndKeepEverythingElse)
{
    TestFolder folder;
    const QString file = folder.path(QStringLiteral("设置.ini"));
    platform::WriteFileBytes(file, platform::gbk::fromUnicode(s(
        u"; 注释\r\n[考试设置]\r\n报考车型=M\r\n\r\n[其他]\r\n键=值\r\n")));

    ASSERT_TRUE(WriteIniKey(file, s(u"考试设置"), s(u"报考车型"), s(u"C1、 C2 、C3 、C4")));
    // The new key goes after the last key of its section, before the blank line that ends it.
    ASSERT_TRUE(WriteIniKey(file, s(u"考试设置"), s(u"最后测试学员"), s(u"李四")));
    // A section not yet in the file is added at its end.
    ASSERT_TRUE(WriteIniKey(file, s(u"新节"), s(u"甲"), s(u"乙")));

    EXPECT_EQ(platform::gbk::toUnicode(platform::ReadFileBytes(file)),
              s(u"; 注释\r\n[考试设置]\r\n报考车型=C1、 C2 、C3 、C4\r\n最后测试学员=李四\r\n\r\n"
                u"[其他]\r\n键=值\r\n[新节]\r\n甲=乙\r\n"));
    // Only the finished file is left behind: no temporary file stays in the folder.
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files).size(), 1);
}

TEST(IniFile, AWriteCreatesAMissingFile)
{
    TestFolder folder;
    const QString file = folder.path(QStringLiteral("新.ini"));
    ASSERT_TRUE(WriteIniKey(file, s(u"考试设置"), s(u"显示即时得分"), s(u"假")));
    EXPECT_EQ(platform::ReadFileBytes(file), platform::gbk::fromUnicode(s(u"[考试设置]\r\n显示即时得分=假\r\n")));
    // A path whose folder does not exist makes the write report failure.
    EXPECT_FALSE(WriteIniKey(folder.path(QStringLiteral("无此目录/设置.ini")), s(u"a"), s(u"b"), s(u"c")));
}
