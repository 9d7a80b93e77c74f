/*
 * Writes the anchor for each link request and reads an anchor start tag back into a request, typed
 * text and file. buildLinkPromptTag switches on the code Module1::nRequest holds. The picture link
 * is one fixed block that ignores the selection; the other requests wrap the selection through
 * wrapTag. readLink checks the start tag's attributes in a fixed order so that each shape returns
 * to the prompt that builds it.
 */
#include "panels/LinkTags.h"

#include "panels/Module1.h"
#include "panels/StartTag.h"

namespace
{

QString quoted(const QString &value)
{
    // The value goes between double quotes exactly as given.
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// A title attribute with a leading blank, left out when nothing was typed.
QString titleAttribute(const QString &text)
{
    return text.isEmpty() ? QString() : QStringLiteral(" title=") + quoted(text);
}

TagPair anchor(const QString &attributes, const QString &sel)
{
    return wrapTag(QStringLiteral("<a ") + attributes + QLatin1Char('>'), sel,
                   QStringLiteral("</a>"));
}

} // namespace

std::optional<TagPair> buildLinkPromptTag(int request, const LinkPromptInput &input)
{
    switch (request) {
    case Request::PictureLink:
        // Example: file "a.html", no typed text, picture "p.gif" gives `<a href="a.html">`, `<img
        // src="p.gif">` and `</a>` on three CRLF-separated lines.
        return singleTag(QStringLiteral("<a href=") + quoted(input.file) +
                         titleAttribute(input.text) + QStringLiteral(">\r\n<img src=") +
                         quoted(input.picture) + QStringLiteral(">\r\n</a>"));
    case Request::FileLink:
        return anchor(QStringLiteral("href=") + quoted(input.file) + titleAttribute(input.text),
                      input.sel);
    case Request::MailLink:
        return anchor(QStringLiteral("href=") + quoted(QStringLiteral("mailto:") + input.text),
                      input.sel);
    case Request::TargetLink:
        return anchor(QStringLiteral("href=") + quoted(QLatin1Char('#') + input.text), input.sel);
    case Request::ExternalLink:
        return anchor(QStringLiteral("href=") + quoted(input.text), input.sel);
    case Request::LinkPoint:
        return anchor(QStringLiteral("name=") + quoted(input.text), input.sel);
    }
    // Any other code, for example PickingLinkedFile (11), builds nothing.
    return std::nullopt;
}

TagPair buildDownloadTag(const QString &file, const QString &sel)
{
    return anchor(QStringLiteral("href=") + quoted(file), sel);
}

namespace
{

// "http:", "ftp:", ...: letters, then a colon, before any '/'.
bool hasScheme(const QString &address)
{
    const qsizetype colon = address.indexOf(u':');
    if (colon < 2)
        return false; // none, or a drive letter ("C:\...")
    for (qsizetype i = 0; i < colon; ++i) {
        if (!address[i].isLetter())
            return false;
    }
    return true;
}

} // namespace

LinkReading readLink(const StartTag &tag)
{
    const std::optional<QString> href = tag.value(u"href");
    if (!href) {
        return {Request::LinkPoint, tag.text(u"name"), {}};
    }
    // The check ignores case; mid(7) drops the seven characters of "mailto:".
    if (href->startsWith(u"mailto:", Qt::CaseInsensitive))
        return {Request::MailLink, href->mid(7), {}};
    if (href->startsWith(u'#'))
        return {Request::TargetLink, href->mid(1), {}};
    if (hasScheme(*href) && !tag.has(u"title"))
        return {Request::ExternalLink, *href, {}};
    return {Request::FileLink, tag.text(u"title"), *href};
}
