#pragma once

#include <QPlainTextEdit>

// 问题框: a multi-line box whose text comes back exactly as it was put in. A text document
// turns CR LF, a lone LF and a lone CR alike into a new paragraph; this box notes on each
// paragraph separator, in its character format, which break it stands for, for a text that
// is set and for one that is pasted or dropped. Being part of the separator, the note goes
// wherever the document's edits and undo take it, and a selection copied, cut or dragged
// carries its breaks as they are. So a question stored with a lone CR or LF keeps it through
// any edit that leaves it, and no character is changed on its way through the box (as
// plain-text export would do with a no-break space). Tab moves on to the next box.
namespace bankedit {

class QuestionTextBox : public QPlainTextEdit
{
    Q_OBJECT
  public:
    explicit QuestionTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // The text between two document positions, each break as it was put in.
    QString textBetween(int from, int to) const;
};

} // namespace bankedit
