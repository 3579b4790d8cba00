#pragma once

// The windows the menu opens besides the main window.
namespace exam {

// "选择题目", modal: picks a chapter or a question type for single-item practice.
void OpenPracticeSelectionWindow();
// "考试设置", modal: the four examination settings.
void OpenExamSettingsWindow();
// "错题统计" and "模拟测试成绩统计", beside the main window. Opened while already open, the
// window is brought to the front.
void OpenWrongQuestionStatsWindow();
void OpenScoreStatsWindow();

} // namespace exam
