#include "editor/DateTimeText.h"

namespace
{

// The locale's short time with seconds after the minutes, in the separator
// that precedes the minutes: "H:mm" becomes "H:mm:ss", "h:mm AP" "h:mm:ss AP".
// The long format is no help: it carries the time zone, and in Japanese
// reads 9時05分07秒.
QString timeWithSeconds(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (format.contains(u's'))
        return format;
    const qsizetype minutes = format.indexOf(u'm');
    if (minutes < 0)
        return format;
    const QChar before = minutes > 0 ? format[minutes - 1] : QChar();
    const bool literal = before == u'\'';
    const QChar separator =
        (before.isPunct() || before.isSpace()) && !literal ? before : QChar(u':');
    qsizetype end = minutes;
    while (end < format.size() && format[end] == u'm')
        ++end;
    return format.insert(end, separator + QStringLiteral("ss"));
}

} // namespace

QString generalDateTime(const QDateTime &at, const QLocale &locale)
{
    const QLocale used =
        locale.language() == QLocale::C ? QLocale(QLocale::Japanese, QLocale::Japan) : locale;
    return used.toString(at.date(), QLocale::ShortFormat) + u' ' +
           used.toString(at.time(), timeWithSeconds(used));
}
