#include "PastedQuestion.h"

#include "QuestionBankEditorWindow.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace bankedit {
namespace {

// The answer at the end of a pasted text, the `length` characters before any blanks (pasted
// spaces, now "_", and line breaks) that follow it, with full-width letters made half-width
// capitals, as the quiz compares answers.
QString answerAtEnd(const QString& text, qsizetype length)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u'_' || text[end - 1].isSpace()))
        --end;
    QString answer = text.mid(std::max<qsizetype>(0, end - length), std::min(end, length));
    for (QChar& c : answer) {
        const char16_t u = c.unicode();
        if (u >= 0xFF21 && u <= 0xFF3A) // Ａ–Ｚ
            c = QChar(u - 0xFF21 + u'A');
        else if (u >= 0xFF41 && u <= 0xFF5A) // ａ–ｚ
            c = QChar(u - 0xFF41 + u'A');
    }
    return answer;
}

// Cut by characters, not GBK bytes: the same cuts for any pasted question, and a marker can
// never be matched inside a Chinese character.
std::optional<SplitQuestion> splitChoice(const QString& text)
{
    const qsizetype a = text.indexOf(u"A.");
    const qsizetype b = text.indexOf(u"B.");
    const qsizetype c = text.indexOf(u"C.");
    const qsizetype firstD = text.indexOf(u"D.");
    const qsizetype lastD = text.lastIndexOf(u"D.");
    if (a < 0 || b < a || c < b || firstD < c)
        return std::nullopt;
    const auto withoutUnderscores = [](QString option) { return option.remove(u'_'); };
    QString d = withoutUnderscores(text.mid(lastD));
    const qsizetype marker = d.indexOf(u"答案");
    if (marker < 0)
        return std::nullopt;
    SplitQuestion split;
    split.answer = answerAtEnd(d, 1);
    split.options = std::array<QString, 4>{
        withoutUnderscores(text.mid(a, b - a)), withoutUnderscores(text.mid(b, c - b)),
        withoutUnderscores(text.mid(c, firstD - c)), d.left(marker)};
    split.question = text.left(a);
    return split;
}

std::optional<SplitQuestion> splitTrueFalse(const QString& text)
{
    const qsizetype marker = text.indexOf(u"答案");
    if (marker < 0)
        return std::nullopt;
    SplitQuestion split;
    split.answer = answerAtEnd(text, 2);
    split.question = text.left(marker);
    return split;
}

} // namespace

SplitQuestion splitPastedQuestion(const QString& pasted, const QString& type)
{
    QString text = pasted;
    text.replace(u' ', u'_');
    text.remove(QStringLiteral("\r\n"));
    text.remove(QChar(0x3000)); // the ideographic space
    std::optional<SplitQuestion> split;
    if (type == QStringLiteral("选择"))
        split = splitChoice(text);
    else if (type == QStringLiteral("判断"))
        split = splitTrueFalse(text);
    return split.value_or(SplitQuestion{text, std::nullopt, std::nullopt});
}

void SplitPastedQuestion(QuestionBankEditorWindow& editor)
{
    const SplitQuestion split = splitPastedQuestion(
        editor.questionText(), QuestionBankEditorWindow::comboText(editor.typeBox));
    if (split.options)
        for (int i = 0; i < 4; ++i)
            editor.answerEdits[i]->setText((*split.options)[i]);
    if (split.answer)
        QuestionBankEditorWindow::setComboText(editor.correctAnswerBox, *split.answer);
    editor.setQuestionText(split.question);
}

} // namespace bankedit
