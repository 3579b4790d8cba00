#pragma once

#include <QString>

namespace exam {

// "共有" N middle C "道，判断题" J "道。", shown with an OK button and no icon. The middle
// piece is "道题，其中选择题", or "道错题，其中选择题" for the wrong-question book.
QString countMessage(int total, const QString& middle, int choice, int trueFalse);
void ShowCountMessage(int total, const QString& middle, int choice, int trueFalse);

inline const QString kCountMiddle = QStringLiteral("道题，其中选择题");
inline const QString kWrongCountMiddle = QStringLiteral("道错题，其中选择题");

} // namespace exam
