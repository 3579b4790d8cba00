#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/Database.h"

namespace shell {

// 科目一题库.mdb in the program folder: an SQLite database, whatever its extension suggests.
QString questionBankFilePath();
// The tables the program needs in that file, with the columns it reads and writes.
QList<platform::RequiredTable> questionBankTables();
// The question bank the program carries.
QByteArray InitialQuestionBank();
// Writes the carried bank to the path; false, with the reason in why, when it cannot be
// written. Nothing half-written stays behind.
bool writeInitialQuestionBank(const QString& path, QString* why = nullptr);

} // namespace shell
