#include "panels/LinkTags.h"

#include "panels/Module1.h"

namespace
{

QString quoted(const QString &value)
{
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
    return std::nullopt;
}

TagPair buildDownloadTag(const QString &file, const QString &sel)
{
    return anchor(QStringLiteral("href=") + quoted(file), sel);
}
