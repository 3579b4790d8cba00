/*
 * Lays the current row's question out on the main window. ShowQuestion reads the row's text,
 * answers and pictures, then fits the answer buttons to the type: four lettered buttons for 选择,
 * two named buttons for any other type. inlineSymbolPosition turns the question text into a spot
 * for the symbol picture over the label.
 */
#include "QuestionView.h"

#include "QuizAccess.h"

#include "platform/GbkText.h"
#include "platform/PictureBox.h"

namespace exam {

QPoint inlineSymbolPosition(const QString& questionText, int labelTop)
{
    using namespace platform::gbk;
    const QByteArray text = fromUnicode(questionText);
    const qsizetype p = FindText(text, fromUnicode(QStringLiteral("板上的")));
    // g counts the GBK length of the text up to and including the words, so the symbol lands just
    // past them.
    const qint64 g = TextLength(LeftText(text, p + 7));
    // Example: g = 50 gives x = 50 × 7.8 + 10 = 400 (cut to int) and y = labelTop − 6. g = 100
    // takes the second line: x = 18 × 7.8 + 10 = 150, y = labelTop + 10. A g of 82 still counts as
    // the first line.
    if (g >= 83)
        return {static_cast<int>(static_cast<double>(g % 82) * 7.8 + 10),
                labelTop + 10 * static_cast<int>(g / 82)};
    return {static_cast<int>(static_cast<double>(g) * 7.8 + 10), labelTop - 6};
}

void ShowQuestion()
{
    shell::MainWindow& w = window();
    platform::RecordSet& rs = records();
    // Cleared before the row check, so a set with no current row also leaves no answer behind.
    quiz().CurrentCorrectAnswer.clear();
    if (!rs.hasCurrentRecord())
        return;

    const QString type = rs.ReadTextField(QStringLiteral("题型"));
    const QString question = rs.ReadTextField(QStringLiteral("问题")).remove(QStringLiteral("\r\n"));
    w.questionLabel->setText(question);

    const QByteArray symbol = rs.ReadBytesField(QStringLiteral("题内图"));
    w.picture->setPictureBytes(rs.ReadBytesField(QStringLiteral("图片")));

    const QString a1 = rs.ReadTextField(QStringLiteral("答案1"));
    const QString a2 = rs.ReadTextField(QStringLiteral("答案2"));
    if (type == QStringLiteral("选择")) {
        const QString a3 = rs.ReadTextField(QStringLiteral("答案3"));
        const QString a4 = rs.ReadTextField(QStringLiteral("答案4"));
        w.answerLabel->setText(a1 + u'\n' + a2 + u'\n' + a3 + u'\n' + a4);
        static const char* letters[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            w.answerButtons[i]->setText(QString::fromLatin1(letters[i]));
            w.answerButtons[i]->show();
        }
    } else {
        // A true/false row with an empty 答案1 shows no answer text; the 正确 and 错误 buttons still
        // appear.
        w.answerLabel->setText(a1.isEmpty() ? QString()
                                            : QStringLiteral("A.") + a1 + QStringLiteral("\nB.") + a2);
        w.answerButtons[0]->show();
        w.answerButtons[1]->show();
        w.answerButtons[2]->hide();
        w.answerButtons[3]->hide();
        w.answerButtons[0]->setText(QStringLiteral("正确"));
        w.answerButtons[1]->setText(QStringLiteral("错误"));
    }

    if (symbol.isEmpty()) {
        w.inlineSymbol->hide();
        return;
    }
    // The label's current y is read here, so moving the label moves the symbol with it.
    w.inlineSymbol->move(inlineSymbolPosition(question, w.questionLabel->y()));
    w.inlineSymbol->setPictureBytes(symbol);
    w.inlineSymbol->show();
    // Raised so the symbol is drawn over the question label it overlaps.
    w.inlineSymbol->raise();
}

} // namespace exam
