#include "QuestionTextBox.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace bankedit {
namespace {

// Every text that starts a new paragraph when inserted into a text document, longest first
// so that CR LF is one break. A paragraph's user state is its break's index here; a
// paragraph the box did not make itself (-1) follows a CR LF, the program's own line break.
const std::array<QString, 6> kBreaks = {
    QStringLiteral("\r\n"), QStringLiteral("\n"),   QStringLiteral("\r"),
    QString(QChar(0x2029)), QString(QChar(0xFDD0)), QString(QChar(0xFDD1)),
};

QString breakBefore(const QTextBlock& block)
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

// Inserts the text at the cursor, a paragraph for each break, each new paragraph marked with
// the break before it. The paragraph the cursor stood in keeps its own mark.
void insertWithBreaks(QTextCursor& cursor, const QString& text)
{
    cursor.removeSelectedText();
    const QTextBlock first = cursor.block();
    const int firstState = first.userState();
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const int kind = breakAt(text, at);
        if (kind < 0) {
            ++at;
            continue;
        }
        cursor.insertText(text.mid(start, at - start));
        cursor.insertBlock();
        cursor.block().setUserState(kind);
        at += kBreaks[kind].size();
        start = at;
    }
    cursor.insertText(text.mid(start));
    cursor.document()->findBlockByNumber(first.blockNumber()).setUserState(firstState);
}

} // namespace

QuestionTextBox::QuestionTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QString QuestionTextBox::text() const
{
    QString text;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != document()->firstBlock())
            text += breakBefore(block);
        text += block.text();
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
