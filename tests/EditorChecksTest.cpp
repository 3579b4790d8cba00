/*
 * Tests the editor's maintenance buttons. These are renumbering, counting one category or chapter,
 * and the duplicate check. Counting narrows the set that browsing and the duplicate check then
 * walk. Each test checks the boxes shown and that the form is left as it was.
 */
#include "EditorFixture.h"

#include <QRadioButton>

namespace {

class EditorChecks : public EditorFixture
{
  protected:
    QStringList duplicateMessages()
    {
        // Clearing earlier boxes leaves only the duplicate check's messages.
        boxes().shown.clear();
        click(editor->duplicatesButton);
        return boxTexts();
    }
    // p and q are 1-based positions in the opened set; number and otherNumber are those rows' 编号.
    static QString duplicate(int p, int number, int q, int otherNumber)
    {
        return QStringLiteral("打开的第%1条/编号%2与打开的第%3条/编号%4重复")
            .arg(p)
            .arg(number)
            .arg(q)
            .arg(otherNumber);
    }
};

} // namespace

TEST_F(EditorChecks, RenumberingNumbersTheBankInTableOrder)
{
    openEditor(plainBank(5));
    click(editor->nextButton);
    click(editor->deleteButton); // 题2: a gap
    click(editor->nextButton);
    click(editor->addButton);
    // After the delete and two adds, the numbers are 1, 3, 4, 5, 6, 7. Renumbering makes them 1 to
    // 6 while keeping the questions in table order.
    click(editor->addButton); // numbered after the highest, the gap kept
    const QStringList shown = form();
    const QString shownOrdinal = ordinal();
    EXPECT_EQ(bankNumbers(), (QStringList{s(u"1"), s(u"3"), s(u"4"), s(u"5"), s(u"6"), s(u"7")}));
    boxes().shown.clear();

    click(editor->renumberButton);
    EXPECT_EQ(bankNumbers(), (QStringList{s(u"1"), s(u"2"), s(u"3"), s(u"4"), s(u"5"), s(u"6")}));
    EXPECT_EQ(bankQuestions().mid(0, 4), (QStringList{s(u"题1"), s(u"题3"), s(u"题4"), s(u"题5")}));
    // Renumbering shows no box and keeps the form and the ordinal, but leaves no current record.
    EXPECT_TRUE(boxTexts().isEmpty());
    EXPECT_EQ(form(), shown);
    EXPECT_EQ(ordinal(), shownOrdinal);
    EXPECT_EQ(editor->records.RecordCount(), 6);
    EXPECT_FALSE(editor->records.hasCurrentRecord());
}

TEST_F(EditorChecks, CountReportsAndOpensOneCategoryOrChapter)
{
    QVector<BankRow> rows = generatedBank(3, 2); // 21 general, 2 of each special category
    // A name with apostrophes checks that quote characters in the chosen text are matched as plain
    // text.
    rows << specialQuestion(s(u"O'Neil's"), 1, true);
    const struct
    {
        const char* name;
        bool byCategory;
        std::function<void(bankedit::QuestionBankEditorWindow&)> choose;
        QString message;
        int count;
    } cases[] = {
        {"a vehicle category", true,
         [](bankedit::QuestionBankEditorWindow& e) { e.categoryBox->setCurrentIndex(1); },
         s(u"客车专用有：2题"), 2},
        {"a chapter", false,
         [](bankedit::QuestionBankEditorWindow& e) { e.chapterBox->setCurrentIndex(1); },
         chapterTitles().at(1) + s(u"有：3题"), 3},
        {"a key with apostrophes", true,
         [](bankedit::QuestionBankEditorWindow& e) { e.categoryBox->setEditText(s(u"O'Neil's")); },
         s(u"O'Neil's有：1题"), 1},
        {"nothing of it", false,
         [](bankedit::QuestionBankEditorWindow& e) { e.chapterBox->setEditText(s(u"没有的章")); },
         s(u"没有的章有：0题"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(rows);
        // When checked, the category box gives the key; otherwise the chapter box does.
        if (c.byCategory)
            editor->byCategoryButton->setChecked(true);
        c.choose(*editor);
        const QStringList shown = form();
        click(editor->countButton);
        ASSERT_EQ(boxes().shown.size(), 1);
        EXPECT_EQ(boxes().shown[0].text, c.message);
        EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::None);
        // The record set is narrowed to the counted questions, while the form keeps what it
        // showed.
        EXPECT_EQ(editor->records.RecordCount(), c.count);
        EXPECT_EQ(form(), shown);
        boxes().shown.clear();
    }

    // Browsing then walks the counted questions only.
    openEditor(rows);
    editor->byCategoryButton->setChecked(true);
    editor->categoryBox->setCurrentIndex(2);
    click(editor->countButton);
    // After counting 货车专用, the first Next shows that category's first question.
    click(editor->nextButton);
    EXPECT_EQ(form().value(1), s(u"货车专用"));
    EXPECT_EQ(shownQuestion(), s(u"货车专用第1题"));
}

TEST_F(EditorChecks, DuplicatesAreReportedFromEachSideInSetOrder)
{
    const auto bankWith = [](const std::function<void(QVector<BankRow>&)>& change) {
        QVector<BankRow> rows = plainBank(10);
        change(rows);
        return rows;
    };
    // copy keeps the target's own 编号, so the two rows differ only in what the case changes
    // afterwards.
    const auto copy = [](QVector<BankRow>& rows, int from, int to) {
        const std::optional<int> number = rows[to].number;
        rows[to] = rows[from];
        rows[to].number = number;
    };
    const struct
    {
        const char* name;
        QVector<BankRow> rows;
        QStringList messages;
    } cases[] = {
        {"a pair at positions 3 and 7",
         bankWith([&](auto& r) {
             copy(r, 3, 7);
             r[7].chapter = chapterTitles().at(6); // the chapter is not compared
             r[7].answer3 = s(u"C.别的");
             r[7].picture = jpeg(Qt::red);
         }),
         {duplicate(4, 4, 8, 8), duplicate(8, 8, 4, 4)}},
        {"differing only in 答案4",
         bankWith([&](auto& r) {
             copy(r, 0, 1);
             r[1].answer4 = s(u"D.别的");
         }),
         {duplicate(1, 1, 2, 2), duplicate(2, 2, 1, 1)}},
        {"differing only in 答案1",
         bankWith([&](auto& r) {
             copy(r, 0, 1);
             r[1].answer1 = s(u"A.别的");
         }),
         {}},
        {"three alike",
         bankWith([&](auto& r) {
             copy(r, 2, 5);
             copy(r, 2, 9);
         }),
         {duplicate(3, 3, 6, 6), duplicate(6, 6, 3, 3), duplicate(10, 10, 3, 3)}},
        {"the same 编号",
         bankWith([&](auto& r) {
             copy(r, 2, 5);
             r[5].number = 3;
         }),
         {}},
        {"empty fields alike",
         bankWith([&](auto& r) {
             r[8].answer1 = s(u"");
             copy(r, 8, 9);
             r[9].answer1 = QString(); // no value
         }),
         {duplicate(9, 9, 10, 10), duplicate(10, 10, 9, 9)}},
    };
    // Each row that has a match is reported against the first other matching row in set order.
    // With three alike at positions 3, 6 and 10, that gives 3→6, 6→3 and 10→3. Rows alike in every
    // compared field but sharing 编号 3 give no message. An empty answer and a missing one count as
    // equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(c.rows);
        const QStringList shown = form();
        EXPECT_EQ(duplicateMessages(), c.messages);
        for (const auto& box : boxes().shown)
            EXPECT_EQ(box.icon, platform::BoxIcon::None);
        EXPECT_EQ(form(), shown);
        EXPECT_EQ(ordinal(), s(u"1"));
        // The check leaves the ordinal at 1 and no current record.
        EXPECT_FALSE(editor->records.hasCurrentRecord());
    }
}

TEST_F(EditorChecks, AddedQuestionsAreComparedAtOnce)
{
    openEditor(plainBank(3));
    for (int i = 0; i < 2; ++i) { // the same question twice, numbered 4 and 5 as added
        editor->setQuestionText(s(u"新题"));
        editor->answerEdits[0]->setText(s(u"A.是"));
        click(editor->addButton);
    }
    const QStringList messages = {duplicate(4, 4, 5, 5), duplicate(5, 5, 4, 4)};
    EXPECT_EQ(duplicateMessages(), messages);
    click(editor->renumberButton);
    // Added rows are checked without reopening the editor. Renumbering keeps 4 and 5, the numbers
    // they were given when added.
    EXPECT_EQ(duplicateMessages(), messages);
}

TEST_F(EditorChecks, AfterACountTheCheckCoversTheCountedQuestions)
{
    QVector<BankRow> rows = generatedBank(0, 0);
    for (int i = 0; i < 420; ++i) {
        BankRow row = specialQuestion(i % 3 == 0 ? s(u"客车专用") : s(u"货车专用"), i, true);
        row.number = i + 1;
        rows << row;
    }
    // 客车专用 rows at positions 0, 3, 6, …: its second and fifth are positions 3 and 12.
    rows[12].question = rows[3].question;
    rows[3].number = 130;
    rows[12].number = 412;
    rows[1].question = rows[2].question; // a pair among 货车专用, outside the count
    openEditor(rows);

    editor->byCategoryButton->setChecked(true);
    editor->categoryBox->setCurrentIndex(1);
    click(editor->countButton);
    // Positions count within the counted set (2 and 5), while the numbers are the rows' own 编号
    // (130 and 412).
    EXPECT_EQ(duplicateMessages(),
              (QStringList{duplicate(2, 130, 5, 412), duplicate(5, 412, 2, 130)}));
}

TEST_F(EditorChecks, AnEmptyBankIsQuietlyMaintained)
{
    openEditor({});
    click(editor->renumberButton);
    EXPECT_TRUE(duplicateMessages().isEmpty());
    click(editor->countButton);
    // With no category or chapter chosen, the count message starts with the empty key.
    EXPECT_EQ(boxTexts(), QStringList{s(u"有：0题")});
}
