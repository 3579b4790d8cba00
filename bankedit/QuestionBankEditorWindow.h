#pragma once

#include "platform/RecordSet.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class PictureBox;
}

namespace bankedit {

class QuestionTextBox;

// "题库设置": the question bank 题库 browsed and maintained one question at a time. The window
// works through its own cursor on the main window's connection, so a quiz running in the
// main window keeps its table and row, and the editor changes only 题库. Each control carries
// its designed name as objectName; the routines that act on the window live in the files
// named for their job (browsing, editing, splitting a pasted question, maintenance checks).
class QuestionBankEditorWindow : public QWidget
{
    Q_OBJECT
  public:
    QuestionBankEditorWindow();

    // The eleven controls that hold one question, and the rest of the window.
    QComboBox* categoryBox = nullptr;           // 车型框
    QLineEdit* numberEdit = nullptr;            // 编辑框7
    QComboBox* chapterBox = nullptr;            // 章节框
    QComboBox* typeBox = nullptr;               // 题型框
    QPushButton* previousButton = nullptr;      // 按钮4
    QPushButton* nextButton = nullptr;          // 按钮5
    QPushButton* goToButton = nullptr;          // 按钮6
    QLineEdit* ordinalEdit = nullptr;           // 指定
    QuestionTextBox* questionEdit = nullptr;    // 问题框
    std::array<QLineEdit*, 4> answerEdits{};    // A框 … D框
    platform::PictureBox* pictureBox = nullptr; // 图片框1
    QCheckBox* pictureInQuestionBox = nullptr;  // 选择框1
    QComboBox* correctAnswerBox = nullptr;      // 答案框
    QPushButton* duplicatesButton = nullptr;    // 按钮8
    QPushButton* countButton = nullptr;         // 按钮9
    QRadioButton* byCategoryButton = nullptr;   // 单选框1
    QRadioButton* byChapterButton = nullptr;    // 单选框2
    QPushButton* addButton = nullptr;           // 按钮1
    QPushButton* modifyButton = nullptr;        // 按钮2
    QPushButton* deleteButton = nullptr;        // 按钮3
    QPushButton* deleteAllButton = nullptr;     // 按钮10
    QPushButton* renumberButton = nullptr;      // 按钮7

    // The editor's open set: all of 题库, or its rows whose column holds a value.
    platform::RecordSet records;
    struct OpenSet
    {
        QString column; // empty for the whole table
        QString value;
    };
    void openWholeBank();
    void openBankWhere(const QString& column, const QString& value);
    // Opens the set again as it was last opened and returns to the position, after a write
    // that was rolled back left the cursor out of step with the table.
    void reopenAt(int position);

    // Whether the current record is a question the user has before them: one browsed to
    // (and so loaded into the form) or one just added. 修改 and 删除 act only then, so a
    // question the form never showed (the first one right after opening, the first of a
    // freshly counted subset) is never overwritten or deleted unseen.
    bool currentQuestionChosen = false;

    // The question box's text, its line breaks as they were set or pasted.
    QString questionText() const;
    void setQuestionText(const QString& text);
    // A combo box's text: the matching item is selected, any other text is shown as it is,
    // from its start.
    static QString comboText(const QComboBox* box);
    static void setComboText(QComboBox* box, const QString& text);
    // 指定 as an integer plus delta, written back in decimal.
    void stepOrdinal(int delta);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void bindEvents();

    OpenSet openSet_;
};

// Opens the editor beside the main window, not modally; opened again while it is open, the
// open window comes to the front.
void OpenQuestionEditorWindow();

} // namespace bankedit
