#include "QuizAccess.h"

namespace exam {

std::optional<qint32> entryOfOrdinal(int k)
{
    const QVector<qint32>& choice = quiz().ChoiceQuestionList;
    const QVector<qint32>& trueFalse = quiz().TrueFalseQuestionList;
    if (k >= 1 && k <= choice.size())
        return choice[k - 1];
    if (k > choice.size() && k <= choice.size() + trueFalse.size())
        return trueFalse[k - choice.size() - 1];
    return std::nullopt;
}

int quizLength()
{
    return quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
}

} // namespace exam
