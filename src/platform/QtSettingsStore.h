#pragma once

#include "platform/SettingsStore.h"

// Settings in an INI file under the user's config folder:
// <config>/<appName>/<appName>.ini, one group per section.
class QtSettingsStore : public SettingsStore
{
public:
    QString GetSetting(const QString &appName, const QString &section, const QString &key,
                       const QString &defaultValue) override;
    void SaveSetting(const QString &appName, const QString &section, const QString &key,
                     const QString &value) override;
};
