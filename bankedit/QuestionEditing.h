#pragma once

// The buttons that change 题库 (添加, 修改, 删除, 全删), the answer preset that follows a choice
// in 题型框, and picking a picture file for 图片框1. Every write is stored when it is made;
// there is no save step. The one check is that a choice question's answer is a letter A to D
// and a true/false question's is 正确 or 错误, the answers a quiz can match. A write that is
// refused, by that check or by the database, is reported, and the form keeps what it held.
namespace bankedit {

class QuestionBankEditorWindow;

// Appends the form as a new question (it becomes current) numbered as the last of 题库,
// raises 指定 by one and clears the question, the picture and the answers for the next
// entry.
void AddQuestion(QuestionBankEditorWindow& editor);
// Writes the form into the question the user has before them (all but 车型 and 编号), then
// moves on as 下一题 does. When no such question is current, asks the user to choose one.
void ModifyQuestion(QuestionBankEditorWindow& editor);
// After a Yes, deletes the question the user has before them; the form still shows it.
// When no such question is current, asks the user to choose one.
void DeleteQuestion(QuestionBankEditorWindow& editor);
// After a Yes, deletes every question of the open set, all or none.
void DeleteAllQuestions(QuestionBankEditorWindow& editor);
// "判断" puts "正确" and "错误" into A框 and B框; any other type leaves A框 to D框 empty.
void QuestionTypeChanged(QuestionBankEditorWindow& editor);
// A file chosen in the file dialog ("*.jpg") becomes the picture of 图片框1, its bytes as
// read, when it is a regular file of at most 64 MB that decodes as a picture. Any other file
// is refused with a message naming it and why; it, and a cancelled dialog, keep the picture.
void PickQuestionPicture(QuestionBankEditorWindow& editor);

} // namespace bankedit
