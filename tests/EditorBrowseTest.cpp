/*
 * Tests browsing in the question-bank editor. It covers the opening state, the previous, next and
 * go-to buttons with the ordinal box, browsing after deletes and with no current question, how
 * long captions are drawn, and how the form loads a question. It also checks that the menu opens
 * the editor as a single non-modal window beside the main window.
 */
#include "EditorFixture.h"

#include "exam/MenuCommands.h"

#include <QApplication>
#include <QPointer>

namespace {

class EditorBrowse : public EditorFixture
{
};

} // namespace

TEST_F(EditorBrowse, OpensAsAnEmptyFormOnTheFirstQuestion)
{
    QVector<BankRow> rows = plainBank(3);
    rows[0].chapter = chapterTitles().at(3);
    openEditor(rows);

    EXPECT_EQ(editor->windowTitle(), s(u"题库设置"));
    EXPECT_EQ(editor->size(), QSize(764, 508));
    EXPECT_EQ(editor->findChild<QPushButton*>(s(u"按钮7"))->geometry(), QRect(624, 456, 104, 24));
    EXPECT_EQ(ordinal(), s(u"1"));
    // Although the first row is current, 编号 and the question stay empty. The chapter box still
    // shows the first row's chapter.
    EXPECT_EQ(form(), (QStringList{s(u""), s(u"汽车类"), chapterTitles().at(3), s(u"选择"), s(u""),
                                   s(u""), s(u""), s(u""), s(u""), s(u"A")}));
    EXPECT_FALSE(editor->pictureBox->hasPicture());
    EXPECT_FALSE(editor->pictureInQuestionBox->isChecked());
    EXPECT_EQ(editor->records.CurrentPosition(), 0);

    // Previous on the first question reports 没有了！ with the information icon and changes neither
    // the ordinal nor the form.
    click(editor->previousButton);
    EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
    EXPECT_EQ(boxes().shown[0].icon, platform::BoxIcon::Information);
    EXPECT_EQ(ordinal(), s(u"1"));
    EXPECT_EQ(shownQuestion(), s(u""));
}

TEST_F(EditorBrowse, BrowseButtonsStepTheOrdinalTheyFindInTheBox)
{
    openEditor(plainBank(10));
    enum Action { Next, Previous, GoTo };
    const struct
    {
        const char* name;
        Action action;
        const char16_t* typed; // written into 指定 first; nullptr keeps it
        const char16_t* question;
        const char16_t* ordinal;
    } steps[] = {
        {"next after opening", Next, nullptr, u"题2", u"2"},
        {"back to the first", Previous, nullptr, u"题1", u"1"},
        {"go to a typed ordinal", GoTo, u"5", u"题5", u"5"},
        {"next after going", Next, nullptr, u"题6", u"6"},
        {"go to the third", GoTo, u"3", u"题3", u"3"},
        {"a typed number is the base of the next step", Next, u"9", u"题4", u"10"},
        {"go to the last", GoTo, u"10", u"题10", u"10"},
    };
    // A step counts from the number in the ordinal box, not from the question on screen. In the
    // sixth step, 9 is typed while 题3 is shown; Next then shows 题4, yet the box reads 10.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.typed)
            editor->ordinalEdit->setText(s(step.typed));
        click(step.action == Next       ? editor->nextButton
              : step.action == Previous ? editor->previousButton
                                        : editor->goToButton);
        EXPECT_EQ(shownQuestion(), s(step.question));
        EXPECT_EQ(ordinal(), s(step.ordinal));
    }
    // No step goes past either end of the ten questions, so no box appears.
    EXPECT_TRUE(boxTexts().isEmpty());

    const QStringList onLast = form();
    // Next on the last question leaves the form, the ordinal and position 9 as they were.
    click(editor->nextButton);
    EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
    EXPECT_EQ(form(), onLast);
    EXPECT_EQ(ordinal(), s(u"10"));
    EXPECT_EQ(editor->records.CurrentPosition(), 9);
}

TEST_F(EditorBrowse, GoingToAnOrdinalOutsideTheSetMovesNothing)
{
    openEditor(plainBank(4));
    click(editor->nextButton);
    // Zero, past the end, negative, non-numeric and empty text each report 没有了！. Each leaves 题2
    // current and keeps what was typed.
    for (const char16_t* typed : {u"0", u"5", u"-2", u"abc", u""}) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        boxes().shown.clear();
        editor->ordinalEdit->setText(s(typed));
        click(editor->goToButton);
        EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
        EXPECT_EQ(shownQuestion(), s(u"题2"));
        EXPECT_EQ(editor->records.CurrentPosition(), 1);
        EXPECT_EQ(ordinal(), s(typed));
    }
}

TEST_F(EditorBrowse, NextAfterADeleteShowsTheQuestionThatFollowed)
{
    // Example: deleting ordinal 2 of 5 and pressing Next shows 题3 under ordinal 2, and going to 2
    // finds 题3 again. Deleting the last question leaves Next with nothing to show.
    const struct
    {
        const char* name;
        int rows;
        int deleted;          // ordinal
        const char16_t* next; // nullptr: "没有了！"
    } cases[] = {
        {"the second-to-last", 4, 3, u"题4"},
        {"the first of two", 2, 1, u"题2"},
        {"one in the middle", 5, 2, u"题3"},
        {"the last", 3, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(plainBank(c.rows));
        editor->ordinalEdit->setText(QString::number(c.deleted));
        click(editor->goToButton);
        click(editor->deleteButton);
        boxes().shown.clear();

        click(editor->nextButton);
        const QString deletedOrdinal = QString::number(c.deleted);
        if (c.next) {
            EXPECT_TRUE(boxTexts().isEmpty());
            EXPECT_EQ(shownQuestion(), s(c.next));
            // It has taken the deleted question's place in the set, and so its ordinal.
            EXPECT_EQ(ordinal(), deletedOrdinal);
            editor->ordinalEdit->setText(deletedOrdinal);
            click(editor->goToButton);
            EXPECT_EQ(shownQuestion(), s(c.next));
        } else {
            EXPECT_EQ(boxTexts(), QStringList{s(u"没有了！")});
            EXPECT_EQ(ordinal(), deletedOrdinal);
        }
    }
}

TEST_F(EditorBrowse, LongCaptionsAreShownFromTheirStart)
{
    QVector<BankRow> rows = plainBank(2);
    rows[1].chapter = chapterTitles().at(0); // longer than 章节框 shows
    openEditor(rows);
    click(editor->nextButton);

    // The count button's caption takes two lines inside the button, clear of its sides: its
    // ink reaches lower than one line of the button's font could, and stays narrower than the
    // caption on one line. (Counting ink rows between blank ones would depend on the face:
    // two lines of some faces touch.)
    const QImage button = editor->countButton->grab().toImage();
    // The same button grabbed with its caption cleared gives the bare background, so every pixel
    // that differs belongs to the caption's ink.
    const QImage blank = [this] {
        const QString caption = editor->countButton->text();
        editor->countButton->setText(QString());
        const QImage image = editor->countButton->grab().toImage();
        editor->countButton->setText(caption);
        return image;
    }();
    ASSERT_EQ(button.size(), blank.size());
    // These starting values leave bottom below top if no ink is found, which makes both height
    // checks fail.
    int top = button.height(), bottom = -1, left = button.width(), right = -1;
    for (int y = 0; y < button.height(); ++y)
        for (int x = 0; x < button.width(); ++x)
            if (button.pixel(x, y) != blank.pixel(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const QFontMetrics metrics(editor->countButton->font());
    EXPECT_GT(bottom - top + 1, metrics.height());
    EXPECT_LT(right - left + 1, metrics.horizontalAdvance(editor->countButton->text()));
    // The ink must keep at least three pixels from each side of the button.
    EXPECT_GT(left, 2);
    EXPECT_LT(right, button.width() - 3);

    // 章节框 shows the title's first characters, as a box holding only those would.
    QLineEdit* chapter = editor->chapterBox->lineEdit();
    ASSERT_EQ(chapter->text(), chapterTitles().at(0));
    const QImage whole = chapter->grab().toImage();
    // The title's first three characters, drawn alone, give the reference image.
    const QString start = chapterTitles().at(0).left(3);
    bankedit::QuestionBankEditorWindow::setComboText(editor->chapterBox, start);
    const QImage alone = chapter->grab().toImage();
    const int startWidth = chapter->fontMetrics().horizontalAdvance(start);
    // The start must fit well inside the box, so that comparing its leading pixels shows where the
    // text is scrolled.
    ASSERT_LT(startWidth + 8, chapter->width());
    // Equal leading pixels mean the box shows the title from its start, not scrolled to its end.
    EXPECT_EQ(whole.copy(0, 0, startWidth, whole.height()),
              alone.copy(0, 0, startWidth, alone.height()));
    // The same when the title is chosen from the list.
    editor->chapterBox->setCurrentIndex(0);
    const QImage chosen = chapter->grab().toImage();
    EXPECT_EQ(chosen.copy(0, 0, startWidth, chosen.height()),
              alone.copy(0, 0, startWidth, alone.height()));
}

TEST_F(EditorBrowse, LoadingFillsTheFormFromTheCurrentQuestion)
{
    const QByteArray red = jpeg(Qt::red);
    const QByteArray blue = jpeg(Qt::blue);
    QVector<BankRow> rows = plainBank(4);
    rows[1] = specialQuestion(s(u"客车专用"), 1, true); // no chapter
    rows[1].correct = s(u"Ｃ");                         // none of the answer box's items
    rows[1].question = s(u"第一行\r\n第二行");
    rows[2].picture = red;
    rows[2].symbol = blue;
    rows[3].picture = red;
    openEditor(rows);

    click(editor->nextButton);
    EXPECT_EQ(form(),
              (QStringList{s(u"2"), s(u"客车专用"), s(u""), s(u"选择"), s(u"第一行\r\n第二行"),
                           s(u"A.甲"), s(u"B.乙"), s(u"C.丙"), s(u"D.丁"), s(u"Ｃ")}));
    EXPECT_FALSE(editor->pictureBox->hasPicture());

    // The third row carries both pictures and the picture box shows its 题内图, blue. The fourth row
    // has only 图片, red.
    const struct
    {
        const char* name;
        QByteArray shown;
    } pictures[] = {{"题内图 before 图片", blue}, {"图片 alone", red}};
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        click(editor->nextButton);
        EXPECT_TRUE(editor->pictureBox->hasPicture());
        EXPECT_EQ(editor->pictureBox->pictureBytes(), picture.shown);
    }
    // The fourth question is a true/false one: the answer boxes show 正确 and 错误, and the other two
    // are empty.
    EXPECT_EQ(form().value(3), s(u"判断"));
    EXPECT_EQ(form().mid(5, 4), (QStringList{s(u"正确"), s(u"错误"), s(u""), s(u"")}));
    // Going back to the first question clears the picture and the in-question tick that later rows
    // had set.
    editor->ordinalEdit->setText(s(u"1"));
    click(editor->goToButton);
    EXPECT_FALSE(editor->pictureBox->hasPicture());
    EXPECT_FALSE(editor->pictureInQuestionBox->isChecked());
}

TEST_F(EditorBrowse, BrowsingWithNoCurrentQuestionDoesNotFail)
{
    const struct
    {
        const char* name;
        int rows;
        // A pointer to the button member to press first, so that each case starts browsing with no
        // current question.
        QPushButton* bankedit::QuestionBankEditorWindow::*leaveCurrent; // nullptr: nothing
    } cases[] = {
        {"empty bank", 0, nullptr},
        {"after 全删", 3, &bankedit::QuestionBankEditorWindow::deleteAllButton},
        {"after 自动编号", 3, &bankedit::QuestionBankEditorWindow::renumberButton},
        {"after 检查重复", 3, &bankedit::QuestionBankEditorWindow::duplicatesButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openEditor(plainBank(c.rows));
        if (c.leaveCurrent)
            click((*editor).*c.leaveCurrent);
        boxes().shown.clear();
        // Every browse button is pressed, some twice. Each press may only report 没有了！, and at
        // least one must.
        for (QPushButton* button : {editor->nextButton, editor->goToButton, editor->previousButton,
                                    editor->nextButton, editor->goToButton})
            click(button);
        EXPECT_GE(boxTexts().size(), 1);
        for (const QString& text : boxTexts())
            EXPECT_EQ(text, s(u"没有了！"));
    }
}

TEST_F(EditorBrowse, MenuOpensOneEditorBesideTheMainWindow)
{
    folder.writeBank(plainBank(3));
    start();
    const auto openEditors = [] {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("QuestionBankEditorWindow") && w->isVisible())
                found << w;
        return found;
    };
    // The editor opens as a visible top-level window that is not modal.
    exam::RunMenuCommand(0, 0);
    const QList<QWidget*> first = openEditors();
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(first[0]->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // A second command brings the same window forward instead of opening another one.
    exam::RunMenuCommand(0, 0);
    EXPECT_EQ(openEditors(), first);

    QPointer<QWidget> closed = first[0];
    closed->close();
    // The window's deletion is posted. Sending deferred-delete events carries it out now, so the
    // guarded pointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    exam::RunMenuCommand(0, 0);
    const QList<QWidget*> reopened = openEditors();
    ASSERT_EQ(reopened.size(), 1);
    // The reopened editor is deleted by hand so that it does not outlive the test.
    delete reopened[0];
}
