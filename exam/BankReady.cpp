/*
 * Provides two guards that the quiz set-ups run before a quiz can start. One checks the database
 * connection. The other walks both question lists against 题库 and clears them at the first
 * mismatch. Each guard reports through a message box and returns false.
 */
#include "BankReady.h"

#include "QuizAccess.h"

#include "shell/QuestionBankFile.h"

#include "platform/MessageBoxes.h"

namespace exam {

bool bankIsOpen()
{
    if (window().databaseConnection.isOpen())
        return true;
    platform::ShowMessageBox(QStringLiteral("题库文件“%1”没有打开（%2），现在不能考试或练习。")
                                 .arg(shell::questionBankFilePath(), window().databaseProblem()),
                             platform::BoxButtons::Ok, platform::BoxIcon::Information);
    return false;
}

bool listedQuestionsStandInPlace(int numberOffset)
{
    platform::RecordSet& rs = records();
    rs.OpenTable(QStringLiteral("题库"));
    for (const QVector<qint32>* list : {&quiz().ChoiceQuestionList, &quiz().TrueFalseQuestionList}) {
        for (const qint32 entry : *list) {
            // For example, with numberOffset 1 a paper entry of 4 means 编号 5, which must be the
            // row at position 4.
            const qint32 number = entry + numberOffset;
            const int position = number - 1;
            // A number of zero or less, or one beyond the last row, counts as a mismatch just as a
            // wrong 编号 does.
            if (position >= 0 && position < rs.RecordCount()) {
                rs.MoveToPosition(position);
                if (rs.ReadIntegerField(QStringLiteral("编号")) == number)
                    continue;
            }
            // Both lists are emptied so that no part of a misaligned quiz can be started.
            quiz().ChoiceQuestionList = {};
            quiz().TrueFalseQuestionList = {};
            platform::ShowMessageBox(
                QStringLiteral("题库里题目的编号和它们的顺序对不上（编号%1的题不在第%1个位置），"
                               "这样会显示错的题目。\r\n"
                               "请在“设置题库”里按“自动编号”后再试。")
                    .arg(number),
                platform::BoxButtons::Ok, platform::BoxIcon::Information);
            return false;
        }
    }
    return true;
}

} // namespace exam
