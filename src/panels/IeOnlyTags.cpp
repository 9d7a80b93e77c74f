/*
 * Writes the four IE-only tags from their settings and reads them back from a start tag. The
 * marquee and floating-frame builders wrap the selection through wrapTag; the other two builders
 * make a single tag. The readers undo the builders: a loop of "infinite" becomes 11, and combo
 * items come from matching attribute values without regard to case.
 */
#include "panels/IeOnlyTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

namespace
{

QString quoted(const char *name, const QString &value)
{
    // ("loop", "3") gives ` loop="3"`, with a leading space.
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
        // Item 0, and -1 for typed text, write no behavior attribute.
        return {};
    }
}

} // namespace

QString loopValue(int count)
{
    // A count of 11 gives "infinite"; a count of 3 gives "3".
    return count == kEndlessRepeat ? QStringLiteral("infinite") : QString::number(count);
}

TagPair buildMarqueeTag(const MarqueeSettings &settings, const QString &sel)
{
    QString open = QStringLiteral("<marquee");
    if (!settings.bgColor.isEmpty())
        open += QStringLiteral(" bgcolor=") + settings.bgColor;
    open += quoted("loop", loopValue(settings.loop));
    open += behaviorAttribute(settings.behavior);
    // Only item 1 writes a direction; items 0 and -1 leave it out.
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
    // Any item other than 0 writes mouseover.
    if (settings.start != 0)
        tag += quoted("start", QStringLiteral("mouseover"));
    return singleTag(tag + u'>');
}

namespace
{

int readLoop(const StartTag &tag)
{
    const QString loop = tag.text(u"loop").trimmed();
    // "-1" is also read as endless.
    if (loop.compare(u"infinite", Qt::CaseInsensitive) == 0 || loop == u"-1")
        return kEndlessRepeat;
    const int count = loop.toInt();
    // Counts from 1 to 10 are kept. "0", "12", non-numbers and even "11" read as 1, since only
    // "infinite" or "-1" mean endless.
    return count >= 1 && count < kEndlessRepeat ? count : 1;
}

bool valueIs(const StartTag &tag, const char16_t *name, const char16_t *value)
{
    return tag.text(name).trimmed().compare(QStringView(value), Qt::CaseInsensitive) == 0;
}

} // namespace

MarqueeSettings readMarquee(const StartTag &tag)
{
    MarqueeSettings s;
    if (const TagAttribute *bgcolor = tag.find(u"bgcolor"))
        s.bgColor = bgcolor->text.mid(bgcolor->text.indexOf(u'=') + 1).trimmed();
    s.loop = readLoop(tag);
    s.behavior = valueIs(tag, u"behavior", u"slide")       ? 1
                 : valueIs(tag, u"behavior", u"alternate") ? 2
                                                           : 0;
    s.direction = valueIs(tag, u"direction", u"right") ? 1 : 0;
    return s;
}

BackgroundSoundSettings readBackgroundSound(const StartTag &tag)
{
    return {tag.text(u"src"), readLoop(tag)};
}

FloatingFrameSettings readFloatingFrame(const StartTag &tag)
{
    return {tag.text(u"src"), numberAttribute(tag, "width"), numberAttribute(tag, "height"),
            valueIs(tag, u"align", u"right"), valueIs(tag, u"scrolling", u"no")};
}

MovieSettings readMovie(const StartTag &tag)
{
    return {tag.text(u"dynsrc"), tag.text(u"src"), readLoop(tag),
            valueIs(tag, u"start", u"mouseover") ? 1 : 0};
}
