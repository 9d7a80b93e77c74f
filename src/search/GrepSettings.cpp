/*
 * Keeps the folder history as Folder1 to Folder10 and the name patterns as Files, both in the Grep
 * section.
 */
#include "search/GrepSettings.h"

#include "platform/SettingsStore.h"
#include "search/GrepFiles.h"

namespace
{

const QString kSection = QStringLiteral("Grep");

QString folderKey(int i)
{
    return QStringLiteral("Folder%1").arg(i + 1);
}

} // namespace

GrepSettings loadGrepSettings(SettingsStore &store)
{
    GrepSettings settings;
    for (int i = 0; i < kKeptGrepFolders; ++i) {
        const QString folder = store.GetSetting(settingsAppName(), kSection, folderKey(i));
        // Empty slots are dropped, so the list closes up over any gaps.
        if (!folder.isEmpty())
            settings.folders << folder;
    }
    settings.namePatterns = store.GetSetting(settingsAppName(), kSection, QStringLiteral("Files"),
                                             kDefaultNamePatterns);
    return settings;
}

void saveGrepSettings(SettingsStore &store, const GrepSettings &settings)
{
    for (int i = 0; i < kKeptGrepFolders; ++i)
        store.SaveSetting(settingsAppName(), kSection, folderKey(i), settings.folders.value(i));
    store.SaveSetting(settingsAppName(), kSection, QStringLiteral("Files"), settings.namePatterns);
}

void rememberGrepFolder(QStringList &folders, const QString &folder)
{
    // A folder already listed, matched by exact string, moves to the front instead of repeating.
    folders.removeAll(folder);
    folders.prepend(folder);
    while (folders.size() > kKeptGrepFolders)
        folders.removeLast();
}
