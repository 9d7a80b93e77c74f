/*
 * Both functions address the same entry, so the path saved by saveBrowserPath is the one
 * loadBrowserPath returns; the empty default makes a missing entry read as no path.
 */
#include "preview/BrowserSetting.h"

#include "platform/SettingsStore.h"

QString loadBrowserPath(SettingsStore &settings)
{
    return settings.GetSetting(settingsAppName(), QStringLiteral("Internet"),
                               QStringLiteral("Browser"), QString());
}

void saveBrowserPath(SettingsStore &settings, const QString &path)
{
    settings.SaveSetting(settingsAppName(), QStringLiteral("Internet"), QStringLiteral("Browser"),
                         path);
}
