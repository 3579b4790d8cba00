#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace exam {

// "选择题目": picks the questions of one type or one chapter for single-item practice. 确定
// puts the chosen rows on the main window's shared record set, fills the question lists
// with their 编号 and enables 开始; closed any other way, the window changes nothing.
class PracticeSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PracticeSelectionWindow(QWidget* parent = nullptr);

    QRadioButton* byType = nullptr;       // 按题型
    QComboBox* typeBox = nullptr;         // 题型框
    QRadioButton* byChapter = nullptr;    // 按内容
    QComboBox* chapterBox = nullptr;      // 章节框
    QPushButton* confirmButton = nullptr; // 按钮1

    void ConfirmPracticeSelection();
};

} // namespace exam
