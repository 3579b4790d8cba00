/*
 * Converts between Qt's Unicode text and GBK bytes through iconv, with one descriptor per
 * direction and thread. It also supplies byte-position text functions and number-text helpers.
 * convert() is the single conversion path: fromUnicode and toUnicode keep its partial output and
 * ignore its flag, while canEncode and decodes use only the flag. The text functions work on raw
 * bytes without decoding, clamping each count to the text's size.
 */
#include "GbkText.h"

#include <iconv.h>

#include <cerrno>
#include <cmath>
#include <limits>

namespace platform::gbk {
namespace {

// A conversion descriptor opened once per direction and thread (opening one looks up the
// character set modules, which costs more than most conversions; one descriptor must not be
// used by two threads at once).
class Converter
{
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    // iconv_open returns (iconv_t)-1 when it cannot convert between the two sets; every conversion
    // through such a converter fails.
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

Converter& toGbk()
{
    static thread_local Converter converter("GBK", "UTF-8");
    return converter;
}

Converter& fromGbk()
{
    static thread_local Converter converter("UTF-8", "GBK");
    return converter;
}

// One conversion through iconv; returns false when a character cannot be converted.
bool convert(Converter& converter, const QByteArray& in, QByteArray* out)
{
    if (!converter.valid())
        return false;
    iconv_t cd = converter.get();
    // Clears any shift state a previous conversion on this thread's descriptor left behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    // A first guess at the output size. Empty input leaves a buffer of 8, which the final resize
    // cuts to 0.
    QByteArray result(in.size() * 2 + 8, Qt::Uninitialized);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = result.data();
    size_t dstLeft = static_cast<size_t>(result.size());
    bool ok = true;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG) {
            // resize may move the data, so the write position is kept as an offset and rebuilt.
            const qsizetype used = dst - result.data();
            result.resize(result.size() * 2);
            dst = result.data() + used;
            dstLeft = static_cast<size_t>(result.size() - used);
            continue;
        }
        // The output keeps everything around the bad byte, so callers that ignore the flag still
        // get text.
        ok = false; // EILSEQ or EINVAL: skip the offending byte and go on
        ++src;
        --srcLeft;
    }
    result.resize(dst - result.data());
    *out = result;
    return ok;
}

qsizetype clampCount(qsizetype n, qsizetype size)
{
    // Examples: n = -3 gives 0, and n = 10 on a 4-byte text gives 4.
    return n < 0 ? 0 : (n > size ? size : n);
}

} // namespace

QByteArray fromUnicode(const QString& text)
{
    QByteArray out;
    convert(toGbk(), text.toUtf8(), &out);
    return out;
}

QString toUnicode(const QByteArray& bytes)
{
    QByteArray out;
    convert(fromGbk(), bytes, &out);
    return QString::fromUtf8(out);
}

namespace {

// A surrogate that is not half of a pair stands for no character; UTF-8 would turn it into a
// replacement character, and GBK would store that as "?".
bool hasLoneSurrogate(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

} // namespace

bool canEncode(const QString& text)
{
    if (hasLoneSurrogate(text))
        return false;
    QByteArray out;
    return convert(toGbk(), text.toUtf8(), &out);
}

QString firstUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!canEncode(character))
            return character;
        i += length - 1;
    }
    return {};
}

bool decodes(const QByteArray& bytes)
{
    QByteArray out;
    return convert(fromGbk(), bytes, &out);
}

qsizetype TextLength(const QByteArray& text)
{
    // A count of bytes, so "a中" in GBK is 3.
    return text.size();
}

QByteArray LeftText(const QByteArray& text, qsizetype n)
{
    return text.left(clampCount(n, text.size()));
}

QByteArray RightText(const QByteArray& text, qsizetype n)
{
    return text.right(clampCount(n, text.size()));
}

QByteArray MidText(const QByteArray& text, qsizetype start, qsizetype n)
{
    if (start < 1 || start > text.size() || n <= 0)
        return {};
    // "abcdef" with start 3 and n 10 becomes mid(2, 4), which is "cdef"; a start of 0 or past the
    // end gives empty.
    return text.mid(start - 1, clampCount(n, text.size() - (start - 1)));
}

qsizetype FindText(const QByteArray& text, const QByteArray& part)
{
    const qsizetype at = text.indexOf(part);
    // Turns Qt's 0-based index into a 1-based one: "c" in "abc" is 3.
    return at < 0 ? -1 : at + 1;
}

qsizetype FindTextFromEnd(const QByteArray& text, const QByteArray& part)
{
    const qsizetype at = text.lastIndexOf(part);
    return at < 0 ? -1 : at + 1;
}

QByteArray ReplaceText(const QByteArray& text, const QByteArray& part, const QByteArray& replacement)
{
    // An empty part leaves the text as it is.
    if (part.isEmpty())
        return text;
    QByteArray result = text;
    return result.replace(part, replacement);
}

QByteArray StripBlanks(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace platform::gbk

namespace platform {

QString NumberToText(qint64 number)
{
    return QString::number(number);
}

QString NumberToText(double number)
{
    const double whole = std::round(number);
    // Below 9.0e15 every whole double is exact and fits in qint64; infinities and NaN take the 'g'
    // form.
    if (std::isfinite(number) && std::fabs(number - whole) < 1e-9
        && std::fabs(whole) < 9.0e15)
        return QString::number(static_cast<qint64>(whole));
    return QString::number(number, 'g', 15);
}

qint32 TextToInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // Overflow saturates: "-99999999999" gives the qint32 minimum and "99999999999" the
        // maximum.
        if (value > std::numeric_limits<qint32>::max())
            return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    }
    return static_cast<qint32>(negative ? -value : value);
}

bool IsDecimalInteger(const QString& text, qint32* value)
{
    bool ok = false;
    // toInt fails on any trailing character or on a value outside int, unlike TextToInteger.
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok && value)
        *value = v;
    return ok;
}

qint32 IntegerDivide(qint32 a, qint32 b)
{
    // Division by zero gives 0.
    return b == 0 ? 0 : a / b;
}

double RoundToDecimals(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Example: 1.25 with 1 decimal scales to 12.5, rounds away from zero to 13, and gives 1.3.
    return std::round(x * scale) / scale;
}

} // namespace platform
