/*
 * Turns stored setting text into a yes-or-no value and back, reading and writing through a
 * SettingsStore under the program's settings name.
 */
#include "platform/SettingFlag.h"

#include "platform/SettingsStore.h"

#include <QStringList>

bool settingFlagValue(const QString &stored, bool byDefault)
{
    static const QStringList kYes{QStringLiteral("1"), QStringLiteral("true"),
                                  QStringLiteral("yes"), QStringLiteral("on")};
    static const QStringList kNo{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("no"),
                                 QStringLiteral("off")};
    // Blanks are trimmed before matching, so " Yes " reads as true. An empty string, or an unknown
    // word such as "2", matches neither list and gives byDefault.
    const QString word = stored.trimmed();
    if (kYes.contains(word, Qt::CaseInsensitive))
        return true;
    if (kNo.contains(word, Qt::CaseInsensitive))
        return false;
    return byDefault;
}

bool readSettingFlag(SettingsStore &settings, const QString &section, const QString &key,
                     bool byDefault)
{
    // No default is given to GetSetting here, so a missing entry arrives as empty text and falls
    // through to byDefault.
    return settingFlagValue(settings.GetSetting(settingsAppName(), section, key), byDefault);
}

void writeSettingFlag(SettingsStore &settings, const QString &section, const QString &key,
                      bool value)
{
    // Only "1" or "0" is ever written, and settingFlagValue reads each back as the same value.
    settings.SaveSetting(settingsAppName(), section, key,
                         value ? QStringLiteral("1") : QStringLiteral("0"));
}
