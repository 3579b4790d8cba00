#pragma once

#include "platform/Files.h"

#include <QList>
#include <QString>

#include <utility>

// The examination settings: section 考试设置 of 设置.ini in the program folder. Every use
// reads the file afresh; a missing file or key reads as the empty text.
namespace shell {

inline const QString kSettingsSection = QStringLiteral("考试设置");
inline const QString kKeyLicenceClassGroup = QStringLiteral("报考车型");
inline const QString kKeyLastStudent = QStringLiteral("最后测试学员");
inline const QString kKeyShowRunningScore = QStringLiteral("显示即时得分");
inline const QString kKeyShowAnswerFeedback = QStringLiteral("即时显示答案对错");

inline const QString kFlagOn = QStringLiteral("真");
inline const QString kFlagOff = QStringLiteral("假");
// The default group, 17 GBK bytes with its three blanks; compared byte for byte.
inline const QString kDefaultLicenceClassGroup = QStringLiteral("C1、 C2 、C3 、C4");

QString settingsFilePath();
// The key read from the settings file at settingsFilePath(), or from the file given.
QString readSetting(const QString& key);
QString readSetting(const QString& file, const QString& key);
// Writes the keys in one replacement of the file: all of them or, on failure, none, with the
// reason in why.
bool writeSettings(const QList<std::pair<QString, QString>>& keys, QString* why = nullptr);
// A flag is on only when its value is exactly 真.
bool settingIsOn(const QString& key);
bool settingIsOn(const QString& file, const QString& key);
// Creates the settings file with the four keys and their defaults, in order, in one write,
// only where nothing stands at the path (another copy of the program may have written it
// meanwhile).
platform::CreateOutcome WriteDefaultSettings(const QString& file, QString* why = nullptr);

} // namespace shell
