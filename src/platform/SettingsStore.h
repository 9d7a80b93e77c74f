#pragma once

#include <QString>

// Per-user strings addressed by application name, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString GetSetting(const QString &appName, const QString &section,
                               const QString &key, const QString &defaultValue = {}) = 0;
    virtual void SaveSetting(const QString &appName, const QString &section, const QString &key,
                             const QString &value) = 0;
};

// The application name the settings are stored under: the executable's
// file name without extension.
QString settingsAppName();
