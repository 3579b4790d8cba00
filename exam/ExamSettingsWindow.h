#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace exam {

// "考试设置": the four examination settings. The controls are filled from the settings file
// when the window is created; 确定 writes all four keys back and takes the student name at
// once. Closed any other way, the window writes nothing.
class ExamSettingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ExamSettingsWindow(QWidget* parent = nullptr);

    QLabel* nameCaption = nullptr;        // 标签2
    QLineEdit* nameEdit = nullptr;        // 编辑框1
    QLabel* groupCaption = nullptr;       // 标签1
    QComboBox* groupBox = nullptr;        // 组合框1
    QCheckBox* runningScoreBox = nullptr; // 选择框1
    QCheckBox* feedbackBox = nullptr;     // 选择框2
    QPushButton* confirmButton = nullptr; // 按钮1

    void LoadExamSettings();
    void SaveExamSettings();
};

} // namespace exam
