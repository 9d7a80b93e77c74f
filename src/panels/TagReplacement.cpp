#include "panels/TagReplacement.h"

#include "panels/StyleSheetTags.h"

#include <algorithm>

namespace
{

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isNameText(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return isTagNameStart(c) || c.isDigit() || c == u'-' || c == u'_' || c == u':' || c == u'.';
    });
}

QString leadingOrBlank(const TagAttribute &attribute)
{
    return attribute.leading.isEmpty() ? QStringLiteral(" ") : attribute.leading;
}

QString closing(const StartTag &original)
{
    return original.selfClosing ? QStringLiteral(" />") : QStringLiteral(">");
}

// A value in double quotes; in single quotes when it holds double quotes
// only, else with its double quotes written as references.
QString quoted(QString value)
{
    if (!value.contains(u'"'))
        return u'"' + value + u'"';
    if (!value.contains(u'\''))
        return u'\'' + value + u'\'';
    return u'"' + value.replace(u'"', QLatin1String("&quot;")) + u'"';
}

// The text of a style attribute written over the original's style: the
// declarations the style panel does not write are kept after the written
// ones. Any other attribute as built.
QString keepingStyle(const TagAttribute &built, const StartTag &original)
{
    const TagAttribute *old = original.find(u"style");
    if (!old || !sameName(built.name, QStringLiteral("style")))
        return built.text;
    const QString value = styleWithKept(built.value, old->value);
    if (value == built.value)
        return built.text;
    return built.name + u'=' + quoted(value);
}

} // namespace

QString replacementTag(const QString &builtTag, const StartTag &built, const StartTag &original,
                       const QStringList &known)
{
    QString tag = builtTag.chopped(1);
    if (const TagAttribute *style = built.find(u"style")) {
        // The builder's style, found after the element's name.
        const qsizetype at = tag.indexOf(style->leading + style->text, 1 + built.name.size());
        if (at >= 0)
            tag.replace(at + style->leading.size(), style->text.size(),
                        keepingStyle(*style, original));
    }
    for (const TagAttribute &attribute : original.attributes) {
        if (known.contains(attribute.name, Qt::CaseInsensitive) || built.has(attribute.name))
            continue;
        tag += leadingOrBlank(attribute) + attribute.text;
    }
    return tag + closing(original);
}

QString tagWithAttributes(const StartTag &original, const QList<TagAttribute> &attributes)
{
    QString tag = u'<' + original.name;
    QList<TagAttribute> added = attributes;
    for (const TagAttribute &attribute : original.attributes) {
        const auto set = std::find_if(added.begin(), added.end(), [&](const TagAttribute &a) {
            return sameName(a.name, attribute.name);
        });
        if (set == added.end()) {
            tag += leadingOrBlank(attribute) + attribute.text;
        } else {
            tag += leadingOrBlank(attribute) + keepingStyle(*set, original);
            added.erase(set);
        }
    }
    for (const TagAttribute &attribute : added)
        tag += u' ' + attribute.text;
    return tag + closing(original);
}

std::optional<QList<TagAttribute>> builtAttributes(const QString &text)
{
    auto attributes = parseAttributes(text);
    if (!attributes)
        return std::nullopt;
    for (const TagAttribute &attribute : *attributes) {
        if (!attribute.hasValue || !isNameText(attribute.name))
            return std::nullopt;
    }
    return attributes;
}
