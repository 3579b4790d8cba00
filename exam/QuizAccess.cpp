/*
 * Maps 1-based question ordinals onto the two question lists, counts the quiz, and fills the lists
 * from the rows of a record set.
 */
#include "QuizAccess.h"

namespace exam {

std::optional<qint32> entryOfOrdinal(int k)
{
    const QVector<qint32>& choice = quiz().ChoiceQuestionList;
    const QVector<qint32>& trueFalse = quiz().TrueFalseQuestionList;
    if (k >= 1 && k <= choice.size())
        return choice[k - 1];
    // Example: with 3 choice and 2 true/false entries, k = 4 gives trueFalse[0] and k = 6 gives no
    // entry.
    if (k > choice.size() && k <= choice.size() + trueFalse.size())
        return trueFalse[k - choice.size() - 1];
    return std::nullopt;
}

int quizLength()
{
    return quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
}

void fillQuestionListsFromRows(platform::RecordSet& rs)
{
    rs.MoveFirst();
    // Read after MoveFirst, and the loop steps that many rows. Entries are appended, so lists that
    // are not cleared first keep their old entries.
    const int n = rs.RecordCount();
    for (int i = 1; i <= n; ++i) {
        const qint32 number = rs.ReadIntegerField(QStringLiteral("编号"));
        const QString type = rs.ReadTextField(QStringLiteral("题型"));
        if (type == QStringLiteral("选择"))
            quiz().ChoiceQuestionList.append(number);
        else if (type == QStringLiteral("判断"))
            quiz().TrueFalseQuestionList.append(number);
        rs.MoveNext();
    }
}

} // namespace exam
