#pragma once

#include <QPlainTextEdit>

// 问题框: a multi-line box whose text comes back exactly as it was put in. A text document
// turns CR LF, a lone LF and a lone CR alike into a new paragraph; this box notes on each
// paragraph which break ends it, both for a text that is set and for one that is pasted or
// dropped, so a question stored with a lone CR or LF keeps it, and no character is changed
// on its way through the box (as plain-text export would do with a no-break space).
namespace bankedit {

class QuestionTextBox : public QPlainTextEdit
{
    Q_OBJECT
  public:
    explicit QuestionTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

  protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace bankedit
