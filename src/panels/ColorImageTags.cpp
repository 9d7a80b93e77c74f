/*
 * Writes the colour and picture texts that the colour and image panel inserts, and reads them back
 * from a parsed start tag, so that a tag it wrote can be reopened for editing.
 */
#include "panels/ColorImageTags.h"

#include "panels/StartTag.h"

#include <QRegularExpression>

TagPair buildFontColorTag(const QString &hex, const QString &sel)
{
    // hex "FF0000" with sel "red" gives <font color="#FF0000">red</font>.
    return wrapTag(QStringLiteral("<font color=\"#%1\">").arg(hex), sel, QStringLiteral("</font>"));
}

TagPair buildBodyColorTag(const QString &attribute, const QString &hex)
{
    return singleTag(QStringLiteral("%1=\"#%2\"").arg(attribute, hex));
}

TagPair buildBackgroundPictureTag(const QString &file, bool fixed)
{
    return singleTag(fixed ? QStringLiteral("style=\"background:url(%1) fixed\"").arg(file)
                           : QStringLiteral("background=\"%1\"").arg(file));
}

BodySettings readBody(const StartTag &tag)
{
    BodySettings s{tag.text(u"bgcolor"), tag.text(u"text"),  tag.text(u"link"),
                   tag.text(u"vlink"),   tag.text(u"alink"), tag.text(u"background")};
    // The fixed picture's style, as buildBackgroundPictureTag writes it.
    static const QRegularExpression fixedStyle(
        QStringLiteral("^\\s*background\\s*:\\s*url\\((.*)\\)\\s+fixed\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // A matching style overrides any background attribute: "background:url(a.gif) fixed;" gives
    // fixed true and background "a.gif".
    const QRegularExpressionMatch match = fixedStyle.match(tag.text(u"style"));
    if (match.hasMatch()) {
        s.fixed = true;
        s.background = match.captured(1);
    }
    return s;
}

QString readFontColor(const StartTag &tag)
{
    return tag.text(u"color");
}

std::optional<QString> hexDigits(const QString &color)
{
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    // Blanks around the colour are ignored and the digits upper-cased: " #ff8000" gives "FF8000",
    // while "#f80" gives nothing.
    const QRegularExpressionMatch match = hex.match(color.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toUpper();
}
