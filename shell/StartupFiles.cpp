/*
 * Builds the start-up outcome. It creates each missing file, turns every failure into text the
 * window can show, opens the bank, and reads the two settings that start-up uses.
 */
#include "StartupFiles.h"

#include "QuestionBankFile.h"
#include "Settings.h"

#include "platform/Database.h"
#include "platform/Files.h"

namespace shell {
namespace {

// An empty reason becomes 原因不明, because an empty field would read as no failure at all.
QString orUnknown(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("原因不明") : reason;
}

} // namespace

StartupFiles prepareStartupFiles(const QString& settingsPath, const QString& bankPath)
{
    using platform::CreateOutcome;
    StartupFiles files;
    QString why;
    if (!platform::PathTaken(settingsPath)
        && WriteDefaultSettings(settingsPath, &why) == CreateOutcome::Failed)
        files.settingsNotWritten = orUnknown(why);
    // The bank is opened when it was already there or has just been written. A failed write leaves
    // the database closed.
    if (!platform::PathTaken(bankPath)
        && writeInitialQuestionBank(bankPath, &why) == CreateOutcome::Failed)
        files.bankNotWritten = orUnknown(why);
    else if (!files.database.OpenDatabase(bankPath, QString(), questionBankTables()))
        files.bankNotOpened = orUnknown(files.database.lastError());
    files.showRunningScore = settingIsOn(settingsPath, kKeyShowRunningScore);
    files.studentName = readSetting(settingsPath, kKeyLastStudent);
    return files;
}

} // namespace shell
