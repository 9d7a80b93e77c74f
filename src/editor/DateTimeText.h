#pragma once

#include <QDateTime>
#include <QLocale>

// The general date and time format: the locale's short date, one blank, and
// its time with hours, minutes and seconds and no time zone ("2026/12/12
// 9:05:07" in a Japanese locale). Without locale settings (the C locale) the
// Japanese format serves.
QString generalDateTime(const QDateTime &at, const QLocale &locale = QLocale());
