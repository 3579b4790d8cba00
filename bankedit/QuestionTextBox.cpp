#include "QuestionTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace bankedit {
namespace {

// Every text that starts a new paragraph when inserted into a text document, longest first
// so that CR LF is one break. A paragraph's user state is the index here of the break that
// ends it. The mark goes with the end of the paragraph: when a break is deleted, the joined
// paragraph keeps the mark of the later one, which ends it. A paragraph the box did not mark
// (-1) ends with a CR LF, the program's own line break.
const std::array<QString, 6> kBreaks = {
    QStringLiteral("\r\n"), QStringLiteral("\n"),   QStringLiteral("\r"),
    QString(QChar(0x2029)), QString(QChar(0xFDD0)), QString(QChar(0xFDD1)),
};

QString breakAfter(const QTextBlock& block)
{
    const int state = block.userState();
    return state >= 0 && state < int(kBreaks.size()) ? kBreaks[state] : kBreaks[0];
}

// The break that starts at `at`, as an index into kBreaks, or -1.
int breakAt(const QString& text, qsizetype at)
{
    for (int i = 0; i < int(kBreaks.size()); ++i)
        if (QStringView(text).mid(at).startsWith(kBreaks[i]))
            return i;
    return -1;
}

// Inserts the text at the cursor, a paragraph for each break, each paragraph it ends marked
// with that break. The last paragraph, which ends where the cursor's paragraph ended, takes
// over that paragraph's mark.
void insertWithBreaks(QTextCursor& cursor, const QString& text)
{
    cursor.removeSelectedText();
    const int endingBreak = cursor.block().userState();
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int kind = breakAt(text, at);
        if (kind < 0) {
            ++at;
            continue;
        }
        cursor.insertText(text.mid(start, at - start));
        cursor.insertBlock();
        cursor.block().previous().setUserState(kind);
        at += kBreaks[kind].size();
        start = at;
    }
    cursor.insertText(text.mid(start));
    cursor.block().setUserState(endingBreak);
}

} // namespace

QuestionTextBox::QuestionTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString QuestionTextBox::text() const
{
    QString text;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid())
            text += breakAfter(block);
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
