#pragma once

#include <QByteArray>
#include <QString>

// Text as the question bank and the settings file count it: GBK (code page 936) bytes.
// A Chinese character is two bytes, an ASCII character one. Positions are 1-based byte
// positions; no operation reads or writes outside the text, whatever numbers it is given.
namespace platform::gbk {

QByteArray fromUnicode(const QString& text);
QString toUnicode(const QByteArray& bytes);
// Whether every character of the text has a GBK encoding.
bool canEncode(const QString& text);
// The first character of the text that GBK cannot hold, or a null string when there is none.
QString firstUnencodable(const QString& text);
// Whether the bytes are GBK text throughout (no invalid or cut-off byte sequence).
bool decodes(const QByteArray& bytes);

qsizetype TextLength(const QByteArray& text);
QByteArray LeftText(const QByteArray& text, qsizetype n);
QByteArray RightText(const QByteArray& text, qsizetype n);
QByteArray MidText(const QByteArray& text, qsizetype start, qsizetype n);
// 1-based position of the first / last occurrence of part, or -1 when there is none.
qsizetype FindText(const QByteArray& text, const QByteArray& part);
qsizetype FindTextFromEnd(const QByteArray& text, const QByteArray& part);
QByteArray ReplaceText(const QByteArray& text, const QByteArray& part, const QByteArray& replacement);
// Removes the leading and trailing blanks (spaces and tabs).
QByteArray StripBlanks(const QByteArray& text);

} // namespace platform::gbk

namespace platform {

// Plain decimal digits for an integer; a double that is whole (to 1e-9) is written as that
// whole number, so 0.67 * 100 reads "67"; any other double is written with up to 15
// significant digits.
QString NumberToText(qint64 number);
QString NumberToText(double number);
// The integer a decimal text holds: optional blanks and sign, then digits; reading stops at
// the first other character, so "12ab" is 12 and "" is 0.
qint32 TextToInteger(const QString& text);
// Strict form: the whole text must be a decimal integer (blanks around it allowed).
bool IsDecimalInteger(const QString& text, qint32* value = nullptr);
qint32 IntegerDivide(qint32 a, qint32 b);
double RoundToDecimals(double x, int decimals);

} // namespace platform
