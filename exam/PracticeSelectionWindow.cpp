#include "PracticeSelectionWindow.h"

#include "CountMessage.h"
#include "QuizAccess.h"
#include "Windows.h"

#include "platform/BusyCursor.h"

#include "shell/BankValues.h"
#include "shell/MainWindow.h"
#include "shell/QuizState.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace exam {

PracticeSelectionWindow::PracticeSelectionWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PracticeSelectionWindow"));
    setWindowTitle(QStringLiteral("选择题目"));
    // 282 × 187 outside, with the usual title bar and borders.
    setFixedSize(276, 153);
    move(50, 50);

    byType = new QRadioButton(QStringLiteral("按题型"), this);
    byType->setObjectName(QStringLiteral("按题型"));
    byType->setGeometry(29, 24, 80, 24);

    typeBox = new QComboBox(this);
    typeBox->setObjectName(QStringLiteral("题型框"));
    typeBox->setGeometry(117, 27, 120, 20);
    typeBox->addItems({QStringLiteral("选择"), QStringLiteral("判断")});
    typeBox->setCurrentIndex(0);

    byChapter = new QRadioButton(QStringLiteral("按内容"), this);
    byChapter->setObjectName(QStringLiteral("按内容"));
    byChapter->setGeometry(29, 64, 72, 32);

    chapterBox = new QComboBox(this);
    chapterBox->setObjectName(QStringLiteral("章节框"));
    chapterBox->setGeometry(117, 68, 120, 20);
    chapterBox->addItems(shell::chapterTitles());
    chapterBox->addItem(QString()); // an empty eighth item
    chapterBox->setCurrentIndex(-1);

    confirmButton = new QPushButton(QStringLiteral("确定"), this);
    confirmButton->setObjectName(QStringLiteral("按钮1"));
    confirmButton->setGeometry(80, 104, 120, 24);
    connect(confirmButton, &QPushButton::clicked, this,
            &PracticeSelectionWindow::ConfirmPracticeSelection);
}

void PracticeSelectionWindow::ConfirmPracticeSelection()
{
    shell::MainWindow* main = shell::mainWindow();
    if (!main)
        return;
    // With neither button checked nothing has been chosen: the window stays open, and the
    // lists are not filled from rows that earlier work left on the record set.
    if (!byChapter->isChecked() && !byType->isChecked())
        return;

    platform::BusyCursor busy;
    platform::RecordSet& records = main->recordSet;
    shell::QuizState& quiz = shell::quizState();
    const QString table = QStringLiteral("题库");
    // An untouched chapter box reads as the empty text, like its empty last item: both select
    // the rows whose 章节 is empty, not those that have none.
    if (byChapter->isChecked())
        records.OpenTableWhere(table, QStringLiteral("章节"), chapterBox->currentText());
    else
        records.OpenTableWhere(table, QStringLiteral("题型"), typeBox->currentText());
    quiz.PracticeMode = 1;

    quiz.ChoiceQuestionList = {};
    quiz.TrueFalseQuestionList = {};
    const int total = records.RecordCount();
    if (total != 0) {
        fillQuestionListsFromRows(records);
        busy.end();
        ShowCountMessage(total, kCountMiddle, static_cast<int>(quiz.ChoiceQuestionList.size()),
                         static_cast<int>(quiz.TrueFalseQuestionList.size()));
    }

    main->startButton->setEnabled(true);
    accept();
}

void OpenPracticeSelectionWindow()
{
    PracticeSelectionWindow window;
    window.exec();
}

} // namespace exam
