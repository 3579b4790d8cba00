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
    return platform::ReadIniKey(settingsFilePath(), kSettingsSection, key);
}

bool writeSettings(const QList<std::pair<QString, QString>>& keys, QString* why)
{
    return platform::WriteIniKeys(settingsFilePath(), kSettingsSection, keys, why);
}

bool settingIsOn(const QString& key)
{
    return readSetting(key) == kFlagOn;
}

bool WriteDefaultSettings(QString* why)
{
    return writeSettings({{kKeyLicenceClassGroup, kDefaultLicenceClassGroup},
                          {kKeyLastStudent, QString()},
                          {kKeyShowRunningScore, kFlagOff},
                          {kKeyShowAnswerFeedback, kFlagOff}},
                         why);
}

} // namespace shell
