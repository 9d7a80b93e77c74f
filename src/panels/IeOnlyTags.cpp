#include "panels/IeOnlyTags.h"

namespace
{

QString quoted(const char *name, const QString &value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), value);
}

QString behaviorAttribute(int item)
{
    switch (item) {
    case 1:
        return quoted("behavior", QStringLiteral("slide"));
    case 2:
        return quoted("behavior", QStringLiteral("alternate"));
    default:
        return {};
    }
}

} // namespace

QString loopValue(int count)
{
    return count == kEndlessRepeat ? QStringLiteral("infinite") : QString::number(count);
}

TagPair buildMarqueeTag(const MarqueeSettings &settings, const QString &sel)
{
    QString open = QStringLiteral("<marquee");
    if (!settings.bgColor.isEmpty())
        open += QStringLiteral(" bgcolor=") + settings.bgColor;
    open += quoted("loop", loopValue(settings.loop));
    open += behaviorAttribute(settings.behavior);
    if (settings.direction == 1)
        open += quoted("direction", QStringLiteral("right"));
    return wrapTag(open + u'>', sel, QStringLiteral("</marquee>"));
}

TagPair buildBackgroundSoundTag(const BackgroundSoundSettings &settings)
{
    return singleTag(QStringLiteral("<bgsound") + quoted("src", settings.file) +
                     quoted("loop", loopValue(settings.loop)) + u'>');
}

TagPair buildFloatingFrameTag(const FloatingFrameSettings &settings, const QString &sel)
{
    QString open = QStringLiteral("<iframe") + quoted("src", settings.file) +
                   quoted("width", QString::number(settings.width)) +
                   quoted("height", QString::number(settings.height));
    if (settings.alignRight)
        open += quoted("align", QStringLiteral("right"));
    if (settings.noScrolling)
        open += quoted("scrolling", QStringLiteral("no"));
    return wrapTag(open + u'>', sel, QStringLiteral("</iframe>"));
}

TagPair buildMovieTag(const MovieSettings &settings)
{
    QString tag = QStringLiteral("<img") + quoted("dynsrc", settings.movie) +
                  quoted("src", settings.picture) + quoted("loop", loopValue(settings.loop));
    if (settings.start != 0)
        tag += quoted("start", QStringLiteral("mouseover"));
    return singleTag(tag + u'>');
}
