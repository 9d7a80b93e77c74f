#include "check/TodaysHtml.h"

#include "assist/HtmlTable.h"
#include "assist/NamedReferences.h"

#include <tidy/tidyenum.h>

namespace
{

// "<img>" or "</img>" as "img".
QString elementName(const QString &argument)
{
    QString name = argument;
    name.remove(u'<').remove(u'>').remove(u'/');
    return name.trimmed().toLower();
}

// Global attributes of today's HTML beyond those the writing help offers.
const QStringList kMoreGlobalAttributes =
    QStringLiteral(
        "role autocapitalize autofocus enterkeyhint inert inputmode is itemid itemprop itemref "
        "itemscope itemtype nonce part exportparts popover slot writingsuggestions onabort onblur "
        "onchange onfocus oninput oninvalid onload onreset onscroll onselect onsubmit")
        .split(u' ');

bool knownAttribute(const QString &element, const QString &attribute)
{
    const QString name = attribute.toLower();
    return name.startsWith(QStringLiteral("data-")) || name.startsWith(QStringLiteral("aria-")) ||
           HtmlTable::attributesOf(element).contains(name) || kMoreGlobalAttributes.contains(name);
}

// One of the old names (those of Latin-1 and the markup characters) that a
// browser reads without ';'.
bool isLegacyName(QStringView name)
{
    const std::optional<char16_t> character = namedReference(name.toLatin1().toStdString());
    return character && *character <= 0xFF;
}

} // namespace

bool allowedToday(const TidyReport &report)
{
    const QString element = elementName(report.arguments.value(0));
    switch (report.code) {
    case PROPRIETARY_ATTRIBUTE:
        return report.arguments.size() > 1 && knownAttribute(element, report.arguments[1]);
    case BAD_ATTRIBUTE_VALUE:
    case BAD_ATTRIBUTE_VALUE_REPLACED:
    case ATTRIBUTE_VALUE_REPLACED:
        return report.arguments.size() > 2 &&
               HtmlTable::valuesOf(element, report.arguments[1])
                   .contains(report.arguments[2], Qt::CaseInsensitive);
    case DISCARDING_UNEXPECTED:
        return !HtmlTable::isKnownElement(element);
    case INSERTING_TAG:
        return element == u"html" || element == u"head" || element == u"body" ||
               element == u"tbody";
    default:
        return false;
    }
}

bool isReferenceFault(const TidyReport &report, QByteArrayView after, bool inAttribute,
                      QString &name)
{
    name = report.arguments.value(0);
    if (name.startsWith(QStringLiteral("&#")))
        return false; // numeric references are the page check's own
    const QStringView bare = QStringView(name).mid(1);
    const char next = after.isEmpty() ? '\0' : after[0];
    if (report.code == MISSING_SEMICOLON) {
        // In an attribute "&amp=" or "&ampx" is text.
        if (inAttribute && (next == '=' || QChar::isLetterOrNumber(uchar(next))))
            return false;
        return isLegacyName(bare);
    }
    if (next == ';')
        return true; // a name HTML lacks
    if (inAttribute)
        return false;
    // "&copy2" reads as "&copy" and "2".
    for (qsizetype length = bare.size() - 1; length > 1; --length)
        if (isLegacyName(bare.first(length))) {
            name = u'&' + bare.first(length).toString();
            return true;
        }
    return false;
}
