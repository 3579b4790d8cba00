#include "QuestionTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>

namespace bankedit {
namespace {

// Every text that starts a new paragraph when inserted into a text document, longest first
// so that CR LF is one break. The document's separator character in front of a paragraph
// carries, in its character format under kBreakKind, the index here of the break it stands
// for; that format is what QTextBlock::charFormat() reports. The note lives on the separator
// itself, so it goes and comes back with it: deleted, cut, undone or redone, whichever
// paragraphs the document joins or splits around it. A separator without the note (one the
// document made itself) stands for a CR LF, the program's own line break.
const std::array<QString, 6> kBreaks = {
    QStringLiteral("\r\n"), QStringLiteral("\n"),   QStringLiteral("\r"),
    QString(QChar(0x2029)), QString(QChar(0xFDD0)), QString(QChar(0xFDD1)),
};
constexpr int kBreakKind = QTextFormat::UserProperty + 1;

QString breakBefore(const QTextBlock& block)
{
    const int kind = block.charFormat().intProperty(kBreakKind);
    return kind >= 0 && kind < int(kBreaks.size()) ? kBreaks[kind] : kBreaks[0];
}

QTextCharFormat separatorFor(int kind)
{
    QTextCharFormat format;
    format.setProperty(kBreakKind, kind);
    return format;
}

// The break that starts at `at`, as an index into kBreaks, or -1.
int breakAt(const QString& text, qsizetype at)
{
    for (int i = 0; i < int(kBreaks.size()); ++i)
        if (QStringView(text).mid(at).startsWith(kBreaks[i]))
            return i;
    return -1;
}

// Inserts the text at the cursor, a paragraph for each break, each separator noting the
// break it stands for. The text itself gets no note.
void insertWithBreaks(QTextCursor& cursor, const QString& text)
{
    cursor.removeSelectedText();
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int kind = breakAt(text, at);
        if (kind < 0) {
            ++at;
            continue;
        }
        cursor.insertText(text.mid(start, at - start), QTextCharFormat());
        cursor.insertBlock(cursor.blockFormat(), separatorFor(kind));
        at += kBreaks[kind].size();
        start = at;
    }
    cursor.insertText(text.mid(start), QTextCharFormat());
}

} // namespace

QuestionTextBox::QuestionTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString QuestionTextBox::text() const
{
    return textBetween(0, document()->characterCount() - 1);
}

QString QuestionTextBox::textBetween(int from, int to) const
{
    QString text;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int position = block.position();
        // The break in front of a paragraph is the document's separator just before it.
        if (block != document()->firstBlock() && position - 1 >= from)
            text += breakBefore(block);
        const int begin = std::max(from, position) - position;
        const int end = std::min(to, position + block.length() - 1) - position;
        if (end > begin)
            text += block.text().mid(begin, end - begin);
    }
    return text;
}

void QuestionTextBox::setText(const QString& text)
{
    // Like setPlainText: a fresh document with nothing to undo and the cursor at its start.
    QTextDocument* doc = document();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    QTextCursor cursor(doc);
    insertWithBreaks(cursor, text);
    doc->setUndoRedoEnabled(true);
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

QMimeData* QuestionTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void QuestionTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    insertWithBreaks(cursor, source->text());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace bankedit
