#include "Submission.h"

#include "QuizAccess.h"
#include "ResetQuizView.h"

#include "platform/BusyCursor.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/RowIndex.h"

#include <QHash>
#include <QSet>

#include <limits>

namespace exam {
namespace {

bool confirmed(const QString& question)
{
    return platform::ShowMessageBox(question, platform::BoxButtons::YesNo,
                                    platform::BoxIcon::Information)
           == platform::BoxAnswer::Yes;
}

void appendScoreRecord(platform::RecordSet& rs)
{
    const shell::QuizState& q = quiz();
    rs.OpenTable(QStringLiteral("成绩"));
    rs.AddRecord();
    rs.WriteTextField(QStringLiteral("学员姓名"), q.StudentName);
    rs.WriteIntegerField(QStringLiteral("成绩"), q.CorrectCount);
    rs.WriteTextField(QStringLiteral("是否合格"),
                      q.CorrectCount >= 90 ? QStringLiteral("合格") : QStringLiteral("不合格"));
}

// What a new row of the book copies from the bank: the question's 车型, 章节 and 题型, or
// empty texts when the bank no longer has the question.
struct BankFields
{
    QString category, chapter, type;
};

// The bank fields of every entry of `numbers`, from one walk over 题库.
QHash<QString, BankFields> bankFieldsOf(platform::RecordSet& rs, const QStringList& numbers)
{
    QHash<QString, BankFields> fields;
    if (numbers.isEmpty())
        return fields;
    rs.OpenTable(QStringLiteral("题库"));
    const QHash<qint32, int> bankRows = platform::firstRowOfEachInteger(rs, QStringLiteral("编号"));
    for (const QString& number : numbers) {
        qint32 value = 0;
        const auto row = platform::IsDecimalInteger(number, &value) ? bankRows.constFind(value)
                                                                     : bankRows.constEnd();
        if (row == bankRows.constEnd()) {
            fields.insert(number, {});
            continue;
        }
        rs.MoveToPosition(*row);
        fields.insert(number, {rs.ReadTextField(QStringLiteral("车型")),
                               rs.ReadTextField(QStringLiteral("章节")),
                               rs.ReadTextField(QStringLiteral("题型"))});
    }
    return fields;
}

// Enters each wrong answer in the book, in order: the count of the first row with its
// 错题编号 rises, or a row copied from the bank is added. The book and the bank are each
// read once, so the cost grows with the book plus the bank, not with their product.
void recordWrongQuestions(platform::RecordSet& rs, const QStringList& wrong)
{
    const QString numberColumn = QStringLiteral("错题编号");
    const QString countColumn = QStringLiteral("做错次数");
    rs.OpenTable(QStringLiteral("错题"));
    QHash<QString, int> bookRows = platform::firstRowOfEachText(rs, numberColumn);
    QStringList entering; // the answers not in the book yet, each once
    QSet<QString> seen;
    for (const QString& number : wrong) {
        if (!bookRows.contains(number) && !seen.contains(number)) {
            seen.insert(number);
            entering << number;
        }
    }
    QHash<QString, BankFields> fields;
    if (!entering.isEmpty()) {
        fields = bankFieldsOf(rs, entering);
        // The book's rows keep the positions read above: nothing has changed it since.
        rs.OpenTable(QStringLiteral("错题"));
    }

    for (const QString& number : wrong) {
        if (const auto row = bookRows.constFind(number); row != bookRows.constEnd()) {
            rs.MoveToPosition(*row);
            // The count stays at its largest value rather than wrapping round.
            const qint32 count = rs.ReadIntegerField(countColumn);
            rs.WriteIntegerField(countColumn,
                                 count < std::numeric_limits<qint32>::max() ? count + 1 : count);
            continue;
        }
        const BankFields bank = fields.value(number);
        rs.AddRecord();
        rs.WriteTextField(QStringLiteral("学员姓名"), quiz().StudentName);
        rs.WriteTextField(numberColumn, number);
        rs.WriteTextField(QStringLiteral("车型"), bank.category);
        rs.WriteTextField(QStringLiteral("题型"), bank.type);
        rs.WriteTextField(QStringLiteral("章节"), bank.chapter);
        rs.WriteIntegerField(countColumn, 1);
        // A later answer finds this row by the text stored, which the column may have cut.
        const QString stored = rs.ReadTextField(numberColumn);
        if (!bookRows.contains(stored))
            bookRows.insert(stored, rs.CurrentPosition());
    }
    // The set ends on the book's rows of the last answer, as after a lookup per answer.
    if (!wrong.isEmpty())
        rs.OpenTableWhere(QStringLiteral("错题"), numberColumn, wrong.last());
}

bool storeResults(bool mockExam)
{
    platform::RecordSet& rs = records();
    platform::Database* db = rs.database();
    if (!db || !db->isOpen())
        return false;
    platform::Database::Transaction transaction(*db);
    if (mockExam && !quiz().StudentName.isEmpty())
        appendScoreRecord(rs);
    recordWrongQuestions(rs, quiz().AnsweredWrong);
    return transaction.commit();
}

} // namespace

QString practiceResultMessage(int total, int answered, int right)
{
    using platform::NumberToText;
    const double rate = answered == 0
                            ? 0.0
                            : platform::RoundToDecimals(static_cast<double>(right) / answered, 2) * 100;
    return QStringLiteral("你本次所选的单项练习题目共有") + NumberToText(qint64{total})
           + QStringLiteral("道题。\r\n你已完成") + NumberToText(qint64{answered})
           + QStringLiteral("道，做对") + NumberToText(qint64{right})
           + QStringLiteral("道,正确率:") + NumberToText(rate) + QStringLiteral("%。");
}

void ConfirmSubmit()
{
    const shell::QuizState& q = quiz();
    if (q.PracticeMode == 0) {
        if (q.CurrentQuestionIndex == 100 || confirmed(QStringLiteral("答题未结束，确认要交卷吗？")))
            FinishQuiz();
        return;
    }
    if (q.CurrentQuestionIndex == quizLength() || confirmed(QStringLiteral("题目未做完，确认要交卷吗？")))
        FinishQuiz();
}

void FinishQuiz()
{
    const shell::QuizState& q = quiz();
    const bool mockExam = q.PracticeMode == 0;
    if (mockExam) {
        const QString verdict = q.CorrectCount >= 90
                                    ? QStringLiteral("恭喜你考试合格！\r\n你的得分为:")
                                    : QStringLiteral("很遗憾，你这次考试未合格！\r\n你的得分为:");
        platform::ShowMessageBox(verdict + platform::NumberToText(qint64{q.CorrectCount}));
    } else {
        platform::ShowMessageBox(practiceResultMessage(
            quizLength(), q.AnsweredRight.size() + q.AnsweredWrong.size(), q.CorrectCount));
    }

    platform::BusyCursor busy;
    const bool stored = storeResults(mockExam);
    busy.end();
    if (!stored) {
        const platform::Database* db = records().database();
        platform::ShowMessageBox(
            QStringLiteral("这次的成绩和错题没有保存下来：%1\r\n题库文件中的记录保持原样。")
                .arg(db && !db->lastError().isEmpty() ? db->lastError()
                                                      : QStringLiteral("题库文件没有打开")),
            platform::BoxButtons::Ok, platform::BoxIcon::Information);
    }
    ResetQuizView();
}

} // namespace exam
