#pragma once

#include <QString>

class SettingsStore;

// The maker's e-mail address, shown in About.
inline const QString kMakerEmail = QStringLiteral("oskel@example.jp");

// The home page address the program was built with (the CMake cache entry
// KELVARA_HOME_PAGE, so that a packager can set the real one).
extern const QString kDefaultMakerHomePage;

// The maker's home page, shown in About and opened from the Help menu: the
// settings entry "Maker/HomePage" when the user or the system has one,
// otherwise the built-in address.
QString makerHomePage(SettingsStore &settings);
