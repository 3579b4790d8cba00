#pragma once

#include <QPoint>
#include <QString>

namespace exam {

// Draws the question at the current row of the shared record set on the main window: its
// text, answers, answer buttons, picture and inline symbol. Empties CurrentCorrectAnswer.
// With no current row it draws nothing.
void ShowQuestion();

// Where the inline symbol goes for a question text (CR LF already removed): just after the
// words 板上的, counting the text as lines of 82 GBK bytes of 7.8 pixels each. labelTop is
// the top of the question label.
QPoint inlineSymbolPosition(const QString& questionText, int labelTop);

} // namespace exam
