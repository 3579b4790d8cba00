#include "QuizFixture.h"

#include "exam/PracticeSelectionWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class PracticeSelection : public QuizFixture
{
protected:
    // Chapters 1 and 2 with both types and a row of another type, rows whose 章节 is empty
    // and a special-category row that has no 章节 at all.
    void SetUp() override
    {
        QuizFixture::SetUp();
        BankRow odd = chapterQuestion(2, 3, true);
        odd.type = s(u"多选");
        BankRow emptyChapterChoice = chapterQuestion(1, 9, true);
        emptyChapterChoice.chapter = s(u"");
        BankRow emptyChapterTrueFalse = chapterQuestion(1, 10, false);
        emptyChapterTrueFalse.chapter = s(u"");
        folder.writeBank({
            chapterQuestion(1, 1, true),                 // 1
            chapterQuestion(2, 1, true),                 // 2
            chapterQuestion(2, 2, false),                // 3
            chapterQuestion(1, 2, false),                // 4
            odd,                                         // 5
            chapterQuestion(2, 4, false),                // 6
            emptyChapterChoice,                          // 7
            specialQuestion(s(u"客车专用"), 1, false),   // 8
            emptyChapterTrueFalse,                       // 9
            chapterQuestion(1, 3, true),                 // 10
        });
        start();
    }
};

} // namespace

TEST_F(PracticeSelection, ConfirmSelectsTheRowsOfTheChosenTypeOrChapter)
{
    enum class By { Type, Chapter };
    const struct
    {
        const char* name;
        By by;
        int item; // -1: the box left as it opened
        int total;               // rows left on the shared record set
        const char16_t* message; // nullptr: no message
        QVector<qint32> choice;
        QVector<qint32> trueFalse;
    } cases[] = {
        {"type 选择", By::Type, 0, 4, u"共有4道题，其中选择题4道，判断题0道。", {1, 2, 7, 10}, {}},
        {"type 判断", By::Type, 1, 5, u"共有5道题，其中选择题0道，判断题5道。", {}, {3, 4, 6, 8, 9}},
        // The row of type 多选 counts in the total but in neither list.
        {"chapter 2", By::Chapter, 1, 4, u"共有4道题，其中选择题1道，判断题2道。", {2}, {3, 6}},
        // Empty 章节 is selected, a missing one (row 8) is not.
        {"empty chapter item", By::Chapter, 7, 2, u"共有2道题，其中选择题1道，判断题1道。", {7}, {9}},
        {"chapter box untouched", By::Chapter, -1, 2, u"共有2道题，其中选择题1道，判断题1道。", {7}, {9}},
        {"chapter without questions", By::Chapter, 6, 0, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // As the menu leaves it, but with stale lists that must be replaced.
        quiz().PracticeMode = 1;
        quiz().ChoiceQuestionList = {99};
        quiz().TrueFalseQuestionList = {98};
        window->startButton->setEnabled(false);
        boxes().shown.clear();

        exam::PracticeSelectionWindow selection;
        selection.show();
        if (c.by == By::Type) {
            selection.byType->setChecked(true);
            selection.typeBox->setCurrentIndex(c.item);
        } else {
            selection.byChapter->setChecked(true);
            if (c.item >= 0)
                selection.chapterBox->setCurrentIndex(c.item);
        }
        QTest::mouseClick(selection.confirmButton, Qt::LeftButton);

        EXPECT_EQ(boxTexts(), c.message ? QStringList{s(c.message)} : QStringList{});
        EXPECT_EQ(quiz().ChoiceQuestionList, c.choice);
        EXPECT_EQ(quiz().TrueFalseQuestionList, c.trueFalse);
        EXPECT_EQ(quiz().PracticeMode, 1);
        EXPECT_TRUE(window->startButton->isEnabled());
        EXPECT_FALSE(selection.isVisible());
        EXPECT_EQ(selection.result(), QDialog::Accepted);
        // The practice steps through these rows on the shared record set.
        EXPECT_EQ(window->recordSet.tableName(), s(u"题库"));
        EXPECT_EQ(window->recordSet.RecordCount(), c.total);
    }
}

TEST_F(PracticeSelection, ConfirmWithNothingChosenKeepsTheWindowOpenAndChangesNothing)
{
    quiz().ChoiceQuestionList = {99};
    quiz().TrueFalseQuestionList = {98};
    window->recordSet.OpenTable(s(u"题库"));
    window->recordSet.MoveToPosition(4);

    exam::PracticeSelectionWindow selection;
    selection.show();
    ASSERT_FALSE(selection.byType->isChecked());
    ASSERT_FALSE(selection.byChapter->isChecked());
    selection.chapterBox->setCurrentIndex(1);
    QTest::mouseClick(selection.confirmButton, Qt::LeftButton);

    EXPECT_TRUE(selection.isVisible());
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(quiz().ChoiceQuestionList, QVector<qint32>{99});
    EXPECT_EQ(quiz().TrueFalseQuestionList, QVector<qint32>{98});
    EXPECT_FALSE(window->startButton->isEnabled());
    EXPECT_EQ(window->recordSet.RecordCount(), 10);
    EXPECT_EQ(window->recordSet.CurrentPosition(), 4);
}
