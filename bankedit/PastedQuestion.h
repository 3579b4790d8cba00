#pragma once

#include <QString>

#include <array>
#include <optional>

// A whole question pasted into 问题框 (the stem, the options "A." to "D.", "答案" and the
// answer as the last character) cut into the editor's fields when Enter is pressed there.
namespace bankedit {

class QuestionBankEditorWindow;

struct SplitQuestion
{
    QString question;                              // the stem, or the cleaned text when not cut
    std::optional<std::array<QString, 4>> options; // only a choice question fills them
    std::optional<QString> answer;
};

// Cleans the text (blanks become "_", CR LF pairs and ideographic spaces go; a lone CR or LF
// stays) and cuts it by the question type: "选择" into stem, four options without "_" and
// the answer letter, "判断" into stem and the last two characters. The answer is read before
// any blanks that end the text, and a full-width letter in it becomes half-width. Any other
// type, or markers that are missing or out of order (a second Enter after a split), leave
// the cleaned text uncut.
SplitQuestion splitPastedQuestion(const QString& pasted, const QString& type);

// The key handler of 问题框 for Enter: splits its text into the form.
void SplitPastedQuestion(QuestionBankEditorWindow& editor);

} // namespace bankedit
