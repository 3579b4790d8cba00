/*
 * Thin wrappers that point every settings read and write at section 考试设置 of 设置.ini in the program
 * folder, so callers name only a key. The one-argument overloads work out the path again on each
 * call and pass it to the two-argument ones. Writing and creating the file each go through a
 * single call to the platform ini helpers.
 */
#include "Settings.h"

#include "platform/Files.h"
#include "platform/IniFile.h"

namespace shell {

QString settingsFilePath()
{
    return platform::programFile(QStringLiteral("设置.ini"));
}

QString readSetting(const QString& key)
{
    return readSetting(settingsFilePath(), key);
}

QString readSetting(const QString& file, const QString& key)
{
    return platform::ReadIniKey(file, kSettingsSection, key);
}

bool writeSettings(const QList<std::pair<QString, QString>>& keys, QString* why)
{
    return platform::WriteIniKeys(settingsFilePath(), kSettingsSection, keys, why);
}

bool settingIsOn(const QString& key)
{
    return settingIsOn(settingsFilePath(), key);
}

bool settingIsOn(const QString& file, const QString& key)
{
    // The text must match exactly, so any other value counts as off, and so does the empty text of
    // a missing key.
    return readSetting(file, key) == kFlagOn;
}

platform::CreateOutcome WriteDefaultSettings(const QString& file, QString* why)
{
    return platform::CreateIniFile(file, kSettingsSection,
                                   {{kKeyLicenceClassGroup, kDefaultLicenceClassGroup},
                                    {kKeyLastStudent, QString()},
                                    {kKeyShowRunningScore, kFlagOff},
                                    {kKeyShowAnswerFeedback, kFlagOff}},
                                   why);
}

} // namespace shell
