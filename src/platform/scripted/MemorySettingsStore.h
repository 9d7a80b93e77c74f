/*
 * Keeps settings in an ordered map keyed by the app, section and key triple, so a test can preset
 * or inspect entries directly.
 */
#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <tuple>

// Settings kept in memory for one test.
class MemorySettingsStore : public SettingsStore
{
public:
    using Address = std::tuple<QString, QString, QString>; // app, section, key

    QString GetSetting(const QString &appName, const QString &section, const QString &key,
                       const QString &defaultValue) override
    {
        const auto found = entries.find({appName, section, key});
        return found == entries.end() ? defaultValue : found->second;
    }
    void SaveSetting(const QString &appName, const QString &section, const QString &key,
                     const QString &value) override
    {
        // Saving to the same address again overwrites the earlier value, and nothing is ever
        // removed.
        entries[{appName, section, key}] = value;
    }

    std::map<Address, QString> entries;
};
