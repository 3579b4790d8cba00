#include "StartupFiles.h"

#include "QuestionBankFile.h"
#include "Settings.h"

#include "platform/Database.h"
#include "platform/Files.h"

namespace shell {
namespace {

QString orUnknown(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("原因不明") : reason;
}

} // namespace

StartupFiles prepareStartupFiles(platform::Database& db, const QString& settingsPath,
                                 const QString& bankPath)
{
    StartupFiles files;
    QString why;
    if (!platform::PathTaken(settingsPath) && !WriteDefaultSettings(&why))
        files.settingsNotWritten = orUnknown(why);
    if (!platform::PathTaken(bankPath) && !writeInitialQuestionBank(bankPath, &why))
        files.bankNotWritten = orUnknown(why);
    else if (!db.OpenDatabase(bankPath, QString(), questionBankTables()))
        files.bankNotOpened = orUnknown(db.lastError());
    files.showRunningScore = settingIsOn(kKeyShowRunningScore);
    files.studentName = readSetting(kKeyLastStudent);
    return files;
}

} // namespace shell
