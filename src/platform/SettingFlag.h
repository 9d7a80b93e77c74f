#pragma once

#include <QString>

class SettingsStore;

// A yes-or-no setting as people and programs write it: "1"/"0",
// "true"/"false", "yes"/"no" and "on"/"off", in any letter case, blanks
// around them aside. Anything else, or nothing stored, gives the default.
bool settingFlagValue(const QString &stored, bool byDefault);

// The flag stored under the key of the program's settings; written back as
// "1" or "0".
bool readSettingFlag(SettingsStore &settings, const QString &section, const QString &key,
                     bool byDefault);
void writeSettingFlag(SettingsStore &settings, const QString &section, const QString &key,
                      bool value);
