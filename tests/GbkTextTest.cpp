/*
 * Checks the GBK byte-text helpers. Lengths count bytes, two per Chinese character and one per
 * ASCII character. Positions are 1-based byte offsets, and out-of-range arguments are clamped or
 * give an empty result. The conversions between numbers and text are checked too. g encodes each
 * literal to GBK bytes, so expected values are written as plain text.
 */
#include "platform/GbkText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace platform::gbk;

namespace {

QByteArray g(const char16_t* text)
{
    return fromUnicode(QString::fromUtf16(text));
}

struct ByteCase
{
    const char* name;
    std::function<QByteArray()> actual;
    QByteArray expected;
};

} // namespace

TEST(GbkText, ChineseCountsTwoBytesAndAsciiOne)
{
    // C1, C2, C3 and C4 give 8 bytes, the three 、 give 6 and the three blanks give 3, so 17 in
    // all.
    EXPECT_EQ(TextLength(g(u"C1、 C2 、C3 、C4")), 17);
    // Five characters give 10 bytes, the two quotes give 4 and four blanks give 4, so 18 in all.
    EXPECT_EQ(TextLength(g(u"仪表板上的“    ”")), 18);
    EXPECT_EQ(toUnicode(g(u"驾驶证 A1")), QStringLiteral("驾驶证 A1"));
    EXPECT_TRUE(canEncode(QStringLiteral("“正确”、（错误）")));
    EXPECT_FALSE(canEncode(QStringLiteral("✓")));
}

TEST(GbkText, PartsStayInsideTheText)
{
    const QByteArray text = g(u"仪表板上的灯");
    // Six characters make 12 bytes. MidText(5, 6) takes bytes 5 to 10, that is 板上的. A start of 11
    // with length 10 is cut at the end, leaving 灯. A start of 0, a start past the end, or a
    // negative length gives nothing.
    const ByteCase cases[] = {
        {"left 4", [&] { return LeftText(text, 4); }, g(u"仪表")},
        {"left beyond", [&] { return LeftText(text, 99); }, text},
        {"left negative", [&] { return LeftText(text, -3); }, QByteArray()},
        {"right 2", [&] { return RightText(text, 2); }, g(u"灯")},
        {"right beyond", [&] { return RightText(text, 50); }, text},
        {"mid", [&] { return MidText(text, 5, 6); }, g(u"板上的")},
        {"mid past end", [&] { return MidText(text, 11, 10); }, g(u"灯")},
        {"mid start 0", [&] { return MidText(text, 0, 2); }, QByteArray()},
        {"mid start beyond", [&] { return MidText(text, 40, 2); }, QByteArray()},
        {"replace CR LF", [] { return ReplaceText("a\r\nb\rc\n\r\n", "\r\n", ""); }, "ab\rc\n"},
        {"replace empty part", [] { return ReplaceText("abc", "", "x"); }, "abc"},
        {"strip blanks", [] { return StripBlanks(" \t选择 "); }, "选择"},
        {"strip inner kept", [] { return StripBlanks(" a b "); }, "a b"},
    };
    for (const ByteCase& c : cases)
        EXPECT_EQ(c.actual(), c.expected) << c.name;
}

TEST(GbkText, FindGivesOneBasedBytePositions)
{
    const QByteArray text = g(u"驾驶中发现仪表板上的“    ”灯，仪表板上的");
    // 驾驶中发现仪表 fills bytes 1 to 14, so the first 板 starts at byte 15.
    EXPECT_EQ(FindText(text, g(u"板上的")), 15);
    EXPECT_EQ(FindTextFromEnd(text, g(u"板上的")), 15 + 6 + 2 + 4 + 2 + 2 + 2 + 4);
    EXPECT_EQ(FindText(text, g(u"没有")), -1);
    // An empty text gives -1 rather than a position.
    EXPECT_EQ(FindTextFromEnd("", "x"), -1);
}

TEST(GbkText, NumbersAndText)
{
    EXPECT_EQ(NumberToText(qint64{100}), QStringLiteral("100"));
    // 2/3 rounds to 0.67, and 0.67 × 100 prints as 67 with no decimals.
    EXPECT_EQ(NumberToText(RoundToDecimals(2.0 / 3.0, 2) * 100), QStringLiteral("67"));
    EXPECT_EQ(NumberToText(RoundToDecimals(1.0 / 7.0, 2) * 100), QStringLiteral("14"));
    EXPECT_EQ(NumberToText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(TextToInteger(QStringLiteral("45")), 45);
    // The leading blank is skipped and reading stops at x.
    EXPECT_EQ(TextToInteger(QStringLiteral(" -7x")), -7);
    EXPECT_EQ(TextToInteger(QString()), 0);
    EXPECT_EQ(IntegerDivide(99, 25), 3);
    // Dividing by zero gives 0 instead of failing.
    EXPECT_EQ(IntegerDivide(5, 0), 0);
    qint32 v = 0;
    EXPECT_TRUE(IsDecimalInteger(QStringLiteral("950"), &v));
    EXPECT_EQ(v, 950);
    // Any character other than a digit makes the text fail.
    EXPECT_FALSE(IsDecimalInteger(QStringLiteral("1 OR 1=1")));
}
