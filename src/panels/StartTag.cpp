#include "panels/StartTag.h"

namespace
{

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// The quote that closes the value opened at `open`: the first one that a
// blank, '/' or the end of the tag follows. Values are written unescaped
// (a file name may hold a quote), so a quote inside the value is taken as
// part of it; without such a quote, the first one closes.
qsizetype closingQuote(QStringView text, qsizetype open)
{
    const QChar quote = text[open];
    const qsizetype first = text.indexOf(quote, open + 1);
    for (qsizetype at = first; at >= 0; at = text.indexOf(quote, at + 1)) {
        if (at + 1 == text.size() || isSpace(text[at + 1]) || text[at + 1] == u'/')
            return at;
    }
    return first;
}

// Reads attributes from `at` up to the end of `text` (which holds no '>').
// A lone '/' is skipped, as browsers do; `selfClosing` tells whether the last
// thing read was one.
std::optional<QList<TagAttribute>> readAttributes(QStringView text, qsizetype at, bool *selfClosing)
{
    QList<TagAttribute> attributes;
    bool slash = false;
    while (true) {
        const qsizetype spaceStart = at;
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at >= text.size())
            break;
        if (text[at] == u'/') {
            slash = true;
            ++at;
            continue;
        }
        slash = false;
        TagAttribute attribute;
        attribute.leading = text.mid(spaceStart, at - spaceStart).toString();
        const qsizetype nameStart = at;
        while (at < text.size() && !isSpace(text[at]) && text[at] != u'=' && text[at] != u'/' &&
               (at == nameStart || (text[at] != u'"' && text[at] != u'\'')))
            ++at;
        attribute.name = text.mid(nameStart, at - nameStart).toString();
        qsizetype after = at;
        while (after < text.size() && isSpace(text[after]))
            ++after;
        if (after < text.size() && text[after] == u'=') {
            at = after + 1;
            while (at < text.size() && isSpace(text[at]))
                ++at;
            attribute.hasValue = true;
            if (at < text.size() && (text[at] == u'"' || text[at] == u'\'')) {
                const qsizetype close = closingQuote(text, at);
                if (close < 0)
                    return std::nullopt;
                attribute.value = text.mid(at + 1, close - at - 1).toString();
                at = close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < text.size() && !isSpace(text[at]))
                    ++at;
                attribute.value = text.mid(valueStart, at - valueStart).toString();
            }
        }
        attribute.text = text.mid(nameStart, at - nameStart).toString();
        attributes.append(attribute);
    }
    if (selfClosing)
        *selfClosing = slash;
    return attributes;
}

} // namespace

bool isTagNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool StartTag::is(QStringView element) const
{
    return name.compare(element, Qt::CaseInsensitive) == 0;
}

const TagAttribute *StartTag::find(QStringView attribute) const
{
    for (const TagAttribute &a : attributes) {
        if (a.name.compare(attribute, Qt::CaseInsensitive) == 0)
            return &a;
    }
    return nullptr;
}

std::optional<QString> StartTag::value(QStringView attribute) const
{
    if (const TagAttribute *a = find(attribute))
        return a->value;
    return std::nullopt;
}

QString StartTag::text(QStringView attribute) const
{
    return value(attribute).value_or(QString());
}

std::optional<StartTag> parseStartTag(QStringView tag)
{
    if (tag.size() < 3 || tag.front() != u'<' || tag.back() != u'>' || !isTagNameStart(tag[1]))
        return std::nullopt;
    const QStringView inside = tag.mid(1, tag.size() - 2);
    qsizetype at = 0;
    while (at < inside.size() && !isSpace(inside[at]) && inside[at] != u'/')
        ++at;
    StartTag start;
    start.name = inside.left(at).toString();
    auto attributes = readAttributes(inside, at, &start.selfClosing);
    if (!attributes)
        return std::nullopt;
    start.attributes = *attributes;
    return start;
}

std::optional<QList<TagAttribute>> parseAttributes(QStringView text)
{
    if (text.contains(u'<') || text.contains(u'>'))
        return std::nullopt;
    auto attributes = readAttributes(text, 0, nullptr);
    if (!attributes || attributes->isEmpty())
        return std::nullopt;
    for (const TagAttribute &a : *attributes) {
        if (a.name.isEmpty() || !isTagNameStart(a.name[0]))
            return std::nullopt;
    }
    return attributes;
}
