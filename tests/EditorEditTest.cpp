/*
 * Tests how the question-bank editor adds, modifies, deletes, deletes all, takes pictures and
 * checks answers, using a bank that EditorFixture writes to disk. Each openEditor call writes the
 * bank anew and starts a fresh main window and editor. The tests then drive the widgets with QTest
 * clicks and keys, and check the 题库 table through record sets of their own and the message boxes
 * that boxes() records. SetUp puts a ScriptedFileChooser in place of the platform's file dialog,
 * so choosing a picture returns whatever path the test put in files->path. TearDown installs the
 * earlier chooser again.
 */
#include "EditorFixture.h"

#include "platform/FileDialog.h"
#include "platform/Files.h"

#include <QDir>
#include <QRadioButton>

#include <sys/stat.h>

namespace {

// Answers the file dialog with a path (the empty text for a cancel) and notes the filters.
class ScriptedFileChooser : public platform::FileChooser
{
  public:
    // Records the filter of each dialog the editor opens and answers with the path the test set;
    // an empty path stands for a cancelled dialog.
    QString chooseFileToOpen(const QString& filter) override
    {
        filters << filter;
        return path;
    }
    QString path;
    // Holds one entry per dialog opened, in order, so a test can count the dialogs as well as
    // check the filter.
    QStringList filters;
};

// Adds the scripted chooser to the fixture's window and bank for the whole of each test.
class EditorEdit : public EditorFixture
{
  protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        auto chooser = std::make_unique<ScriptedFileChooser>();
        // The test keeps only a raw pointer. Ownership moves to the platform on the next line, and
        // the pointer is meant for use until TearDown installs the previous chooser again.
        files = chooser.get();
        previousChooser = platform::installFileChooser(std::move(chooser));
    }
    void TearDown() override
    {
        // Puts back the chooser that SetUp replaced, before the fixture's own teardown; files is
        // not to be used after this.
        platform::installFileChooser(std::move(previousChooser));
        EditorFixture::TearDown();
    }

    // Picks a picture file holding these bytes through 图片框1.
    void pickPicture(const QByteArray& bytes)
    {
        // The file is written and the path set before the press, because the press on the box
        // opens the dialog that returns this path.
        files->path = folder.path(s(u"图.jpg"));
        platform::WriteFileBytes(files->path, bytes);
        QTest::mousePress(editor->pictureBox, Qt::LeftButton);
    }
    // One key press on the type box moves its selection by one item; the tests use Down for 判断 and
    // Up for 选择.
    void chooseType(Qt::Key key) { QTest::keyClick(editor->typeBox, key); }
    // Leaves type, category, chapter and correct answer as they are, so each test sets those
    // itself.
    void fillForm(const QString& question)
    {
        editor->setQuestionText(question);
        for (int i = 0; i < 4; ++i)
            editor->answerEdits[i]->setText(QStringLiteral("选项%1").arg(i + 1));
    }

    // Every column of the question at the position as stored, a column holding no value
    // as "∅" and the pictures as hexadecimal bytes.
    QStringList storedQuestion(int position)
    {
        // Uses a record set of its own on the window's connection, so reading here does not move
        // editor->records.
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(s(u"题库"));
        rs.MoveToPosition(position);
        QStringList values;
        for (const QString& column : allColumns + QStringList{s(u"题号")})
            values << (rs.isNull(column) ? s(u"∅") : rs.ReadTextField(column));
        // Pictures are compared as hexadecimal text and a null column as "∅", so a picture changed
        // by a single byte or stored in the wrong column shows up in the list.
        for (const QString& column : {s(u"图片"), s(u"题内图")})
            values << (rs.isNull(column) ? s(u"∅")
                                         : QString::fromLatin1(rs.ReadBytesField(column).toHex()));
        return values;
    }

    // These are the ten columns that form() shows, in the same order, so rows from
    // bankRows(allColumns) line up with form().
    const QStringList allColumns = {s(u"编号"),  s(u"车型"),    s(u"章节"),  s(u"题型"),
                                    s(u"问题"),  s(u"答案1"),   s(u"答案2"), s(u"答案3"),
                                    s(u"答案4"), s(u"正确答案")};
    ScriptedFileChooser* files = nullptr;
    std::unique_ptr<platform::FileChooser> previousChooser;
};

} // namespace

// Each case adds a 判断 question to a fresh three-row bank numbered 1 to 3. The stored 编号 is 4, one
// past the highest, even though the ordinal box was set to 7; after the add the ordinal box shows
// 8.
TEST_F(EditorEdit, AddAppendsTheFormAndPreparesTheNextEntry)
{
    const QByteArray picture = jpeg(Qt::green);
    const struct
    {
        const char* name;
        bool inQuestion;
        bool withPicture;
    } cases[] = {
        {"picture beside the question", false, true},
        {"picture in the question", true, true},
        {"no picture", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(plainBank(3));
        editor->ordinalEdit->setText(s(u"7"));
        editor->categoryBox->setCurrentIndex(2); // 货车专用
        // The empty item stores no chapter text, which appears as the empty field between 货车专用 and
        // 判断 in the expected row.
        editor->chapterBox->setCurrentIndex(7);  // the empty item
        chooseType(Qt::Key_Down);                // 判断
        // Index 5 of the answer box is stored as 错误, as the expected row shows.
        editor->correctAnswerBox->setCurrentIndex(5);
        editor->setQuestionText(s(u"货车可以 载人。"));
        editor->pictureInQuestionBox->setChecked(c.inQuestion);
        if (c.withPicture)
            pickPicture(picture);
        EXPECT_EQ(editor->pictureBox->pictureBytes(), c.withPicture ? picture : QByteArray());

        click(editor->addButton);
        // Position 3 is the fourth row, the one just added. Answers 1 and 2 hold 正确 and 错误, which
        // choosing 判断 filled in, and answers 3 and 4 stay empty.
        EXPECT_EQ(bankRows(allColumns).value(3),
                  s(u"4|货车专用||判断|货车可以 载人。|正确|错误|||错误"));
        const QByteArray stored = c.withPicture ? picture : QByteArray("");
        // The picture goes to 题内图 when the in-question box is ticked and to 图片 otherwise; with no
        // picture, both columns read back empty.
        EXPECT_EQ(bankBytes(3, s(u"图片")), c.inQuestion ? QByteArray() : stored);
        EXPECT_EQ(bankBytes(3, s(u"题内图")), c.inQuestion ? stored : QByteArray());
        EXPECT_EQ(editor->records.CurrentPosition(), 3);

        // After the add the form is ready for the next entry: number, chapter, stem and picture
        // are cleared, while category, type, preset answers, correct answer and tick are kept.
        EXPECT_EQ(ordinal(), s(u"8"));
        EXPECT_EQ(form(), (QStringList{s(u""), s(u"货车专用"), s(u""), s(u"判断"), s(u""),
                                       s(u"正确"), s(u"错误"), s(u""), s(u""), s(u"错误")}));
        EXPECT_FALSE(editor->pictureBox->hasPicture());
        EXPECT_EQ(editor->pictureInQuestionBox->isChecked(), c.inQuestion);
        EXPECT_TRUE(boxTexts().isEmpty());
    }
    // files->filters builds up across all the cases, because SetUp installs the chooser once per
    // test, so only the first entry is checked.
    EXPECT_EQ(files->filters.value(0), s(u"*.jpg|*.jpg"));
}

TEST_F(EditorEdit, ModifyWritesTheShownQuestionButNotItsCategoryAndMovesOn)
{
    QVector<BankRow> rows = plainBank(3);
    // Only a symbol is set on 题2, so showing it ticks the in-question box.
    rows[1].symbol = jpeg(Qt::blue);
    openEditor(rows);
    click(editor->nextButton); // 题2, its 题内图 on show
    EXPECT_TRUE(editor->pictureInQuestionBox->isChecked());
    editor->pictureInQuestionBox->setChecked(false);
    // The category picked here is not written: the row keeps 汽车类, while chapter, type, stem,
    // answers and correct answer take the form's values.
    editor->categoryBox->setCurrentIndex(1);
    editor->chapterBox->setCurrentIndex(2);
    chooseType(Qt::Key_Up); // 选择
    fillForm(s(u"改过的题"));
    // Index 3 is stored as D, as the expected row shows.
    editor->correctAnswerBox->setCurrentIndex(3);

    click(editor->modifyButton);
    EXPECT_EQ(bankRows(allColumns).value(1), s(u"2|汽车类|") + chapterTitles().at(2) +
                                                 s(u"|选择|改过的题|选项1|选项2|选项3|选项4|D"));
    // With the box unticked, the box's picture is written to 图片 and 题内图 keeps the bytes it held,
    // so both columns end up equal.
    EXPECT_EQ(bankBytes(1, s(u"图片")),
              rows[1].symbol); // the box's picture, in the column the user chose
    EXPECT_EQ(bankBytes(1, s(u"题内图")), rows[1].symbol);
    // After storing, the editor moves on to 题3 at ordinal 3.
    EXPECT_EQ(shownQuestion(), s(u"题3"));
    EXPECT_EQ(ordinal(), s(u"3"));

    // On the last question the change is stored and the editor stays.
    fillForm(s(u"最后一题"));
    // 题3 is the last of three questions: the change is stored, 没有了！ is shown, and both position
    // and ordinal stay on it.
    click(editor->modifyButton);
    EXPECT_EQ(bankQuestions().value(2), s(u"最后一题"));
    EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
    EXPECT_EQ(editor->records.CurrentPosition(), 2);
    EXPECT_EQ(ordinal(), s(u"3"));
}

// 修改 and 删除 act only on a question reached by moving through the bank. Otherwise each press shows
// chooseFirst and nothing is written.
TEST_F(EditorEdit, ModifyAndDeleteTouchOnlyAQuestionTheFormShows)
{
    const QStringList original = {s(u"题1"), s(u"题2"), s(u"题3"), s(u"题4")};
    const QString chooseFirst = s(u"没有选中的题目。\r\n请先用上一题、下一题或移到:选出一道题。");
    const struct
    {
        const char* name;
        std::function<void(bankedit::QuestionBankEditorWindow&)> before;
    } cases[] = {
        {"right after opening", [](bankedit::QuestionBankEditorWindow&) {}},
        {"after a count",
         [](bankedit::QuestionBankEditorWindow& e) {
             e.byCategoryButton->setChecked(true);
             click(e.countButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(plainBank(4));
        c.before(*editor);
        // Clears the messages shown while opening or counting, so only the two refusals are
        // compared.
        boxes().shown.clear();
        fillForm(s(u"不该写入"));
        click(editor->modifyButton);
        click(editor->deleteButton);
        EXPECT_EQ(bankQuestions(), original);
        EXPECT_EQ(boxTexts(), (QStringList{chooseFirst, chooseFirst}));
    }

    // Answered No, 删除 keeps the question; answered Yes, it goes and the form stays.
    click(editor->nextButton);
    boxes().shown.clear();
    boxes().answers = {platform::BoxAnswer::No};
    click(editor->deleteButton);
    EXPECT_EQ(bankQuestions(), original);
    ASSERT_EQ(boxes().shown.size(), 1);
    EXPECT_EQ(boxes().shown[0].text, s(u"删除了将不能恢复，确定要删除吗？"));
    EXPECT_EQ(boxes().shown[0].buttons, platform::BoxButtons::YesNo);
    EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::Information);

    // With no No queued this time, the confirmation lets the delete through. The form keeps
    // showing 题2 at ordinal 2, although its row is gone.
    click(editor->deleteButton);
    EXPECT_EQ(bankQuestions(), (QStringList{s(u"题1"), s(u"题3"), s(u"题4")}));
    EXPECT_EQ(shownQuestion(), s(u"题2"));
    EXPECT_EQ(ordinal(), s(u"2"));

    // Until the user moves on, neither button reaches the question that took its place.
    boxes().shown.clear();
    fillForm(s(u"不该写入"));
    // The form still shows the deleted 题2, so both buttons refuse instead of writing to 题3, which
    // now holds that position.
    click(editor->modifyButton);
    click(editor->deleteButton);
    EXPECT_EQ(bankQuestions(), (QStringList{s(u"题1"), s(u"题3"), s(u"题4")}));
    EXPECT_EQ(boxTexts(), (QStringList{chooseFirst, chooseFirst}));

    // An added question is the one before the user: 删除 takes it back.
    click(editor->addButton);
    EXPECT_EQ(bankQuestions().size(), 4);
    click(editor->deleteButton);
    EXPECT_EQ(bankQuestions(), (QStringList{s(u"题1"), s(u"题3"), s(u"题4")}));
}

TEST_F(EditorEdit, DeleteAllEmptiesTheOpenSet)
{
    {
        SCOPED_TRACE("whole bank, tenth question current");
        openEditor(generatedBank(2, 2));
        editor->ordinalEdit->setText(s(u"10"));
        click(editor->goToButton);
        // On the whole bank, every row goes and the record set is left empty, while the ordinal
        // box keeps 10.
        click(editor->deleteAllButton);
        EXPECT_TRUE(bankQuestions().isEmpty());
        EXPECT_EQ(editor->records.RecordCount(), 0);
        EXPECT_EQ(ordinal(), s(u"10"));
    }
    {
        SCOPED_TRACE("after counting 客车专用");
        openEditor(generatedBank(2, 2));
        editor->byCategoryButton->setChecked(true);
        editor->categoryBox->setCurrentIndex(1);
        click(editor->countButton);
        // The first 全删 is answered No and all 20 rows stay. The second deletes only the counted
        // 客车专用 rows, 20 - 18 = 2 of them, and leaves every other category.
        boxes().answers = {platform::BoxAnswer::No};
        click(editor->deleteAllButton);
        EXPECT_EQ(bankQuestions().size(), 20);
        click(editor->deleteAllButton);
        const QStringList categories = bankRows({s(u"车型")});
        EXPECT_EQ(categories.size(), 18);
        EXPECT_FALSE(categories.contains(s(u"客车专用")));
    }
}

// A new 编号 is always one more than the highest number present, even when a lower number is free.
TEST_F(EditorEdit, AnAddedQuestionIsNumberedAfterTheHighest)
{
    {
        SCOPED_TRACE("whole bank, a question added twice");
        openEditor(plainBank(5));
        click(editor->addButton);
        click(editor->addButton);
        EXPECT_EQ(bankNumbers(),
                  (QStringList{s(u"1"), s(u"2"), s(u"3"), s(u"4"), s(u"5"), s(u"6"), s(u"7")}));
    }
    {
        SCOPED_TRACE("after a delete: the number after the highest, never one in use");
        QVector<BankRow> rows = plainBank(7);
        for (int i = 0; i < rows.size(); ++i)
            rows[i].number = i + 1;
        // Removing this row drops the one numbered 2, so the add takes 8, one past 7, rather than
        // the free 2.
        rows.remove(1); // numbered 1, 3, 4, 5, 6, 7
        openEditor(rows);
        click(editor->addButton);
        EXPECT_EQ(bankNumbers().last(), s(u"8"));
    }
    {
        SCOPED_TRACE("an empty bank");
        openEditor({});
        click(editor->addButton);
        // With no rows, the first number given is 1.
        EXPECT_EQ(bankNumbers(), QStringList{s(u"1")});
    }
    {
        SCOPED_TRACE("after counting 客车专用, the last of the whole bank");
        openEditor(generatedBank(2, 2));
        editor->byCategoryButton->setChecked(true);
        editor->categoryBox->setCurrentIndex(1);
        click(editor->countButton);
        // After counting 客车专用, the new row still goes to the end of the whole table: position 20,
        // numbered 21, with the category the box shows.
        click(editor->addButton);
        EXPECT_EQ(bankRows({s(u"编号"), s(u"车型")}).value(20), s(u"21|客车专用"));
    }
}

// Puts every case in one bank and saves each row's stored values. It then presses 修改 on each row
// in turn without touching the form, and every column must read back byte for byte as it was.
TEST_F(EditorEdit, AnUnchangedModifyStoresExactlyWhatWasThere)
{
    // This is 40000 characters plus 尾, 40001 in all; the final character shows that the text was
    // not cut short.
    const QString longText = QString(40000, u'长') + s(u"尾");
    const struct
    {
        const char* name;
        std::function<void(BankRow&)> shape;
        bool symbolTicked; // 选择框1 once the question is shown
    } cases[] = {
        {"a symbol in the question", [](BankRow& r) { r.symbol = jpeg(Qt::blue); }, true},
        {"a picture beside it", [](BankRow& r) { r.picture = jpeg(Qt::red); }, false},
        {"both: the symbol is on show",
         [](BankRow& r) {
             r.symbol = jpeg(Qt::blue);
             r.picture = jpeg(Qt::red);
         },
         true},
        {"line breaks of every kind and a no-break space",
         [](BankRow& r) { r.question = s(u"甲\n乙\r丙\r\n丁\u00a0戊\u2028己\r\r\n\n"); }, false},
        {"a question longer than a one-line box holds",
         [&longText](BankRow& r) { r.question = longText; }, false},
        {"an answer longer than a one-line box holds",
         [&longText](BankRow& r) { r.answer4 = longText; }, false},
        {"no chapter stored", [](BankRow& r) { r.chapter.reset(); }, false},
    };
    QVector<BankRow> rows;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        rows << chapterQuestion(1 + i % 7, i, i % 2 == 0);
        // Each case reshapes the row just built, so case i is stored at position i.
        cases[i].shape(rows.last());
    }
    openEditor(rows);
    QVector<QStringList> before;
    for (int i = 0; i < rows.size(); ++i)
        before << storedQuestion(i);

    // Going to ordinal 1 selects the first row; from there each 修改 stores the shown row and moves
    // to the next.
    editor->ordinalEdit->setText(s(u"1"));
    click(editor->goToButton);
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The in-question box is ticked exactly where 题内图 holds a symbol, including the row where
        // 图片 also holds a picture.
        EXPECT_EQ(editor->pictureInQuestionBox->isChecked(), cases[i].symbolTicked);
        click(editor->modifyButton); // moves on to the next question
        EXPECT_EQ(storedQuestion(i), before[i]);
    }
    // After the last row, 修改 found no next question.
    EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
}

// Runs each bad answer through both 添加 and 修改. A full-width Ｃ is refused here, although the paste
// split in EditorSplitTest turns one into C.
TEST_F(EditorEdit, AddAndModifyRefuseAnAnswerTheQuizCannotMatch)
{
    const struct
    {
        const char16_t* type;
        const char16_t* answer;
    } cases[] = {
        {u"选择", u"Ｃ"},  {u"选择", u"正确"}, {u"选择", u"E"}, {u"选择", u""},
        {u"判断", u"误_"}, {u"判断", u"A"},    {u"判断", u""},
    };
    // A pointer to member picks the button, so one loop body serves both, and (*editor).*button
    // reads that member of the current editor.
    for (QPushButton* bankedit::QuestionBankEditorWindow::*button :
         {&bankedit::QuestionBankEditorWindow::addButton,
          &bankedit::QuestionBankEditorWindow::modifyButton}) {
        openEditor(plainBank(3));
        // Moving to 题2 selects a question, so that 修改 has a row to refuse to change.
        click(editor->nextButton);
        const QStringList stored = bankRows(allColumns);
        for (const auto& c : cases) {
            SCOPED_TRACE((s(c.type) + u' ' + s(c.answer)).toStdString());
            boxes().shown.clear();
            fillForm(s(u"答案对不上的题"));
            bankedit::QuestionBankEditorWindow::setComboText(editor->typeBox, s(c.type));
            bankedit::QuestionBankEditorWindow::setComboText(editor->correctAnswerBox, s(c.answer));
            const QStringList shown = form();

            click((*editor).*button);
            EXPECT_EQ(bankRows(allColumns), stored);
            ASSERT_EQ(boxTexts().size(), 1);
            // The single message names the type and the answers it allows, and says 没有添加 or 没有修改
            // according to the button pressed.
            EXPECT_TRUE(boxTexts()[0].startsWith(s(c.type) + s(u"题的答案只能是")));
            EXPECT_TRUE(boxTexts()[0].contains(
                button == &bankedit::QuestionBankEditorWindow::addButton ? s(u"没有添加")
                                                                         : s(u"没有修改")));
            // The form keeps what was typed, and the editor stays on 题2 at position 1.
            EXPECT_EQ(form(), shown);
            EXPECT_EQ(ordinal(), s(u"2"));
            EXPECT_EQ(editor->records.CurrentPosition(), 1);
        }
    }
}

// Any file that is refused leaves the yellow picture in the box and shows one message naming the
// path; a readable picture of another format replaces it.
TEST_F(EditorEdit, ThePictureChooserTakesOnlyAPictureOfSaneSize)
{
    openEditor(plainBank(1));
    const QByteArray kept = jpeg(Qt::yellow);
    pickPicture(kept);

    // These are PNG bytes under a .png name, even though the dialog's filter names *.jpg.
    const QByteArray png = jpeg(Qt::cyan, "PNG");

    QFile tooLarge(folder.path(s(u"太大.jpg")));
    ASSERT_TRUE(tooLarge.open(QIODevice::WriteOnly));
    tooLarge.write(jpeg(Qt::red));
    // 64 × 1024 × 1024 + 1 = 67108865 bytes, one byte past 64 MB.
    ASSERT_TRUE(tooLarge.resize(64 * 1024 * 1024 + 1)); // sparse: nothing is written
    tooLarge.close();
    const QString fifo = folder.path(s(u"管道.jpg"));
    // A named pipe would block an open for reading until a writer appears, so the chooser has to
    // refuse it without reading.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString text = folder.path(s(u"说明.jpg"));
    ASSERT_TRUE(platform::WriteFileBytes(text, "not a picture\n"));

    const struct
    {
        const char* name;
        QString path;
        bool taken;
    } cases[] = {
        {"a text file", text, false},
        {"a FIFO", fifo, false},
        {"a folder", folder.path(s(u"")), false},
        {"a file over 64 MB", tooLarge.fileName(), false},
        {"a missing file", folder.path(s(u"没有.jpg")), false},
        {"a picture in another format", folder.path(s(u"图.png")), true},
    };
    // Written after the table because its path is built inside the table.
    ASSERT_TRUE(platform::WriteFileBytes(cases[5].path, png));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes().shown.clear();
        files->path = c.path;
        QTest::mousePress(editor->pictureBox, Qt::LeftButton);
        EXPECT_EQ(editor->pictureBox->pictureBytes(), c.taken ? png : kept);
        EXPECT_TRUE(editor->pictureBox->hasPicture());
        if (c.taken) {
            EXPECT_TRUE(boxTexts().isEmpty());
            continue;
        }
        ASSERT_EQ(boxTexts().size(), 1);
        // The message shows the path with native separators and ends by saying that the picture in
        // the box did not change.
        EXPECT_TRUE(boxTexts()[0].contains(QDir::toNativeSeparators(c.path)));
        EXPECT_TRUE(boxTexts()[0].endsWith(s(u"图片框中的图片没有改变。")));
    }
}

// Choosing 判断 sets answers 1 and 2 to 正确 and 错误 and clears 3 and 4. Choosing 选择 clears all four,
// overwriting the 选项1 to 选项4 put in by fillForm.
TEST_F(EditorEdit, ChoosingAQuestionTypePresetsTheAnswers)
{
    openEditor(plainBank(2));
    const struct
    {
        Qt::Key key;
        QStringList answers;
    } choices[] = {
        {Qt::Key_Down, {s(u"正确"), s(u"错误"), s(u""), s(u"")}},
        {Qt::Key_Up, {s(u""), s(u""), s(u""), s(u"")}},
    };
    for (const auto& choice : choices) {
        fillForm(s(u"题"));
        chooseType(choice.key);
        // Entries 5 to 8 of form() are the four answers.
        EXPECT_EQ(form().mid(5, 4), choice.answers);
    }
}

TEST_F(EditorEdit, ACancelledFileDialogKeepsThePicture)
{
    openEditor(plainBank(1));
    const QByteArray picture = jpeg(Qt::yellow);
    pickPicture(picture);
    files->path.clear();
    QTest::mousePress(editor->pictureBox, Qt::LeftButton);
    EXPECT_EQ(editor->pictureBox->pictureBytes(), picture);
    // Two dialogs were opened: the pick and the cancel.
    EXPECT_EQ(files->filters.size(), 2);
}

// A trigger that aborts the statement makes the database refuse each write. The editor must show
// the database's message and leave the bank, the form and its record set as they were.
TEST_F(EditorEdit, AWriteTheDatabaseRefusesIsReportedAndNothingChanges)
{
    const struct
    {
        const char* name;
        const char16_t* trigger;
        QPushButton* bankedit::QuestionBankEditorWindow::*button;
    } cases[] = {
        {"添加", u"BEFORE INSERT ON 题库", &bankedit::QuestionBankEditorWindow::addButton},
        {"修改", u"BEFORE UPDATE ON 题库", &bankedit::QuestionBankEditorWindow::modifyButton},
        {"全删", u"BEFORE DELETE ON 题库 WHEN OLD.编号 = 3",
         &bankedit::QuestionBankEditorWindow::deleteAllButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(plainBank(4));
        // Created after openEditor because each openEditor writes the bank anew. For 全删 the
        // trigger fires only on the row numbered 3, so the delete fails partway, yet all four rows
        // must still be there.
        ASSERT_TRUE(
            window->databaseConnection.execute(s(u"CREATE TRIGGER 保留 ") + s(c.trigger) +
                                               s(u" BEGIN SELECT RAISE(ABORT, '不能写入'); END")));
        click(editor->nextButton);
        fillForm(s(u"新的题"));
        const QStringList before = form();
        boxes().shown.clear();

        click((*editor).*c.button);
        EXPECT_EQ(bankQuestions(), (QStringList{s(u"题1"), s(u"题2"), s(u"题3"), s(u"题4")}));
        // 全删 asks first.
        ASSERT_EQ(boxes().shown.size(),
                  c.button == &bankedit::QuestionBankEditorWindow::deleteAllButton ? 2 : 1);
        // The last message carries the database's error text.
        EXPECT_TRUE(boxes().shown.last().text.contains(s(u"不能写入")));
        EXPECT_EQ(form(), before);
        EXPECT_EQ(ordinal(), s(u"2"));
        // The editor is still on the question it showed, with the set as it was.
        EXPECT_EQ(editor->records.RecordCount(), 4);
        EXPECT_EQ(editor->records.CurrentPosition(), 1);
        EXPECT_EQ(editor->records.ReadTextField(s(u"问题")), s(u"题2"));
    }
}

// The main window's quiz record set on 题库 stays where it was through every editor action, and none
// of these actions writes to 错题.
TEST_F(EditorEdit, EditorAndARunningQuizKeepApart)
{
    openEditor(plainBank(10));
    // This is the window's own record set, separate from editor->records.
    platform::RecordSet& quizRecords = window->recordSet;
    quizRecords.OpenTable(s(u"题库"));
    quizRecords.MoveToPosition(2);

    click(editor->nextButton);
    click(editor->nextButton);
    click(editor->nextButton); // 题4
    fillForm(s(u"改过的题4"));
    // 修改 moves on to 题5, so the following 删除 removes 题5.
    click(editor->modifyButton); // now on 题5
    click(editor->deleteButton);
    click(editor->addButton);
    editor->byCategoryButton->setChecked(true);
    click(editor->countButton);
    click(editor->duplicatesButton);
    click(editor->renumberButton);

    EXPECT_EQ(quizRecords.tableName(), s(u"题库"));
    // The quiz is still at position 2, showing 题3 numbered 3, after the delete, the add and the
    // renumbering.
    EXPECT_EQ(quizRecords.CurrentPosition(), 2);
    EXPECT_EQ(quizRecords.ReadTextField(s(u"问题")), s(u"题3"));
    EXPECT_EQ(quizRecords.ReadIntegerField(s(u"编号")), 3);
    EXPECT_EQ(tableRows(s(u"错题"), {s(u"编号")}).size(), 0);

    // And the quiz moving on leaves the editor's question where it was.
    editor->ordinalEdit->setText(s(u"6"));
    click(editor->goToButton);
    // Position 8 and one MoveNext leave the quiz at 9.
    quizRecords.MoveToPosition(8);
    quizRecords.MoveNext();
    fillForm(s(u"第六个"));
    click(editor->modifyButton);
    // Position 5 is the row at ordinal 6, the one the editor went to, not one the quiz moved to.
    EXPECT_EQ(bankQuestions().value(5), s(u"第六个"));
    EXPECT_EQ(quizRecords.CurrentPosition(), 9);
}
