/*
 * Checks what each quiz set-up menu command, RunMenuCommand(1, item), leaves behind: the practice
 * modes, the choice and true/false lists, the answered lists, the start button, the message boxes
 * and the cursor. The bank is 225 generated rows with row 3 typed "选择 ". That lets the tests see
 * sequential practice drop that row while wrong-question practice lists it as a choice question.
 * Each test writes the bank before start() and then works on the shared quiz state through quiz().
 */
#include "QuizFixture.h"

#include "exam/MenuCommands.h"

#include "shell/Settings.h"

#include <QApplication>

using exam::RunMenuCommand;

namespace {

class MenuSetup : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        QVector<BankRow> bank = generatedBank(30, 5); // 編号 1..225, alternately choice/true-false
        bank[2].type = s(u"选择 ");                   // 编号 3: a type with a trailing blank
        folder.writeBank(bank);
        start();
    }

    QVector<qint32> listOf(std::initializer_list<qint32> values) { return QVector<qint32>(values); }
};

} // namespace

TEST_F(MenuSetup, EachSetUpLeavesItsState)
{
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        int practiceMode, wrongPracticeMode;
        int listTotal;
        bool startEnabled;
        QStringList boxes;
    };
    // Sequential practice lists 224 questions. The bank has 114 choice rows and 111 true/false
    // rows, and row 3 leaves the choice list, so 113 + 111 are listed while the message's total
    // still counts all 225.
    const Case cases[] = {
        {"mock examination", [] { RunMenuCommand(1, 0); }, 0, 0, 100, true, {}},
        {"single item, window closed", [] { closingModalWindows([] { RunMenuCommand(1, 1); }); },
         1, 0, 0, false, {}},
        {"sequential", [] { RunMenuCommand(1, 2); }, 1, 0, 224, true,
         {s(u"共有225道题，其中选择题113道，判断题111道。")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These are sentinel values, so each case proves that its set-up clears the answered lists
        // and overwrites both modes.
        quiz().AnsweredRight = {s(u"9")};
        quiz().PracticeMode = 7;
        quiz().WrongPracticeMode = 7;
        boxes().shown.clear();
        c.setUp();
        EXPECT_EQ(quiz().PracticeMode, c.practiceMode);
        EXPECT_EQ(quiz().WrongPracticeMode, c.wrongPracticeMode);
        EXPECT_EQ(quiz().ChoiceQuestionList.size() + quiz().TrueFalseQuestionList.size(), c.listTotal);
        EXPECT_TRUE(quiz().AnsweredRight.isEmpty());
        EXPECT_TRUE(quiz().AnsweredWrong.isEmpty());
        EXPECT_EQ(window->startButton->isEnabled(), c.startEnabled);
        EXPECT_EQ(boxTexts(), c.boxes);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the busy cursor is gone again
    }
}

TEST_F(MenuSetup, SequentialPracticeListsTheBankInTableOrder)
{
    RunMenuCommand(1, 2);
    const QVector<qint32>& choice = quiz().ChoiceQuestionList;
    ASSERT_GE(choice.size(), 3);
    EXPECT_EQ(choice.mid(0, 3), listOf({1, 5, 7})); // 3 ("选择 ") goes into neither list
    EXPECT_EQ(quiz().TrueFalseQuestionList.mid(0, 3), listOf({2, 4, 6}));
    EXPECT_TRUE(std::is_sorted(choice.begin(), choice.end()));
    // The set-up scan keeps all 225 rows on the window's record set and leaves the record set past
    // its last row.
    EXPECT_EQ(window->recordSet.RecordCount(), 225);
    EXPECT_FALSE(window->recordSet.hasCurrentRecord()); // past its last row
}

TEST_F(MenuSetup, WrongQuestionPracticeReadsTheBookInOrder)
{
    // Book rows are listed in book order with duplicates kept; 950 and "x" stay in AnsweredWrong
    // but reach neither list.
    addWrongRow(s(u"5"));   // a choice question
    addWrongRow(s(u"4"));   // a true/false question
    addWrongRow(s(u"5"));   // again
    addWrongRow(s(u"950")); // no such question any more
    addWrongRow(s(u"3"));   // "选择 " counts as choice here
    addWrongRow(s(u"x"));   // not a number
    {
        // The braces end this RecordSet before the command runs; the added row is a second 编号 5,
        // typed 判断.
        platform::RecordSet bank(&window->databaseConnection); // a later row with 编号 5 is not read
        bank.OpenTable(s(u"题库"));
        bank.AddRecord();
        bank.WriteIntegerField(s(u"编号"), 5);
        bank.WriteTextField(s(u"题型"), s(u"判断"));
    }
    RunMenuCommand(1, 3);
    EXPECT_EQ(quiz().PracticeMode, 1);
    EXPECT_EQ(quiz().WrongPracticeMode, 1);
    EXPECT_EQ(quiz().AnsweredWrong, (QStringList{s(u"5"), s(u"4"), s(u"5"), s(u"950"), s(u"3"), s(u"x")}));
    EXPECT_EQ(quiz().ChoiceQuestionList, listOf({5, 5, 3}));
    EXPECT_EQ(quiz().TrueFalseQuestionList, listOf({4}));
    EXPECT_TRUE(window->startButton->isEnabled());
    // The message counts the four listed entries, not the six book rows.
    EXPECT_EQ(boxTexts(), QStringList{s(u"共有4道错题，其中选择题3道，判断题1道。")});
}

TEST_F(MenuSetup, AnEmptyBookStartsNothing)
{
    // Sequential practice first fills the lists and enables start, so the test can see the empty
    // book undo both.
    RunMenuCommand(1, 2);
    boxes().shown.clear();
    RunMenuCommand(1, 3);
    ASSERT_EQ(boxes().shown.size(), 1);
    EXPECT_EQ(boxes().shown[0].text, s(u"没有错题！"));
    EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::Information);
    EXPECT_TRUE(quiz().ChoiceQuestionList.isEmpty());
    EXPECT_TRUE(quiz().TrueFalseQuestionList.isEmpty());
    EXPECT_FALSE(window->startButton->isEnabled());
    EXPECT_EQ(quiz().PracticeMode, 1);
    // An empty book sets PracticeMode to 1 but leaves WrongPracticeMode at 0.
    EXPECT_EQ(quiz().WrongPracticeMode, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MenuSetup, ContactTextAndUnknownItemsChangeNothing)
{
    RunMenuCommand(1, 0);
    const QVector<qint32> paper = quiz().ChoiceQuestionList;
    // Menu 3 item 0, menu 4 item 0 and menu 1 item 9 together show one information box. They leave
    // the mock paper and the start button as they were; the mock examination itself shows no box.
    RunMenuCommand(3, 0);
    RunMenuCommand(4, 0);
    RunMenuCommand(1, 9);
    ASSERT_EQ(boxes().shown.size(), 1);
    EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::Information);
    EXPECT_EQ(quiz().ChoiceQuestionList, paper);
    EXPECT_TRUE(window->startButton->isEnabled());
}
