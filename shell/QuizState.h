#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace shell {

// The program-wide state of the quiz on the main window, shared by the handlers of the
// main window, the menu and the settings and practice-selection windows. There is exactly
// one, reached through quizState(); nothing of it is stored.
struct QuizState
{
    // 0 while a mock examination is set up or running, 1 for a practice set.
    qint32 PracticeMode = 0;
    // 1-based ordinal of the question on screen; 0 until the first quiz starts.
    qint32 CurrentQuestionIndex = 0;
    // Mock examination: 0-based record positions (编号 − 1), ascending. Practice: 编号.
    QVector<qint32> ChoiceQuestionList;
    QVector<qint32> TrueFalseQuestionList;
    qint32 CorrectCount = 0;
    QString StudentName;
    // 编号 as decimal text of the questions counted right / answered wrong in this quiz.
    QStringList AnsweredRight;
    QStringList AnsweredWrong;
    // AnsweredWrong as the set-up left it (the book's entries in wrong-question practice):
    // each press of 开始考试 starts the quiz afresh from it.
    QStringList AnsweredWrongAtSetUp;
    // The question-number buttons; use questionButton(n) for button n, 1 to 100.
    std::array<QPointer<QPushButton>, 100> QuestionButtons{};
    // 1 only while the wrong-question book is being practised.
    qint32 WrongPracticeMode = 0;
    QString CurrentCorrectAnswer;
    QPointer<QAbstractButton> ClickedQuestionButton;

    QPushButton* questionButton(int n) const
    {
        return n >= 1 && n <= 100 ? QuestionButtons[static_cast<size_t>(n - 1)].data() : nullptr;
    }
};

QuizState& quizState();
void InitQuizState();
void FreeQuizState();

} // namespace shell
