/*
 * Drives the submission path end to end against a generated bank: each test starts a quiz through
 * the menu command and StartQuiz, tweaks the quiz state directly, then submits through the submit
 * button, ConfirmSubmit or clicks. The scripted message boxes record every box shown and return
 * the queued answers. The results are read back from the 成绩 and 错题 tables as "field|field"
 * strings. The tests check the confirmation prompt, the pass mark, the wrong-question book's
 * counts and copied bank fields, rollback when a write fails, and the capped count.
 */
#include "QuizFixture.h"

#include "exam/MenuCommands.h"
#include "exam/Navigation.h"
#include "exam/QuizStart.h"
#include "exam/Submission.h"

#include "shell/Settings.h"

#include "platform/RollUpMenu.h"

#include <QTest>

#include <limits>

namespace {

// Column order used to flatten each 错题 row into one "a|b|c" string for comparison; an empty field
// shows as nothing between two bars.
const QStringList kBookFields = {QStringLiteral("学员姓名"), QStringLiteral("错题编号"), QStringLiteral("车型"),
                                 QStringLiteral("章节"), QStringLiteral("题型"), QStringLiteral("做错次数")};
const QStringList kScoreFields = {QStringLiteral("学员姓名"), QStringLiteral("成绩"), QStringLiteral("是否合格")};

// Every test in this fixture runs on a freshly written bank, with the program already started by
// the base fixture's start().
class Submission : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        // Seven chapters of 30 plus three special categories of 5 gives 225 rows; chapter rows
        // take 编号 1–210, so 211 is the first 客车专用 question.
        QVector<BankRow> bank = generatedBank(30, 5);
        folder.writeBank(bank);
        start();
    }

    // The student name must be set before the quiz starts, because a quiz with no name writes no
    // score row (see TheLastQuestionSubmitsWithoutAsking).
    void startMockExam(const QString& student)
    {
        quiz().StudentName = student;
        exam::RunMenuCommand(1, 0);
        exam::StartQuiz();
    }
};

} // namespace

TEST_F(Submission, MockExaminationIsScoredAndRecorded)
{
    // 90 and 89 sit on either side of the pass mark, so both the passing and the failing message
    // and verdict are checked; CorrectCount is taken as the score directly.
    const struct
    {
        int score;
        const char16_t* message;
        const char16_t* verdict;
    } cases[] = {
        {90, u"恭喜你考试合格！\r\n你的得分为:90", u"合格"},
        {89, u"很遗憾，你这次考试未合格！\r\n你的得分为:89", u"不合格"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        startMockExam(s(u"张三"));
        quiz().CorrectCount = c.score;
        // Clearing the recorded boxes and queueing one Yes means the confirmation prompt is
        // answered and only the boxes from this submission are counted.
        boxes().shown.clear();
        boxes().answers = {platform::BoxAnswer::Yes};
        QTest::mouseClick(window->submitButton, Qt::LeftButton);
        ASSERT_EQ(boxes().shown.size(), 2);
        EXPECT_EQ(boxes().shown[0].text, s(u"答题未结束，确认要交卷吗？"));
        EXPECT_EQ(boxes().shown[0].buttons, platform::BoxButtons::YesNo);
        EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::Information);
        EXPECT_EQ(boxes().shown[1].text, QString::fromUtf16(c.message));
        EXPECT_EQ(boxes().shown[1].icon, platform::BoxIcon::None);
        // Only the last score row is compared, because each loop iteration submits again and
        // appends another row.
        EXPECT_EQ(tableRows(s(u"成绩"), kScoreFields).last(),
                  s(u"张三|") + QString::number(c.score) + u'|' + QString::fromUtf16(c.verdict));
        EXPECT_FALSE(window->submitButton->isEnabled()); // idle again
        EXPECT_FALSE(window->clock->isActive());
    }
}

TEST_F(Submission, TheLastQuestionSubmitsWithoutAsking)
{
    startMockExam(QString());
    // The quiz starts at question 1, so 99 steps land on question 100; submitting there shows only
    // the result box, with no confirmation.
    for (int i = 0; i < 99; ++i)
        exam::NextQuestion();
    exam::ConfirmSubmit();
    ASSERT_EQ(boxes().shown.size(), 1);
    EXPECT_TRUE(boxes().shown[0].text.startsWith(s(u"很遗憾")));
    // With no student name the result is still shown, but no 成绩 row is written.
    EXPECT_TRUE(tableRows(s(u"成绩"), kScoreFields).isEmpty()); // no student name, no score row
}

TEST_F(Submission, AnsweringNoKeepsTheQuizGoing)
{
    startMockExam(s(u"张三"));
    exam::NextQuestion();
    // Answering No to the confirmation leaves the quiz running on question 2, with the timer and
    // submit button live and nothing written.
    boxes().answers = {platform::BoxAnswer::No};
    exam::ConfirmSubmit();
    EXPECT_EQ(boxes().shown.size(), 1);
    EXPECT_TRUE(window->submitButton->isEnabled());
    EXPECT_TRUE(window->clock->isActive());
    EXPECT_EQ(quiz().CurrentQuestionIndex, 2);
    EXPECT_TRUE(tableRows(s(u"成绩"), kScoreFields).isEmpty());
}

TEST_F(Submission, WrongQuestionsFeedTheBook)
{
    // The existing book row has count 3 and a student name; the submission raises it to 4 and
    // keeps the stored name even though the quiz runs with no name.
    addWrongRow(s(u"2"), s(u"李四"), 3);
    quiz().StudentName = QString();
    exam::RunMenuCommand(1, 2);
    exam::StartQuiz();
    quiz().AnsweredWrong = {s(u"2"), s(u"211"), s(u"950")};
    // Placing the index on the last question makes ConfirmSubmit submit without a confirmation
    // box.
    quiz().CurrentQuestionIndex = quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
    exam::ConfirmSubmit();
    // 2 finds its book row; 211 copies the first 客车专用 bank row (index 0, so a 选择 question with no
    // chapter); 950 is not in the bank, so only the number and count 1 are stored.
    EXPECT_EQ(tableRows(s(u"错题"), kBookFields),
              (QStringList{s(u"李四|2||||4"),
                           s(u"|211|客车专用||选择|1"), s(u"|950||||1")}));
    EXPECT_TRUE(tableRows(s(u"成绩"), kScoreFields).isEmpty()); // practice never scores
}

TEST_F(Submission, WrongQuestionPracticeRaisesSkippedQuestions)
{
    addWrongRow(s(u"1"));
    addWrongRow(s(u"2"));
    addWrongRow(s(u"3"));
    exam::RunMenuCommand(1, 3);
    exam::StartQuiz();
    // Book question 1 is chapter 1's first question, a 选择 question whose answer is B, so the
    // second button answers it right.
    QTest::mouseClick(window->answerButtons[1], Qt::LeftButton); // question 1 answered right
    boxes().shown.clear();
    boxes().answers = {platform::BoxAnswer::Yes};
    exam::ConfirmSubmit();
    ASSERT_EQ(boxes().shown.size(), 2);
    // Unanswered questions count as done and wrong, so 3 done and 1 right gives 33%.
    EXPECT_EQ(boxes().shown[1].text,
              s(u"你本次所选的单项练习题目共有3道题。\r\n你已完成3道，做对1道,正确率:33%。"));
    QStringList counts;
    for (const QString& row : tableRows(s(u"错题"), {s(u"错题编号"), s(u"做错次数")}))
        counts << row;
    // Question 1 was answered right and keeps count 1; the skipped questions 2 and 3 each rise
    // from 1 to 2.
    EXPECT_EQ(counts, (QStringList{s(u"1|1"), s(u"2|2"), s(u"3|2")}));
}

// Each answer finds the first book row of its number, also a row this submission added,
// and a new row copies the first bank row of its 编号.
TEST_F(Submission, EachAnswerFindsTheFirstRowOfItsNumber)
{
    {
        // The added row goes to the end of 题库, so the lookup by 编号 7 must pick the generated
        // chapter 1 row that comes first.
        platform::RecordSet bank(&window->databaseConnection); // a second row with 编号 7
        bank.OpenTable(s(u"题库"));
        bank.AddRecord();
        bank.WriteIntegerField(s(u"编号"), 7);
        bank.WriteTextField(s(u"车型"), s(u"货车专用"));
        bank.WriteTextField(s(u"题型"), s(u"判断"));
    }
    const QString chapter1 = chapterTitles()[0];
    const struct
    {
        const char* name;
        QStringList book;
        QStringList answers;
        QStringList rows; // 错题编号|车型|章节|题型|做错次数
    } cases[] = {
        {"a number twice in the book", {s(u"2"), s(u"2")}, {s(u"2"), s(u"2")},
         {s(u"2||||3"), s(u"2||||1")}},
        {"a new number answered twice", {}, {s(u"211"), s(u"211")}, {s(u"211|客车专用||选择|2")}},
        {"the first of two bank rows", {}, {s(u"7")}, {s(u"7|汽车类|") + chapter1 + s(u"|选择|1")}},
        {"a number with blanks", {s(u"7")}, {s(u" 7")},
         {s(u"7||||1"), s(u" 7|汽车类|") + chapter1 + s(u"|选择|1")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The book is emptied for each case; the extra bank row stays for all of them.
        ASSERT_TRUE(window->databaseConnection.execute(s(u"DELETE FROM 错题")));
        for (const QString& number : c.book)
            addWrongRow(number);
        exam::RunMenuCommand(1, 2);
        exam::StartQuiz();
        quiz().AnsweredWrong = c.answers;
        quiz().CurrentQuestionIndex = quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size();
        exam::ConfirmSubmit();
        EXPECT_EQ(tableRows(s(u"错题"), {s(u"错题编号"), s(u"车型"), s(u"章节"), s(u"题型"), s(u"做错次数")}),
                  c.rows);
        // The shared set ends on the book's rows of the last answer.
        EXPECT_EQ(window->recordSet.tableName(), s(u"错题"));
        // For "a number twice in the book" the last answer is 2, and the filter "2|" matches both
        // book rows, so the set holds 2 records.
        EXPECT_EQ(window->recordSet.RecordCount(), c.rows.filter(c.answers.last() + u'|').size());
    }
}

TEST(PracticeResult, RateIsAWholePercentage)
{
    // The rate is rounded, not truncated: 2 of 3 shows 67%, 1 of 7 shows 14%, and none done shows
    // 0% without dividing by zero.
    EXPECT_EQ(exam::practiceResultMessage(10, 3, 2),
              QStringLiteral("你本次所选的单项练习题目共有10道题。\r\n你已完成3道，做对2道,正确率:67%。"));
    EXPECT_TRUE(exam::practiceResultMessage(7, 7, 1).endsWith(QStringLiteral("正确率:14%。")));
    EXPECT_TRUE(exam::practiceResultMessage(5, 0, 0).endsWith(QStringLiteral("正确率:0%。")));
}

TEST_F(Submission, AFailedWriteChangesNothingAndSaysSo)
{
    // The trigger makes every insert into 错题 fail, so the book update fails even though the score
    // insert itself is allowed.
    ASSERT_TRUE(window->databaseConnection.execute(
        s(u"CREATE TRIGGER refuse BEFORE INSERT ON 错题 BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    startMockExam(s(u"张三"));
    quiz().AnsweredWrong = {s(u"5")};
    // Index 100 is the last question, so no confirmation precedes the result; the second box
    // reports that nothing was saved.
    quiz().CurrentQuestionIndex = 100;
    exam::ConfirmSubmit();
    ASSERT_EQ(boxes().shown.size(), 2);
    EXPECT_TRUE(boxes().shown[1].text.contains(s(u"没有保存")));
    // The score row written in the same submission is gone too, which shows that both writes
    // commit or fail together.
    EXPECT_TRUE(tableRows(s(u"成绩"), kScoreFields).isEmpty()); // the score row went back too
    EXPECT_TRUE(tableRows(s(u"错题"), kBookFields).isEmpty());
    EXPECT_FALSE(window->submitButton->isEnabled());
}

TEST_F(Submission, AWholeMockExaminationByClicks)
{
    quiz().StudentName = s(u"王五");
    window->show();
    QTest::mouseClick(window->menu->itemWidget(1, 0), Qt::LeftButton);
    ASSERT_TRUE(window->startButton->isEnabled());
    QTest::mouseClick(window->startButton, Qt::LeftButton);
    QStringList missed;
    for (int ordinal = 1; ordinal <= 100; ++ordinal) {
        ASSERT_EQ(quiz().CurrentQuestionIndex, ordinal);
        // A true/false question shows only two answer buttons, so a visible third button marks a
        // 选择 question.
        const bool choice = window->answerButtons[2]->isVisibleTo(window.get());
        const bool answerRight = ordinal > 5;
        // The number is read from the shared record set before the click, because the click moves
        // on to the next question.
        if (!answerRight)
            missed << QString::number(window->recordSet.ReadIntegerField(s(u"编号")));
        // Right answers are B for 选择 and 正确 for 判断; the wrong ones pick C or 错误. The first 5
        // questions are missed, which gives a score of 95.
        QPushButton* button = window->answerButtons[answerRight ? (choice ? 1 : 0) : (choice ? 2 : 1)];
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(quiz().CurrentQuestionIndex, 100); // the last answer keeps question 100 on screen
    EXPECT_EQ(window->scoreLabel->text(), s(u"95"));
    QTest::mouseClick(window->submitButton, Qt::LeftButton);
    EXPECT_EQ(boxTexts(), QStringList{s(u"恭喜你考试合格！\r\n你的得分为:95")});
    EXPECT_EQ(tableRows(s(u"成绩"), kScoreFields), QStringList{s(u"王五|95|合格")});
    QStringList book;
    for (const QString& row : tableRows(s(u"错题"), {s(u"学员姓名"), s(u"错题编号"), s(u"做错次数")}))
        book << row;
    QStringList expected;
    for (const QString& number : missed)
        expected << s(u"王五|") + number + s(u"|1");
    EXPECT_EQ(book, expected);
    EXPECT_FALSE(window->submitButton->isEnabled());
    EXPECT_FALSE(window->startButton->isEnabled());
}

// A count at its largest value stays there instead of wrapping round to a negative number.
TEST_F(Submission, AWrongCountAtItsMaximumStaysThere)
{
    addWrongRow(s(u"1"), s(u"李四"), std::numeric_limits<qint32>::max());
    exam::RunMenuCommand(1, 3);
    exam::StartQuiz();
    // With one book row, index 1 is the last question, so ConfirmSubmit submits it unanswered and
    // raises its count.
    quiz().CurrentQuestionIndex = 1; // the last question of the book
    exam::ConfirmSubmit();
    EXPECT_EQ(tableRows(s(u"错题"), {s(u"做错次数")}), QStringList{s(u"2147483647")});
}
