#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/Database.h"
#include "platform/Files.h"

namespace shell {

// 科目一题库.mdb in the program folder: an SQLite database, whatever its extension suggests.
QString questionBankFilePath();
// The tables the program needs in that file, with the columns it reads and writes.
QList<platform::RequiredTable> questionBankTables();
// The question bank the program carries.
QByteArray InitialQuestionBank();
// Writes the carried bank to the path where nothing stands there (another copy of the
// program may have written it meanwhile); Failed, with the reason in why, when it cannot be
// written. Nothing half-written stays behind.
platform::CreateOutcome writeInitialQuestionBank(const QString& path, QString* why = nullptr);

} // namespace shell
