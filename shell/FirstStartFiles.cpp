/*
 * Writes each missing start-up file and collects the reason whenever a write fails.
 */
#include "FirstStartFiles.h"

#include "QuestionBankFile.h"
#include "Settings.h"

#include "platform/Files.h"

namespace shell {

FirstStartProblems writeMissingFiles(const QString& settingsPath, const QString& bankPath)
{
    FirstStartProblems problems;
    // A failed write that gave no reason gets a placeholder text, so a failure never comes back as
    // an empty field.
    if (!platform::PathTaken(settingsPath) && !WriteDefaultSettings(&problems.settings)
        && problems.settings.isEmpty())
        problems.settings = QStringLiteral("原因不明");
    if (!platform::PathTaken(bankPath) && !writeInitialQuestionBank(bankPath, &problems.bank)
        && problems.bank.isEmpty())
        problems.bank = QStringLiteral("原因不明");
    return problems;
}

} // namespace shell
