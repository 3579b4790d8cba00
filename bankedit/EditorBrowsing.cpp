/*
 * Routines that position the editor's record set and then call LoadQuestionIntoEditor. That call
 * fills the form and sets currentQuestionChosen from whether the cursor stands on a record. 上一题
 * and 下一题 keep 指定 in step through stepOrdinal. 移到: reads 指定 itself, so it leaves the text as
 * typed.
 */
#include "EditorBrowsing.h"

#include "QuestionBankEditorWindow.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace bankedit {
namespace {

void showNoMore()
{
    platform::ShowMessageBox(QStringLiteral("没有了！"), platform::BoxButtons::Ok,
                             platform::BoxIcon::Information);
}

} // namespace

void OpenQuestionEditor(QuestionBankEditorWindow& editor)
{
    // Nothing is loaded into the form here, so currentQuestionChosen is cleared. Until a browse,
    // 修改 and 删除 refuse the first question.
    editor.openWholeBank();
    editor.records.MoveFirst();
    editor.currentQuestionChosen = false;
    editor.ordinalEdit->setText(QStringLiteral("1"));
    QuestionBankEditorWindow::setComboText(editor.chapterBox,
                                           editor.records.ReadTextField(QStringLiteral("章节")));
}

void LoadQuestionIntoEditor(QuestionBankEditorWindow& editor)
{
    platform::RecordSet& rs = editor.records;
    // Reads a text column named by a UTF-16 literal from the current record.
    const auto text = [&rs](const char16_t* column) {
        return rs.ReadTextField(QString::fromUtf16(column));
    };
    editor.numberEdit->setText(
        platform::NumberToText(qint64{rs.ReadIntegerField(QStringLiteral("编号"))}));
    QuestionBankEditorWindow::setComboText(editor.categoryBox, text(u"车型"));
    QuestionBankEditorWindow::setComboText(editor.chapterBox, text(u"章节"));
    QuestionBankEditorWindow::setComboText(editor.typeBox, text(u"题型"));
    editor.setQuestionText(text(u"问题"));
    const std::array<const char16_t*, 4> answers = {u"答案1", u"答案2", u"答案3", u"答案4"};
    for (int i = 0; i < 4; ++i)
        editor.answerEdits[i]->setText(text(answers[i]));
    QuestionBankEditorWindow::setComboText(editor.correctAnswerBox, text(u"正确答案"));
    // 题内图 wins whenever it holds bytes. Only an empty 题内图 falls back to 图片.
    const QByteArray symbol = rs.ReadBytesField(QStringLiteral("题内图"));
    editor.pictureBox->setPictureBytes(
        !symbol.isEmpty() ? symbol : rs.ReadBytesField(QStringLiteral("图片")));
    // The box names the column of the picture on show, so 修改 puts it back where it was.
    editor.pictureInQuestionBox->setChecked(!symbol.isEmpty());
    // A load made with no current record leaves the question unchosen.
    editor.currentQuestionChosen = rs.hasCurrentRecord();
}

void EditorPreviousQuestion(QuestionBankEditorWindow& editor)
{
    // Position 0, or an empty set, has no previous question. 指定 is stepped back only when a move
    // is made.
    if (editor.records.CurrentPosition() <= 0 || editor.records.RecordCount() == 0) {
        showNoMore();
        return;
    }
    editor.records.MovePrevious();
    editor.stepOrdinal(-1);
    LoadQuestionIntoEditor(editor);
}

void EditorNextQuestion(QuestionBankEditorWindow& editor)
{
    platform::RecordSet& rs = editor.records;
    // Right after a delete the question that followed stands at the deleted one's position,
    // and takes its ordinal too.
    const bool afterDelete = !rs.hasCurrentRecord() && rs.CurrentPosition() >= 0 &&
                             rs.CurrentPosition() < rs.RecordCount();
    // Example: with 10 questions, position 9 is the last, and 9 >= 10 - 1 gives "没有了！".
    if (!afterDelete && rs.CurrentPosition() >= rs.RecordCount() - 1) {
        showNoMore();
        return;
    }
    rs.MoveNext();
    LoadQuestionIntoEditor(editor);
    if (!afterDelete)
        editor.stepOrdinal(1);
}

void EditorGoToOrdinal(QuestionBankEditorWindow& editor)
{
    const qint32 ordinal = platform::TextToInteger(editor.ordinalEdit->text());
    // 指定 is 1-based and MoveToPosition is 0-based. Example: "3" in a set of 5 moves to position 2,
    // while "0" or "6" is refused.
    if (ordinal < 1 || ordinal > editor.records.RecordCount()) {
        showNoMore();
        return;
    }
    editor.records.MoveToPosition(ordinal - 1);
    LoadQuestionIntoEditor(editor);
}

} // namespace bankedit
