/*
 * Tests the editor's question box in two ways. Pressing Return or keypad Enter after a paste cuts
 * the text into stem, four options and correct answer, according to the type shown. The box also
 * gives back every line break as stored, through edits. SetUp opens a one-question bank that all
 * cases share. paste() empties the box, sets the type, pastes through the clipboard and sends one
 * key press, so the split runs once on fresh text. presetFields() first fills 旧1 to 旧4 and B, so
 * any field the split leaves alone stays visible.
 */
#include "EditorFixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QTextCursor>

namespace {

class EditorSplit : public EditorFixture
{
  protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        openEditor(plainBank(1));
    }

    // Pastes the text into the empty 问题框 with 题型框 showing the type, then presses the key
    // there.
    void paste(const QString& type, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        // An empty type leaves only the clean-up of the stem, as the "no type" case shows.
        editor->typeBox->setEditText(type);
        editor->setQuestionText(QString());
        QApplication::clipboard()->setText(text);
        editor->questionEdit->paste();
        // Only a key press is sent, straight to the question box, with no release.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(editor->questionEdit, &press);
    }
    // 问题框, A框 to D框 and 答案框.
    QStringList fields() const
    {
        return {editor->questionText(),         editor->answerEdits[0]->text(),
                editor->answerEdits[1]->text(), editor->answerEdits[2]->text(),
                editor->answerEdits[3]->text(), editor->correctAnswerBox->currentText()};
    }
    void presetFields()
    {
        for (int i = 0; i < 4; ++i)
            editor->answerEdits[i]->setText(QStringLiteral("旧%1").arg(i + 1));
        // B stands for a correct answer that the split did not set.
        QuestionBankEditorWindow::setComboText(editor->correctAnswerBox, s(u"B"));
    }
    using QuestionBankEditorWindow = bankedit::QuestionBankEditorWindow;
};

} // namespace

// In the first case, "（ ）" becomes "（_）", each option runs from its letter and full stop up to the
// next marker, and the text after 答案： gives C. Full-width Ｃ and ｃ both become C. Only \r\n pairs
// leave the stem; lone \n and \r stay.
TEST_F(EditorSplit, EnterCutsAPastedQuestionIntoTheFields)
{
    const struct
    {
        const char* name;
        const char16_t* type;
        const char16_t* pasted;
        QStringList fields; // 问题框, A框 … D框, 答案框
    } cases[] = {
        {"choice question",
         u"选择",
         u"遇到行人横过道路时应当（ ）A.加速通过 B.鸣喇叭 C.停车让行 D.绕行 答案：C",
         {s(u"遇到行人横过道路时应当（_）"), s(u"A.加速通过"), s(u"B.鸣喇叭"), s(u"C.停车让行"),
          s(u"D.绕行"), s(u"C")}},
        {"true/false question",
         u"判断",
         u"驾驶人可以边开车边打电话。\r\n答案：错误",
         {s(u"驾驶人可以边开车边打电话。"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"),
          s(u"错误")}},
        {"line breaks, ideographic spaces and underscores go; blanks after the answer too",
         u"选择",
         u"\r\n前方　路口\r\n（_）A.减 速 B.停\u3000车\r\nC.绕_行 D.鸣笛\r\n答案：\u3000A  \r\n",
         {s(u"前方路口（_）"), s(u"A.减速"), s(u"B.停车"), s(u"C.绕行"), s(u"D.鸣笛"), s(u"A")}},
        {"option C holding \"D.\"",
         u"选择",
         u"题干A.一B.二C.三D.四D.五答案：D",
         {s(u"题干"), s(u"A.一"), s(u"B.二"), s(u"C.三"), s(u"D.五"), s(u"D")}},
        {"no type: only the clean-up",
         u"",
         u"前方 路口\r\n答案：错误",
         {s(u"前方_路口答案：错误"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"), s(u"B")}},
        {"a second Enter after a split",
         u"选择",
         u"遇到行人横过道路时应当（_）",
         {s(u"遇到行人横过道路时应当（_）"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"), s(u"B")}},
        {"markers out of order",
         u"选择",
         u"题D.四C.三B.二A.一答案：A",
         {s(u"题D.四C.三B.二A.一答案：A"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"), s(u"B")}},
        {"lone line breaks stay in the stem, as pasted",
         u"选择",
         u"第一行\n第二行\r第三行\r\n（ ）A.一 B.二 C.三 D.四 答案：B",
         {s(u"第一行\n第二行\r第三行（_）"), s(u"A.一"), s(u"B.二"), s(u"C.三"), s(u"D.四"),
          s(u"B")}},
        {"a full-width answer letter",
         u"选择",
         u"题干A.一B.二C.三D.四答案：Ｃ",
         {s(u"题干"), s(u"A.一"), s(u"B.二"), s(u"C.三"), s(u"D.四"), s(u"C")}},
        {"a full-width small answer letter",
         u"选择",
         u"题干A.一B.二C.三D.四答案：ｃ",
         {s(u"题干"), s(u"A.一"), s(u"B.二"), s(u"C.三"), s(u"D.四"), s(u"C")}},
        {"a true/false answer followed by blanks",
         u"判断",
         u"驾驶人可以边开车边打电话。答案：错误 \u3000 \r\n",
         {s(u"驾驶人可以边开车边打电话。"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"),
          s(u"错误")}},
        {"a choice answer followed by a line break",
         u"选择",
         u"题干A.一B.二C.三D.四答案：D\n",
         {s(u"题干"), s(u"A.一"), s(u"B.二"), s(u"C.三"), s(u"D.四"), s(u"D")}},
        {"true/false without 答案",
         u"判断",
         u"驾驶人可以 打电话。",
         {s(u"驾驶人可以_打电话。"), s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"), s(u"B")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presetFields();
        paste(s(c.type), s(c.pasted));
        // When no split happens, as with no 答案, markers out of order or text already split, the
        // stem is cleaned or left as pasted and the other fields keep 旧1 to 旧4 and B. A 判断 split
        // changes only stem and answer.
        EXPECT_EQ(fields(), c.fields);
    }
    // The split changes only the form; the bank's single row still reads 题1.
    EXPECT_TRUE(bankQuestions() == QStringList{s(u"题1")}); // nothing is stored
}

TEST_F(EditorSplit, OtherKeysLeaveTheFieldsAlone)
{
    presetFields();
    const QString pasted = s(u"题干 A.一 B.二 C.三 D.四 答案：A");
    // With Left, the pasted text keeps its spaces and no field changes.
    paste(s(u"选择"), pasted, Qt::Key_Left);
    EXPECT_EQ(fields(), (QStringList{pasted, s(u"旧1"), s(u"旧2"), s(u"旧3"), s(u"旧4"), s(u"B")}));
    // The same paste with keypad Enter splits, and the stem becomes 题干_ because the blank before
    // A. turns into an underscore.
    paste(s(u"选择"), pasted, Qt::Key_Enter); // the keypad's Enter splits like Return
    EXPECT_EQ(fields().value(0), s(u"题干_"));
}

// The box keeps each \n, \r and \r\n exactly as stored. Every break, a \r\n included, takes one
// cursor position: in 甲\n乙\r丙\r\n丁 the breaks sit at 1, 3 and 5, so deleting the selection from 1
// to 5 leaves 甲\r\n丁.
TEST_F(EditorSplit, TheQuestionBoxKeepsEachLineBreakThroughEdits)
{
    const QString stored = s(u"甲\n乙\r丙\r\n丁");
    const struct
    {
        const char* name;
        int from, to; // the selection the edit starts with
        std::function<void(QPlainTextEdit&)> edit;
        const char16_t* text;
    } cases[] = {
        {"a paste inside a line", 1, 1,
         [](QPlainTextEdit& box) {
             QApplication::clipboard()->setText(s(u"X\rY\r\nZ"));
             box.paste();
         },
         u"甲X\rY\r\nZ\n乙\r丙\r\n丁"},
        {"a paste over a line break", 1, 3,
         [](QPlainTextEdit& box) {
             // Replaces the break and 乙, positions 1 to 3, with one \n, which leaves 甲\n\r丙\r\n丁.
             QApplication::clipboard()->setText(s(u"\n"));
             box.paste();
         },
         u"甲\n\r丙\r\n丁"},
        {"a break deleted", 4, 4,
         [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Backspace); }, u"甲\n乙丙\r\n丁"},
        {"lines deleted", 1, 5, [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Delete); },
         u"甲\r\n丁"},
        {"a paste undone", 2, 2,
         [](QPlainTextEdit& box) {
             QApplication::clipboard()->setText(s(u"X\rY"));
             box.paste();
             box.undo();
         },
         u"甲\n乙\r丙\r\n丁"},
        {"a break deleted and undone", 4, 4,
         [](QPlainTextEdit& box) {
             QTest::keyClick(&box, Qt::Key_Backspace);
             box.undo();
         },
         u"甲\n乙\r丙\r\n丁"},
        {"everything deleted and undone", 0, 0,
         [](QPlainTextEdit& box) {
             box.selectAll();
             QTest::keyClick(&box, Qt::Key_Delete);
             box.undo();
         },
         u"甲\n乙\r丙\r\n丁"},
        {"a line cut and pasted back", 2, 4,
         [](QPlainTextEdit& box) {
             box.cut();
             // The clipboard gets the stored \r after 乙, not some other break.
             EXPECT_EQ(QApplication::clipboard()->text(), s(u"乙\r"));
             box.paste();
         },
         u"甲\n乙\r丙\r\n丁"},
        {"lines copied and pasted at the end", 1, 5,
         [](QPlainTextEdit& box) {
             box.copy();
             box.moveCursor(QTextCursor::End);
             // The copy carries its two original breaks to the end of the text.
             box.paste();
         },
         u"甲\n乙\r丙\r\n丁\n乙\r丙"},
        {"typing at the start of a line", 2, 2,
         [](QPlainTextEdit& box) { QTest::keyClicks(&box, QStringLiteral("ab")); }, u"甲\nab乙\r丙\r\n丁"},
        {"Tab moves on, storing nothing", 2, 2,
         [](QPlainTextEdit& box) { QTest::keyClick(&box, Qt::Key_Tab); }, u"甲\n乙\r丙\r\n丁"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        editor->setQuestionText(stored);
        // Before any edit, setting and reading the text returns all three kinds of break
        // unchanged.
        EXPECT_EQ(editor->questionText(), stored);
        QTextCursor cursor = editor->questionEdit->textCursor();
        cursor.setPosition(c.from);
        cursor.setPosition(c.to, QTextCursor::KeepAnchor);
        editor->questionEdit->setTextCursor(cursor);
        // The Tab case moves focus away instead of inserting a character.
        c.edit(*editor->questionEdit);
        EXPECT_EQ(editor->questionText(), s(c.text));
    }
}
