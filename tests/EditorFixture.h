#pragma once

#include "QuizFixture.h"

#include "bankedit/QuestionBankEditorWindow.h"
#include "bankedit/QuestionTextBox.h"
#include "platform/PictureBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>

// Chinese texts readable in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A started main window with the question-bank editor open on its bank.
class EditorFixture : public QuizFixture
{
  protected:
    void TearDown() override
    {
        editor.reset();
        QuizFixture::TearDown();
    }

    // Writes the bank afresh (an earlier one of the test goes with its windows) and opens
    // the editor on it.
    void openEditor(const QVector<BankRow>& rows)
    {
        editor.reset();
        window.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(folder.bankPath() + QLatin1String(suffix));
        folder.writeBank(rows);
        start();
        editor = std::make_unique<bankedit::QuestionBankEditorWindow>();
        editor->show();
    }
    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Questions labelled 题1, 题2, … of the general category, chapter 1, numbered in order.
    static QVector<BankRow> plainBank(int count)
    {
        QVector<BankRow> rows;
        for (int i = 1; i <= count; ++i)
            rows << chapterQuestion(1 + i % 7, i, i % 2 == 1);
        for (int i = 0; i < count; ++i)
            rows[i].question = QStringLiteral("题%1").arg(i + 1);
        return rows;
    }
    // A small picture of one colour as file bytes of the format (JPEG unless said).
    static QByteArray jpeg(Qt::GlobalColor colour, const char* format = "JPG")
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    // The eleven controls of the form, in the order of the columns they hold.
    QStringList form() const
    {
        return {editor->numberEdit->text(),
                editor->categoryBox->currentText(),
                editor->chapterBox->currentText(),
                editor->typeBox->currentText(),
                editor->questionText(),
                editor->answerEdits[0]->text(),
                editor->answerEdits[1]->text(),
                editor->answerEdits[2]->text(),
                editor->answerEdits[3]->text(),
                editor->correctAnswerBox->currentText()};
    }
    QString ordinal() const { return editor->ordinalEdit->text(); }
    QString shownQuestion() const { return editor->questionText(); }

    // The 题库 rows, each as the listed columns joined by "|".
    QStringList bankRows(const QStringList& columns) { return tableRows(s(u"题库"), columns); }
    QStringList bankQuestions() { return bankRows({s(u"问题")}); }
    QStringList bankNumbers() { return bankRows({s(u"编号")}); }
    QByteArray bankBytes(int position, const QString& column)
    {
        platform::RecordSet rs(&window->databaseConnection);
        rs.OpenTable(s(u"题库"));
        rs.MoveToPosition(position);
        return rs.ReadBytesField(column);
    }

    std::unique_ptr<bankedit::QuestionBankEditorWindow> editor;
};
