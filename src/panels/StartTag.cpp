/*
 * Reads HTML start tags and attribute texts into StartTag and TagAttribute. StartTagTokens runs
 * over the text, and the pieces are cut out at the offsets it returns, blanks and quotes kept, so
 * that written() can reproduce the tag. Lookups by name ignore case and take the first match.
 * parseAttributes reuses the tag reader by wrapping its text in a made-up <a> tag.
 */
#include "panels/StartTag.h"

#include "panels/StartTagTokens.h"

namespace
{

char16_t unitOf(QChar c)
{
    return c.unicode();
}

// The tag read from the text `tag`, whose name starts at 1.
std::optional<StartTag> readTag(QStringView tag)
{
    // Reading starts at the name, just after '<'. A read that stops before the end of the text,
    // such as one with text after '>', gives nothing.
    const auto read = StartTagTokens::read(tag, 1, std::size_t(tag.size()), unitOf);
    if (!read || read->end != std::size_t(tag.size()))
        return std::nullopt;
    const auto piece = [tag](std::size_t from, std::size_t to) {
        return tag.mid(qsizetype(from), qsizetype(to - from)).toString();
    };
    StartTag start;
    start.name = piece(1, read->nameEnd);
    for (const StartTagTokens::Attribute &a : read->attributes) {
        TagAttribute attribute;
        attribute.name = piece(a.name, a.nameEnd);
        attribute.hasValue = a.hasValue;
        if (a.hasValue)
            attribute.value = piece(a.valueFrom, a.valueTo);
        // leading runs from the end of the previous token to the name, and text from the name to
        // the value's end, so leading plus text rebuilds the attribute as written.
        attribute.leading = piece(a.leading, a.name);
        attribute.text = piece(a.name, a.end);
        if (a.quote)
            attribute.quote = QChar(a.quote);
        start.attributes.append(attribute);
    }
    // The piece ends at end - 1, stopping before the closing '>', which written() appends itself.
    start.trailing = piece(read->trailing, read->end - 1);
    start.selfClosing = read->selfClosing;
    return start;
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

QString StartTag::written() const
{
    QString tag = u'<' + name;
    for (const TagAttribute &a : attributes)
        tag += a.leading + a.text;
    return tag + trailing + u'>';
}

std::optional<StartTag> parseStartTag(QStringView tag)
{
    // The text must hold at least '<', a letter and one more character. "<b>" passes; "</b>",
    // "<!--" and "<1>" do not.
    if (tag.size() < 3 || tag.front() != u'<' || !isTagNameStart(tag[1]))
        return std::nullopt;
    return readTag(tag);
}

std::optional<QList<TagAttribute>> parseAttributes(QStringView text)
{
    // An angle bracket would end or open the made-up tag early, so it rejects the text.
    if (text.contains(u'<') || text.contains(u'>'))
        return std::nullopt;
    // For example, width="3" becomes <a width="3">, whose attributes are the answer.
    const QString tag = QStringLiteral("<a ") + text.toString() + u'>';
    const auto read = readTag(tag);
    // Any leftover text that is not blanks means the text was not made of attributes only.
    if (!read || read->attributes.isEmpty() || !read->trailing.trimmed().isEmpty())
        return std::nullopt;
    for (const TagAttribute &a : read->attributes) {
        // Every attribute name must start with a letter.
        if (!isTagNameStart(a.name[0]))
            return std::nullopt;
    }
    QList<TagAttribute> attributes = read->attributes;
    // Removing this blank lets the first attribute keep only the leading blanks the caller's text
    // had.
    attributes.front().leading.remove(0, 1); // the blank put after "<a"
    return attributes;
}
