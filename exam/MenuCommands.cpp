/*
 * Dispatches the roll-up menu and sets up the four kinds of quiz. Each set-up first empties the
 * quiz state and idles the main window, then checks that the bank is open. It then fills the two
 * question lists, runs listedQuestionsStandInPlace where it applies, and enables the start button
 * only if every step succeeded. A mock examination draws a paper; sequential practice takes every
 * row of 题库; wrong-question practice maps the book's 错题编号 entries to bank rows. Single-item
 * practice leaves the filling to the selection window.
 */
#include "MenuCommands.h"

#include "BankReady.h"
#include "CountMessage.h"
#include "MockExamPaper.h"
#include "QuizAccess.h"
#include "ResetQuizView.h"
#include "Windows.h"

#include "bankedit/QuestionBankEditorWindow.h"
#include "platform/BusyCursor.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/RowIndex.h"

namespace exam {
namespace {

const QString kContactText = QStringLiteral(
    "Velomark 科目一理论考试训练\r\n\r\n"
    "发现题目或答案有误、程序出错，请记下题号和经过，告诉维护本程序的老师，我们会尽快改正。");

// The common first steps of every set-up: the main window goes idle and the lists are emptied.
void clearQuizState()
{
    ResetQuizView();
    quiz().ChoiceQuestionList = {};
    quiz().TrueFalseQuestionList = {};
    quiz().AnsweredRight = {};
    quiz().AnsweredWrong = {};
    quiz().AnsweredWrongAtSetUp = {};
}

} // namespace

void RunMenuCommand(int group, int item)
{
    // Assumes fewer than ten items per group: group 1, item 3 gives 13, which is wrong-question
    // practice.
    switch (group * 10 + item) {
    case 0:
        bankedit::OpenQuestionEditorWindow();
        break;
    case 1:
        OpenExamSettingsWindow();
        break;
    case 10:
        SetUpMockExam();
        break;
    case 11:
        SetUpSingleItemPractice();
        break;
    case 12:
        SetUpSequentialPractice();
        break;
    case 13:
        SetUpWrongQuestionPractice();
        break;
    case 20:
        OpenWrongQuestionStatsWindow();
        break;
    case 21:
        OpenScoreStatsWindow();
        break;
    case 30:
        platform::ShowMessageBox(kContactText, platform::BoxButtons::Ok,
                                 platform::BoxIcon::Information);
        break;
    // Any other code does nothing.
    default:
        break;
    }
}

void SetUpMockExam()
{
    platform::BusyCursor busy;
    // The state is cleared before the bank check, so a failed set-up still leaves empty lists and
    // an idle window.
    clearQuizState();
    if (!bankIsOpen())
        return;
    // PracticeMode 0 is what Navigation treats as a mock examination, so the lists hold record
    // positions.
    quiz().PracticeMode = 0;
    quiz().WrongPracticeMode = 0;
    if (!ComposeMockExam())
        return;
    // The paper holds record positions, 编号 − 1.
    if (listedQuestionsStandInPlace(1))
        window().startButton->setEnabled(true);
}

void SetUpSingleItemPractice()
{
    clearQuizState();
    if (!bankIsOpen())
        return;
    quiz().PracticeMode = 1;
    quiz().WrongPracticeMode = 0;
    OpenPracticeSelectionWindow();
}

void SetUpSequentialPractice()
{
    platform::BusyCursor busy;
    clearQuizState();
    if (!bankIsOpen())
        return;
    quiz().PracticeMode = 1;
    quiz().WrongPracticeMode = 0;
    platform::RecordSet& rs = records();
    rs.OpenTable(QStringLiteral("题库"));
    fillQuestionListsFromRows(rs);
    // The cursor returns to normal before the message box waits for OK.
    busy.end();
    // The total is every row of 题库, so rows of neither type count in it but in neither list.
    ShowCountMessage(rs.RecordCount(), kCountMiddle, quiz().ChoiceQuestionList.size(),
                     quiz().TrueFalseQuestionList.size());
    window().startButton->setEnabled(true);
}

void SetUpWrongQuestionPractice()
{
    platform::BusyCursor busy;
    clearQuizState();
    if (!bankIsOpen())
        return;
    platform::RecordSet& rs = records();
    rs.OpenTable(QStringLiteral("错题"));
    if (rs.RecordCount() == 0) {
        platform::ShowMessageBox(QStringLiteral("没有错题！"), platform::BoxButtons::Ok,
                                 platform::BoxIcon::Information);
        return;
    }
    rs.MoveFirst();
    quiz().WrongPracticeMode = 1;
    quiz().PracticeMode = 1;

    const int n = rs.RecordCount();
    // Reads each row's 错题编号 text in book order; duplicate entries are kept as they are.
    for (int i = 1; i <= n; ++i) {
        quiz().AnsweredWrong.append(rs.ReadTextField(QStringLiteral("错题编号")));
        rs.MoveNext();
    }

    // A snapshot of the book as it stood when the practice was set up.
    quiz().AnsweredWrongAtSetUp = quiz().AnsweredWrong;
    // One walk over the bank finds each entry's question (the first row with its 编号), so
    // the set-up costs the size of the book plus the size of the bank, not their product.
    rs.OpenTable(QStringLiteral("题库"));
    const QHash<qint32, int> bankRows = platform::firstRowOfEachInteger(rs, QStringLiteral("编号"));
    const QStringList book = quiz().AnsweredWrong;
    for (const QString& entry : book) {
        qint32 number = 0;
        // An entry that is not a decimal integer, or whose 编号 has no bank row, stays in the wrong
        // list but goes into neither question list.
        if (!platform::IsDecimalInteger(entry, &number))
            continue;
        const auto row = bankRows.constFind(number);
        if (row == bankRows.constEnd())
            continue;
        rs.MoveToPosition(*row);
        const QString type = rs.ReadTextField(QStringLiteral("题型"));
        const QString stripped = platform::gbk::toUnicode(
            platform::gbk::StripBlanks(platform::gbk::fromUnicode(type)));
        // Only the choice test strips blanks: "选择 " lands in the choice list, while "判断 " matches
        // neither test and is left out.
        if (stripped == QStringLiteral("选择"))
            quiz().ChoiceQuestionList.append(platform::TextToInteger(entry));
        else if (type == QStringLiteral("判断"))
            quiz().TrueFalseQuestionList.append(platform::TextToInteger(entry));
    }

    // The lists hold 编号.
    if (!listedQuestionsStandInPlace(0))
        return;
    window().startButton->setEnabled(true);
    const int choice = quiz().ChoiceQuestionList.size();
    const int trueFalse = quiz().TrueFalseQuestionList.size();
    busy.end();
    // The total is what actually went into the lists, which can be less than the number of book
    // entries.
    ShowCountMessage(choice + trueFalse, kWrongCountMiddle, choice, trueFalse);
}

} // namespace exam
