#include "panels/TagReplacement.h"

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

} // namespace

QString replacementTag(const QString &builtTag, const StartTag &built, const StartTag &original,
                       const QStringList &known)
{
    QString tag = builtTag.chopped(1);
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
            tag += leadingOrBlank(attribute) + set->text;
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
