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

bool writeSetting(const QString& key, const QString& value)
{
    return platform::WriteIniKey(settingsFilePath(), kSettingsSection, key,
                                 value);
}

bool settingIsOn(const QString& key)
{
    return readSetting(key) == kFlagOn;
}

void WriteDefaultSettings()
{
    writeSetting(kKeyLicenceClassGroup,
                 kDefaultLicenceClassGroup);
    writeSetting(kKeyLastStudent, QString());
    writeSetting(kKeyShowRunningScore, kFlagOff);
    writeSetting(kKeyShowAnswerFeedback, kFlagOff);
}

} // namespace shell
