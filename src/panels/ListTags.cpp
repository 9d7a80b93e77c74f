#include "panels/ListTags.h"

#include "panels/StartTag.h"

namespace
{

// "<open>", n empty items each on a line of its own indented by two blanks,
// then the close tag on a line of its own.
TagPair listWithItems(const QString &open, int items, const QString &close)
{
    QString text = open;
    for (int i = 0; i < items; ++i)
        text += QStringLiteral("\r\n  <li></li>");
    text += QStringLiteral("\r\n") + close;
    return singleTag(text);
}

} // namespace

TagPair buildListTag(ListButton button, const ListSettings &settings, const QString &sel)
{
    switch (button) {
    case ListButton::Unordered:
        return wrapTag(QStringLiteral("<ul>"), sel, QStringLiteral("</ul>"));
    case ListButton::Bulleted:
        return listWithItems(QStringLiteral("<ul>"), settings.bulletedItems,
                             QStringLiteral("</ul>"));
    case ListButton::Ordered:
        return listWithItems(QStringLiteral("<ol type=") + settings.type + QLatin1Char('>'),
                             settings.orderedItems, QStringLiteral("</ol>"));
    }
    return {};
}

QStringList numberingTypeItems()
{
    return {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("I"), QStringLiteral("i"),
            QStringLiteral("1")};
}

ListReading readList(const StartTag &tag)
{
    ListReading r{ListButton::Bulleted, {}};
    if (tag.is(u"ol")) {
        r.button = ListButton::Ordered;
        r.settings.type = tag.text(u"type");
    }
    return r;
}
