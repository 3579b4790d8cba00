#pragma once

// The three buttons that keep the bank in order: renumbering, counting one category and the
// duplicate check. None of them refreshes the form or 指定.
namespace bankedit {

class QuestionBankEditorWindow;

// Gives the questions of 题库 the 编号 1 to N in table order, all in one write; leaves the
// editor on the whole 题库, past its last question.
void RenumberQuestions(QuestionBankEditorWindow& editor);
// Opens the questions of the 车型 in 车型框 (单选框1 checked) or else of the 章节 in 章节框
// and shows "<key>有：<count>题"; the editor then works on those questions.
void CountQuestionsByCategory(QuestionBankEditorWindow& editor);
// Reports, in set order, every question of the open set that another one with a different
// 编号 repeats (same 车型, 题型, 问题, 答案1, 答案2 and 正确答案), naming the first such
// one; leaves the editor past the last question of the set.
void CheckDuplicateQuestions(QuestionBankEditorWindow& editor);

} // namespace bankedit
