/*
 * Checks how ShowQuestion draws the record the window's record set is on: the question text, the
 * answer text, the answer buttons chosen by type, the picture and the inline symbol. It also
 * checks that ShowQuestion clears CurrentCorrectAnswer. inlineSymbolPosition is tested on its own,
 * with texts whose marker sits at different byte offsets.
 */
#include "QuizFixture.h"

#include "exam/QuestionView.h"

#include "platform/PictureBox.h"

#include <QBuffer>
#include <QImage>

namespace {

// Builds a valid JPEG with its last two bytes cut, to show that a picture missing its end marker
// is still drawn.
QByteArray jpegWithoutEndMarker()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    bytes.chop(2); // drop FF D9
    return bytes;
}

class QuestionView : public QuizFixture
{
protected:
    void SetUp() override
    {
        QuizFixture::SetUp();
        // Four rows: a choice question with two answers and a picture, a true/false question with
        // a symbol and the marker text, a true/false question with no first answer, and a choice
        // question typed "选择 ".
        BankRow choice = chapterQuestion(1, 0, true);
        choice.question = s(u"\r\n驾驶机动车\r\n应当怎样？\r行驶");
        choice.answer3 = QString();
        choice.answer4 = QString();
        choice.picture = jpegWithoutEndMarker();
        BankRow trueFalse = chapterQuestion(1, 1, false);
        trueFalse.symbol = jpegWithoutEndMarker();
        trueFalse.question = s(u"仪表板上的“    ”灯亮表示什么？");
        BankRow emptyFirstAnswer = chapterQuestion(1, 2, false);
        emptyFirstAnswer.answer1 = QString();
        BankRow blankType = chapterQuestion(1, 3, true);
        blankType.type = s(u"选择 ");
        folder.writeBank({choice, trueFalse, emptyFirstAnswer, blankType});
        start();
        // showRow moves by position on this table.
        window->recordSet.OpenTable(s(u"题库"));
    }

    void showRow(int position)
    {
        window->recordSet.MoveToPosition(position);
        // The answer is seeded so that each showRow call checks ShowQuestion clears it.
        quiz().CurrentCorrectAnswer = s(u"B");
        exam::ShowQuestion();
        EXPECT_TRUE(quiz().CurrentCorrectAnswer.isEmpty());
    }

    QStringList buttons() const
    {
        QStringList shown;
        for (QPushButton* b : window->answerButtons)
            if (b->isVisibleTo(window.get()))
                shown << b->text();
        return shown;
    }
};

} // namespace

TEST_F(QuestionView, ChoiceLayoutWithPicture)
{
    showRow(0);
    // A lone \r is kept.
    EXPECT_EQ(window->questionLabel->text(), s(u"驾驶机动车应当怎样？\r行驶")); // CR LF pairs removed
    // The null third and fourth answers still add two empty lines, and all four buttons show.
    EXPECT_EQ(window->answerLabel->text(), s(u"A.甲\nB.乙\n\n"));
    EXPECT_EQ(buttons(), (QStringList{s(u"A"), s(u"B"), s(u"C"), s(u"D")}));
    EXPECT_TRUE(window->picture->hasPicture()); // shown although the end marker is missing
    EXPECT_FALSE(window->inlineSymbol->isVisibleTo(window.get()));
}

TEST_F(QuestionView, TrueFalseLayoutsAndTheSymbol)
{
    showRow(1);
    EXPECT_EQ(window->answerLabel->text(), s(u"A.正确\nB.错误"));
    EXPECT_EQ(buttons(), (QStringList{s(u"正确"), s(u"错误")}));
    EXPECT_FALSE(window->picture->hasPicture());
    EXPECT_TRUE(window->inlineSymbol->isVisibleTo(window.get()));
    EXPECT_TRUE(window->inlineSymbol->hasPicture());
    // (103, 2) is the position inlineSymbolPosition gives for this text, the g = 12 case in the
    // InlineSymbol test.
    EXPECT_EQ(window->inlineSymbol->pos(), QPoint(103, 2));

    showRow(2); // empty first answer: no answer text, still the two buttons
    EXPECT_EQ(window->answerLabel->text(), QString());
    EXPECT_EQ(buttons(), (QStringList{s(u"正确"), s(u"错误")}));
    EXPECT_FALSE(window->inlineSymbol->isVisibleTo(window.get()));

    showRow(3); // "选择 " is not "选择"
    EXPECT_EQ(buttons(), (QStringList{s(u"正确"), s(u"错误")}));
}

TEST_F(QuestionView, NoCurrentRowDrawsNothing)
{
    showRow(0);
    // A filter that no row meets leaves no current record, and ShowQuestion then keeps the
    // previous question text.
    window->recordSet.OpenTableWhere(s(u"题库"), s(u"章节"), s(u"没有这一章"));
    exam::ShowQuestion();
    EXPECT_EQ(window->questionLabel->text(), s(u"驾驶机动车应当怎样？\r行驶"));
    EXPECT_TRUE(quiz().CurrentCorrectAnswer.isEmpty());
}

// Up to g = 82 the symbol stays at y 2, with x rising from 10 to 649. At g = 83 it moves to (17,
// 18), at g = 164 to y 28, and at g = 247 to y 38.
TEST(InlineSymbol, PositionCountsGbkBytes)
{
    // Texts whose marker ends g bytes in (g = position of 板上的 + 7, at most the length).
    const auto withMarkerAt = [](int bytesBefore) {
        return QString(bytesBefore, u'a') + QStringLiteral("板上的“    ”");
    };
    const struct
    {
        QString text;
        int g;
        QPoint expected;
    } cases[] = {
        {QString(), 0, {10, 2}},
        {QStringLiteral("没有标记的一句话"), 6, {56, 2}},
        {QStringLiteral("abc"), 3, {33, 2}},
        {QStringLiteral("仪表板上的“    ”"), 12, {103, 2}},
        {QStringLiteral("驾驶中发现仪表板上的“    ”"), 22, {181, 2}},
        {withMarkerAt(19), 27, {220, 2}},
        {withMarkerAt(74), 82, {649, 2}},
        {withMarkerAt(75), 83, {17, 18}},
        {withMarkerAt(79), 87, {49, 18}},
        {withMarkerAt(156), 164, {10, 28}},
        {withMarkerAt(239), 247, {17, 38}},
        {QStringLiteral("板上的xy"), 8, {72, 2}},
        {QStringLiteral("板上的"), 6, {56, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exam::inlineSymbolPosition(c.text, 8), c.expected) << "g = " << c.g;
}
