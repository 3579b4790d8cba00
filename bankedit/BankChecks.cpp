/*
 * Three maintenance routines, each run on the editor's record set: renumbering all of 题库 inside
 * one transaction, opening and counting one 车型 or 章节, and reporting duplicates in the open set.
 * Each moves the cursor without loading the form, so each clears currentQuestionChosen, and 修改 and
 * 删除 then wait for a browse. readOpenSet turns the open set into Question values for the duplicate
 * check. It walks the set from its first record, so the check leaves the cursor past the last one.
 */
#include "BankChecks.h"

#include "QuestionBankEditorWindow.h"

#include "platform/BusyCursor.h"
#include "platform/Database.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QHash>
#include <QRadioButton>

namespace bankedit {
namespace {

QString number(qint64 value)
{
    return platform::NumberToText(value);
}

// One row as the duplicate check sees it. Its texts follow the column order in readOpenSet, so two
// lists are equal exactly when all six fields match.
struct Question
{
    qint32 number = 0;
    QStringList compared; // 车型, 题型, 问题, 答案1, 答案2, 正确答案
};

QVector<Question> readOpenSet(platform::RecordSet& rs)
{
    static const QStringList columns = {QStringLiteral("车型"),  QStringLiteral("题型"),
                                        QStringLiteral("问题"),  QStringLiteral("答案1"),
                                        QStringLiteral("答案2"), QStringLiteral("正确答案")};
    QVector<Question> questions;
    // The count is taken once, and the loop steps that many times from the first record.
    const int count = rs.RecordCount();
    rs.MoveFirst();
    for (int i = 0; i < count; ++i) {
        Question question;
        question.number = rs.ReadIntegerField(QStringLiteral("编号"));
        for (const QString& column : columns) {
            const QString value = rs.ReadTextField(column);
            // An empty field equals an empty field, whether it holds "" or no value.
            question.compared << (value.isNull() ? QStringLiteral("") : value);
        }
        questions << question;
        rs.MoveNext();
    }
    return questions;
}

} // namespace

void RenumberQuestions(QuestionBankEditorWindow& editor)
{
    platform::Database* db = editor.records.database();
    if (!db)
        return;
    bool stored = true;
    {
        // The busy cursor and the transaction both end with this block, before any message box is
        // shown.
        platform::BusyCursor busy;
        platform::RecordSet& rs = editor.records;
        // The whole table is opened, so a subset left by the count button is not what gets
        // renumbered.
        editor.openWholeBank();
        editor.currentQuestionChosen = false;
        platform::Database::Transaction transaction(*db);
        // 1 to N in table order in one pass, which leaves the set past its last question.
        rs.WriteIntegerSequence(QStringLiteral("编号"), 1);
        rs.MoveFirst();
        for (int i = rs.RecordCount(); i > 0; --i)
            rs.MoveNext();
        stored = transaction.commit();
    }
    if (!stored)
        platform::ShowMessageBox(
            QStringLiteral("编号没有更新：%1。\r\n题目都还是原来的编号。").arg(db->lastError()),
            platform::BoxButtons::Ok, platform::BoxIcon::Information);
}

void CountQuestionsByCategory(QuestionBankEditorWindow& editor)
{
    // Only 单选框1 is read. With neither radio button checked, the count is by 章节 in 章节框.
    const bool byCategory = editor.byCategoryButton->isChecked();
    const QString key =
        QuestionBankEditorWindow::comboText(byCategory ? editor.categoryBox : editor.chapterBox);
    editor.openBankWhere(byCategory ? QStringLiteral("车型") : QStringLiteral("章节"), key);
    editor.currentQuestionChosen = false;
    platform::ShowMessageBox(key + QStringLiteral("有：") + number(editor.records.RecordCount()) +
                             QStringLiteral("题"));
}

void CheckDuplicateQuestions(QuestionBankEditorWindow& editor)
{
    QStringList messages;
    {
        platform::BusyCursor busy;
        const QVector<Question> questions = readOpenSet(editor.records);
        editor.currentQuestionChosen = false;
        // Positions of the questions with the same compared fields, in set order.
        QHash<QStringList, QVector<int>> alike;
        for (int q = 0; q < questions.size(); ++q)
            alike[questions[q].compared] << q;
        // For each question, the first alike one in set order with a different 编号 is named, and
        // the break reports it at most once. Example: equal rows at positions 0 and 2, numbered 5
        // and 9, give two messages, "第1条/编号5…第3条/编号9" and "第3条/编号9…第1条/编号5". Alike rows that share
        // one 编号 are not reported.
        for (int p = 0; p < questions.size(); ++p) {
            for (int q : alike.value(questions[p].compared)) {
                if (q == p || questions[q].number == questions[p].number)
                    continue;
                messages << QStringLiteral("打开的第") + number(p + 1) + QStringLiteral("条/编号") +
                                number(questions[p].number) + QStringLiteral("与打开的第") +
                                number(q + 1) + QStringLiteral("条/编号") +
                                number(questions[q].number) + QStringLiteral("重复");
                break;
            }
        }
    }
    // The messages are shown one box at a time, after the busy cursor is gone.
    for (const QString& message : messages)
        platform::ShowMessageBox(message);
}

} // namespace bankedit
