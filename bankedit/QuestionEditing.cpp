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
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace bankedit {
namespace {

// Larger picture files are refused unread: a question's picture is a few hundred kilobytes.
constexpr qint64 kLargestPictureBytes = 64 * 1024 * 1024;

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
// form order, then the picture into the column 选择框1 names. On a question being changed, an
// empty control leaves a column that holds no value as it is, so an unchanged 修改 stores the
// question exactly as it was.
void writeForm(QuestionBankEditorWindow& editor, bool newQuestion)
{
    platform::RecordSet& rs = editor.records;
    const auto keep = [&rs, newQuestion](const QString& column, bool empty) {
        return !newQuestion && empty && rs.isNull(column);
    };
    const auto write = [&rs, &keep](const char16_t* name, const QString& value) {
        const QString column = QString::fromUtf16(name);
        if (!keep(column, value.isEmpty()))
            rs.WriteTextField(column, value);
    };
    if (newQuestion)
        write(u"车型", QuestionBankEditorWindow::comboText(editor.categoryBox));
    write(u"章节", QuestionBankEditorWindow::comboText(editor.chapterBox));
    write(u"题型", QuestionBankEditorWindow::comboText(editor.typeBox));
    write(u"问题", editor.questionText());
    const std::array<const char16_t*, 4> answers = {u"答案1", u"答案2", u"答案3", u"答案4"};
    for (int i = 0; i < 4; ++i)
        write(answers[i], editor.answerEdits[i]->text());
    write(u"正确答案", QuestionBankEditorWindow::comboText(editor.correctAnswerBox));
    const QString pictureColumn = editor.pictureInQuestionBox->isChecked()
                                      ? QStringLiteral("题内图")
                                      : QStringLiteral("图片");
    const QByteArray picture = editor.pictureBox->pictureBytes();
    if (!keep(pictureColumn, picture.isEmpty()))
        rs.WriteBytesField(pictureColumn, picture);
}

// Whether 正确答案 is one the quiz can match for the question type: a letter A to D for a
// choice question, 正确 or 错误 for a true/false one. Otherwise tells the user, naming the
// operation that stored nothing, and returns false.
bool answerFitsType(const QuestionBankEditorWindow& editor, const QString& operation)
{
    const QString type = QuestionBankEditorWindow::comboText(editor.typeBox);
    const QString answer = QuestionBankEditorWindow::comboText(editor.correctAnswerBox);
    QString allowed;
    if (type == QStringLiteral("选择")) {
        if (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                        QStringLiteral("D")}
                .contains(answer))
            return true;
        allowed = QStringLiteral("A、B、C或D");
    } else if (type == QStringLiteral("判断")) {
        if (answer == QStringLiteral("正确") || answer == QStringLiteral("错误"))
            return true;
        allowed = QStringLiteral("正确或错误");
    } else {
        return true;
    }
    report(
        QStringLiteral("%1题的答案只能是%2，答案框中是“%3”。\r\n这道题没有%4，表单中的内容都还在。")
            .arg(type, allowed, answer, operation));
    return false;
}

// 修改 and 删除 act on a question only when the user has it before them.
bool questionChosen(const QuestionBankEditorWindow& editor)
{
    if (editor.currentQuestionChosen && editor.records.hasCurrentRecord())
        return true;
    report(QStringLiteral("没有选中的题目。\r\n请先用上一题、下一题或移到:选出一道题。"));
    return false;
}

// One more than the highest 编号 in 题库; 1 in an empty bank.
qint32 nextQuestionNumber(platform::Database& db)
{
    platform::RecordSet wholeBank(&db);
    wholeBank.OpenTable(QStringLiteral("题库"));
    qint64 highest = 0;
    for (int i = wholeBank.RecordCount(); i > 0; --i, wholeBank.MoveNext())
        highest = std::max<qint64>(highest, wholeBank.ReadIntegerField(QStringLiteral("编号")));
    if (highest >= std::numeric_limits<qint32>::max()) {
        db.noteFailure(QStringLiteral("题库里的编号已到最大值，请先自动编号"));
        return 0;
    }
    return static_cast<qint32>(highest + 1);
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
    if (!answerFitsType(editor, QStringLiteral("添加")))
        return;
    const int before = editor.records.CurrentPosition();
    const bool chosenBefore = editor.currentQuestionChosen;
    bool added = false;
    {
        // The new row and its values land together, or not at all.
        platform::Database::Transaction transaction(*db);
        if (editor.records.AddRecord()) {
            writeForm(editor, true);
            // The number after the highest in the bank: a question deleted meanwhile leaves
            // its number unused, so no two questions share one. In a whole numbering this is
            // the new row's position + 1, as it is the last of 题库 in table order.
            editor.records.WriteIntegerField(QStringLiteral("编号"), nextQuestionNumber(*db));
        }
        added = transaction.commit();
    }
    if (!added) {
        editor.reopenAt(before);
        editor.currentQuestionChosen = chosenBefore;
        report(QStringLiteral("这道题没有添加：%1。\r\n表单中的内容都还在。").arg(db->lastError()));
        return;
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
    if (!db || !questionChosen(editor) || !answerFitsType(editor, QStringLiteral("修改")))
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
    if (!db || !questionChosen(editor) || !confirmDeleting())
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
    QByteArray bytes;
    QString why;
    QImage picture;
    if (platform::ReadRegularFile(path, kLargestPictureBytes, &bytes, &why)) {
        picture = platform::decodePicture(bytes);
        if (picture.isNull())
            why = QStringLiteral("这不是一张能读出的图片");
    }
    if (picture.isNull()) {
        report(QStringLiteral("图片文件“%1”没有选用：%2。\r\n图片框中的图片没有改变。")
                   .arg(QDir::toNativeSeparators(path), why));
        return;
    }
    editor.pictureBox->setPictureBytes(bytes, picture);
}

} // namespace bankedit
