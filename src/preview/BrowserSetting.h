#pragma once

#include <QString>

class SettingsStore;

// The browser path as kept between runs: section "Internet", key "Browser"
// under the executable's name. No entry reads as an empty path.
QString loadBrowserPath(SettingsStore &settings);
void saveBrowserPath(SettingsStore &settings, const QString &path);
