#include "Submission.h"

#include "QuizAccess.h"
#include "ResetQuizView.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"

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

// Raises the count of the question's first row in the book, or adds a row copied from the
// bank (with empty category fields when the bank no longer has the question).
void recordWrongQuestion(platform::RecordSet& rs, const QString& number)
{
    rs.OpenTableWhere(QStringLiteral("错题"), QStringLiteral("错题编号"), number);
    if (rs.RecordCount() != 0) {
        rs.MoveFirst();
        // The count stays at its largest value rather than wrapping round.
        const qint32 count = rs.ReadIntegerField(QStringLiteral("做错次数"));
        rs.WriteIntegerField(QStringLiteral("做错次数"),
                             count < std::numeric_limits<qint32>::max() ? count + 1 : count);
        return;
    }
    qint32 value = 0;
    rs.OpenTableWhere(QStringLiteral("题库"), QStringLiteral("编号"),
                      platform::IsDecimalInteger(number, &value) ? QVariant(value) : QVariant());
    rs.MoveFirst();
    const QString category = rs.ReadTextField(QStringLiteral("车型"));
    const QString chapter = rs.ReadTextField(QStringLiteral("章节"));
    const QString type = rs.ReadTextField(QStringLiteral("题型"));
    // The set selected by the condition above is empty of 错题 rows; adding to it appends to
    // the table without reading the whole book again.
    rs.OpenTableWhere(QStringLiteral("错题"), QStringLiteral("错题编号"), number);
    rs.AddRecord();
    rs.WriteTextField(QStringLiteral("学员姓名"), quiz().StudentName);
    rs.WriteTextField(QStringLiteral("错题编号"), number);
    rs.WriteTextField(QStringLiteral("车型"), category);
    rs.WriteTextField(QStringLiteral("题型"), type);
    rs.WriteTextField(QStringLiteral("章节"), chapter);
    rs.WriteIntegerField(QStringLiteral("做错次数"), 1);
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
    rs.OpenTable(QStringLiteral("错题"));
    const QStringList wrong = quiz().AnsweredWrong;
    for (const QString& number : wrong)
        recordWrongQuestion(rs, number);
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

    if (!storeResults(mockExam)) {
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
