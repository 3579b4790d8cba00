#pragma once

// Opening the editor, copying the current question into its form, and moving through the
// open set with 上一题, 下一题 and 移到:. 指定 holds the 1-based ordinal that these steps keep.
namespace bankedit {

class QuestionBankEditorWindow;

// Opens all of 题库 on the first question, sets 指定 to "1" and shows that question's 章节;
// the rest of the form keeps its designed, empty state.
void OpenQuestionEditor(QuestionBankEditorWindow& editor);
// Copies the current question into the form (编号, 车型, 章节, 题型, 问题, the four answers,
// 正确答案, and 题内图 when it holds bytes, else 图片) and ticks 选择框1 exactly when the
// picture shown is the 题内图, so an unchanged 修改 stores the question as it was. 指定 is
// left alone.
void LoadQuestionIntoEditor(QuestionBankEditorWindow& editor);
// At either end of the open set, or with an ordinal outside it, these show "没有了！" and
// change nothing. After a delete, 下一题 shows the question that followed the deleted one;
// it has taken the deleted one's ordinal, so 指定 keeps its text.
void EditorPreviousQuestion(QuestionBankEditorWindow& editor);
void EditorNextQuestion(QuestionBankEditorWindow& editor);
void EditorGoToOrdinal(QuestionBankEditorWindow& editor);

} // namespace bankedit
