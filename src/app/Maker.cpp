/*
 * Reads the maker's home page from the Maker/HomePage setting, falling back to the built-in
 * address when the stored value is empty.
 */
#include "app/Maker.h"

#include "platform/SettingsStore.h"

const QString kDefaultMakerHomePage = QStringLiteral(KELVARA_HOME_PAGE);

QString makerHomePage(SettingsStore &settings)
{
    const QString stored =
        settings.GetSetting(settingsAppName(), QStringLiteral("Maker"), QStringLiteral("HomePage"));
    return stored.isEmpty() ? kDefaultMakerHomePage : stored;
}
