#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace shell {

// 科目一题库.mdb in the program folder. The name is kept from the program's Windows days;
// the file is an SQLite database.
QString questionBankFilePath();
// The tables the program needs in that file.
QStringList questionBankTables();
// The question bank the program carries.
QByteArray InitialQuestionBank();
// Writes the carried bank to the path; false when it cannot be written.
bool writeInitialQuestionBank(const QString& path);

} // namespace shell
