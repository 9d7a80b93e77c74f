#include "platform/QtSettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

static QString settingsKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

QString QtSettingsStore::GetSetting(const QString &appName, const QString &section,
                                    const QString &key, const QString &defaultValue)
{
    // The organization name is the application name too: with an empty one
    // Qt writes under "Unknown Organization" and reports an access error.
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    return settings.value(settingsKey(section, key), defaultValue).toString();
}

void QtSettingsStore::SaveSetting(const QString &appName, const QString &section,
                                  const QString &key, const QString &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    settings.setValue(settingsKey(section, key), value);
    settings.sync();
}

QString settingsAppName()
{
    // A program file here has no extension to strip: its name is the name.
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.isEmpty() ? QStringLiteral("kelvara") : name;
}
