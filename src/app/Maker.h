#pragma once

#include <QString>

// The maker's addresses, shown in About and opened by the home-page command.
inline const QString kMakerEmail = QStringLiteral("oskel@example.jp");
inline const QString kMakerHomePage = QStringLiteral("https://oskel.example.jp/");
