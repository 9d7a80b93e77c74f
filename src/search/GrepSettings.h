#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

// What the search across files keeps between runs: the last ten folders
// searched, the latest first, and the file names pattern.
struct GrepSettings {
    QStringList folders;
    QString namePatterns;
};

inline constexpr int kKeptGrepFolders = 10;

GrepSettings loadGrepSettings(SettingsStore &store);
void saveGrepSettings(SettingsStore &store, const GrepSettings &settings);
// The folder first, once, and ten at most.
void rememberGrepFolder(QStringList &folders, const QString &folder);
