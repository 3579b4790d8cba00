#include "QuestionEditing.h"

#include "EditorBrowsing.h"
#include "QuestionBankEditorWindow.h"

#include "platform/Database.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace bankedit {
namespace {

const QString kAskBeforeDeleting = QStringLiteral("删除了将不能恢复，确定要删除吗？");

void report(const QString& text)
{
    platform::ShowMessageBox(text, platform::BoxButtons::Ok, platform::BoxIcon::Information);
}

bool confirmDeleting()
{
    return platform::ShowMessageBox(kAskBeforeDeleting, platform::BoxButtons::YesNo,
                                    platform::BoxIcon::Information) == platform::BoxAnswer::Yes;
}

// Writes the form into the current record: 车型 only for a new question, then the texts in
// form order, then the picture into the column 选择框1 names.
void writeForm(QuestionBankEditorWindow& editor, bool withCategory)
{
    platform::RecordSet& rs = editor.records;
    const auto write = [&rs](const char16_t* column, const QString& value) {
        rs.WriteTextField(QString::fromUtf16(column), value);
    };
    if (withCategory)
        write(u"车型", QuestionBankEditorWindow::comboText(editor.categoryBox));
    write(u"章节", QuestionBankEditorWindow::comboText(editor.chapterBox));
    write(u"题型", QuestionBankEditorWindow::comboText(editor.typeBox));
    write(u"问题", editor.questionText());
    const std::array<const char16_t*, 4> answers = {u"答案1", u"答案2", u"答案3", u"答案4"};
    for (int i = 0; i < 4; ++i)
        write(answers[i], editor.answerEdits[i]->text());
    write(u"正确答案", QuestionBankEditorWindow::comboText(editor.correctAnswerBox));
    rs.WriteBytesField(editor.pictureInQuestionBox->isChecked() ? QStringLiteral("题内图")
                                                                : QStringLiteral("图片"),
                       editor.pictureBox->pictureBytes());
}

void presetAnswers(QuestionBankEditorWindow& editor)
{
    const bool trueFalse =
        QuestionBankEditorWindow::comboText(editor.typeBox) == QStringLiteral("判断");
    editor.answerEdits[0]->setText(trueFalse ? QStringLiteral("正确") : QString());
    editor.answerEdits[1]->setText(trueFalse ? QStringLiteral("错误") : QString());
    editor.answerEdits[2]->clear();
    editor.answerEdits[3]->clear();
}

} // namespace

void AddQuestion(QuestionBankEditorWindow& editor)
{
    platform::Database* db = editor.records.database();
    if (!db)
        return;
    const int before = editor.records.CurrentPosition();
    const bool chosenBefore = editor.currentQuestionChosen;
    {
        // The new row and its values land together, or not at all.
        platform::Database::Transaction transaction(*db);
        const bool added = editor.records.AddRecord();
        if (added)
            writeForm(editor, true);
        if (!added || !transaction.commit()) {
            editor.reopenAt(before);
            editor.currentQuestionChosen = chosenBefore;
            report(QStringLiteral("这道题没有添加：%1。\r\n表单中的内容都还在。")
                       .arg(db->lastError()));
            return;
        }
    }
    editor.currentQuestionChosen = true;
    editor.stepOrdinal(1);
    editor.pictureBox->setPictureBytes({});
    editor.setQuestionText(QString());
    presetAnswers(editor);
}

void ModifyQuestion(QuestionBankEditorWindow& editor)
{
    platform::Database* db = editor.records.database();
    if (!db || !editor.currentQuestionChosen || !editor.records.hasCurrentRecord())
        return;
    {
        platform::Database::Transaction transaction(*db);
        writeForm(editor, false);
        if (!transaction.commit()) {
            report(QStringLiteral("这道题没有修改：%1。\r\n表单中的内容都还在。")
                       .arg(db->lastError()));
            return;
        }
    }
    EditorNextQuestion(editor);
}

void DeleteQuestion(QuestionBankEditorWindow& editor)
{
    platform::Database* db = editor.records.database();
    if (!db || !editor.currentQuestionChosen || !editor.records.hasCurrentRecord())
        return;
    if (!confirmDeleting())
        return;
    if (!editor.records.DeleteRecord()) {
        report(QStringLiteral("这道题没有删除：%1。").arg(db->lastError()));
        return;
    }
    editor.currentQuestionChosen = false;
}

void DeleteAllQuestions(QuestionBankEditorWindow& editor)
{
    platform::Database* db = editor.records.database();
    if (!db || !confirmDeleting())
        return;
    platform::RecordSet& rs = editor.records;
    const int before = rs.CurrentPosition();
    platform::Database::Transaction transaction(*db);
    const int count = rs.RecordCount();
    rs.MoveFirst();
    for (int i = 0; i < count; ++i) {
        rs.DeleteRecord();
        rs.MoveNext();
    }
    if (!transaction.commit()) {
        editor.reopenAt(before);
        report(QStringLiteral("题目没有删除：%1。\r\n打开的题目都还在。").arg(db->lastError()));
        return;
    }
    editor.currentQuestionChosen = false;
}

void QuestionTypeChanged(QuestionBankEditorWindow& editor)
{
    presetAnswers(editor);
}

void PickQuestionPicture(QuestionBankEditorWindow& editor)
{
    const QString path = platform::ShowOpenFileDialog(QStringLiteral("*.jpg|*.jpg"));
    if (path.isEmpty())
        return;
    editor.pictureBox->setPictureBytes(platform::ReadFileBytes(path));
}

} // namespace bankedit
