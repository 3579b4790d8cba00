#pragma once

#include "platform/MessageBoxes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <memory>
#include <optional>

// One row of 题库 for a test bank. An unset chapter is stored as no value.
struct BankRow
{
    QString category = QStringLiteral("汽车类");
    std::optional<QString> chapter;
    QString type = QStringLiteral("选择");
    QString question;
    QString answer1, answer2, answer3, answer4;
    QString correct;
    QByteArray picture;
    QByteArray symbol;
    std::optional<int> number; // 编号; the row's place + 1 when unset
};

// A temporary program folder: the program's files are looked for and written here, and the
// message boxes are answered by a script instead of being shown.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    QString path(const QString& name) const;
    QString bankPath() const;
    // Writes 科目一题库.mdb with the three tables and these questions.
    void writeBank(const QVector<BankRow>& rows) const;
    // Writes the settings file with the four keys (flags off, default group).
    void writeDefaultSettings() const;

    platform::ScriptedMessageBoxes& boxes() { return *boxes_; }

private:
    QTemporaryDir dir_;
    platform::ScriptedMessageBoxes* boxes_ = nullptr;
    std::unique_ptr<platform::MessageBoxShower> previousShower_;
};

// The seven chapter titles in order.
QStringList chapterTitles();
// A question of the given chapter (1–7) or special category, choice or true/false.
BankRow chapterQuestion(int chapter, int index, bool choice);
BankRow specialQuestion(const QString& category, int index, bool choice);
// A bank with `perChapter` questions in each chapter (alternately choice and true/false)
// and `perSpecial` in each special category.
QVector<BankRow> generatedBank(int perChapter, int perSpecial);
