#include "panels/TagReplacement.h"

#include "panels/StyleSheetTags.h"

#include <algorithm>

namespace
{

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isNameText(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return isTagNameStart(c) || c.isDigit() || c == u'-' || c == u'_' || c == u':' || c == u'.';
    });
}

bool hasLetter(const QString &text, bool upper)
{
    return std::any_of(text.begin(), text.end(), [upper](QChar c) {
        return upper ? (c >= u'A' && c <= u'Z') : (c >= u'a' && c <= u'z');
    });
}

// Whether names are written in upper case in the tag: its attribute names
// when it has any, otherwise its element name.
bool writesUpperCase(const StartTag &tag)
{
    QString names;
    for (const TagAttribute &a : tag.attributes)
        names += a.name;
    if (names.isEmpty())
        names = tag.name;
    return hasLetter(names, true) && !hasLetter(names, false);
}

QString inCaseOf(const StartTag &tag, const QString &name)
{
    return writesUpperCase(tag) ? name.toUpper() : name.toLower();
}

bool isPlainValue(const QString &value)
{
    return !value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar c) {
        return c.isSpace() || c == u'"' || c == u'\'' || c == u'=' || c == u'<' || c == u'>' ||
               c == u'`';
    });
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

// The value written as the attribute it replaces wrote its own: in the same
// quotes, or unquoted, when the value allows.
QString quotedLike(const TagAttribute &old, const QString &value)
{
    if (old.hasValue && old.quote.isNull() && isPlainValue(value))
        return value;
    if (!old.quote.isNull() && !value.contains(old.quote))
        return old.quote + value + old.quote;
    return quoted(value);
}

qsizetype indexOf(const StartTag &tag, QStringView name)
{
    for (qsizetype i = 0; i < tag.attributes.size(); ++i) {
        if (sameName(tag.attributes[i].name, name))
            return i;
    }
    return -1;
}

// The tag with the attribute `name` set as `set` has it, or dropped when
// `set` is null.
StartTag withAttribute(StartTag tag, QStringView name, const TagAttribute *set)
{
    const qsizetype at = indexOf(tag, name);
    if (!set) {
        if (at < 0)
            return tag;
        // The blanks before it go with it, unless the next attribute
        // stood right against it and needs them.
        const QString leading = tag.attributes[at].leading;
        tag.attributes.removeAt(at);
        if (at < tag.attributes.size() && tag.attributes[at].leading.isEmpty())
            tag.attributes[at].leading = leading;
        return tag;
    }
    if (at < 0) {
        TagAttribute added = *set;
        added.name = inCaseOf(tag, set->name);
        added.leading = QStringLiteral(" ");
        added.quote = u'"';
        added.text = set->hasValue ? added.name + u'=' + quoted(set->value) : added.name;
        tag.attributes.append(added);
        return tag;
    }
    TagAttribute &old = tag.attributes[at];
    // The text before the value (name, '=' and the blanks around it) stays.
    QString head = old.name + u'=';
    if (old.hasValue)
        head = old.text.left(old.text.size() - old.value.size() - (old.quote.isNull() ? 0 : 2));
    old.text = set->hasValue ? head + quotedLike(old, set->value) : old.name;
    old.value = set->value;
    old.hasValue = set->hasValue;
    if (!set->hasValue)
        old.quote = QChar();
    return tag;
}

// Values the browser takes without regard to letter case: colours and
// keywords, not addresses or text.
bool sameValue(const QString &name, const TagAttribute &a, const TagAttribute &b)
{
    static const QStringList caseKept{
        QStringLiteral("href"),    QStringLiteral("src"),        QStringLiteral("name"),
        QStringLiteral("title"),   QStringLiteral("alt"),        QStringLiteral("value"),
        QStringLiteral("action"),  QStringLiteral("background"), QStringLiteral("dynsrc"),
        QStringLiteral("content"), QStringLiteral("id"),         QStringLiteral("class"),
        QStringLiteral("style"),   QStringLiteral("face"),       QStringLiteral("target")};
    if (a.hasValue != b.hasValue)
        return false;
    const Qt::CaseSensitivity cs =
        caseKept.contains(name, Qt::CaseInsensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return a.value.compare(b.value, cs) == 0;
}

// The attribute as it is to be written over the original's: a style keeps
// the original's declarations that did not change (and all those the built
// style lacks, unless it `drops` them).
TagAttribute mergedStyle(const TagAttribute &built, const TagAttribute *old, bool drops)
{
    if (!old || !sameName(built.name, u"style"))
        return built;
    TagAttribute merged = built;
    merged.value = styleChanged(old->value, built.value, drops);
    return merged;
}

// Writes `set` (or drops the attribute `name`) into `result` when doing
// so to `base` changes its reading.
void writeChange(StartTag &result, const StartTag &base, const QString &name,
                 const TagAttribute *set, SameReading same)
{
    const TagAttribute *old = base.find(name);
    if (!old && !set)
        return;
    std::optional<TagAttribute> merged;
    if (set) {
        merged = mergedStyle(*set, old, true);
        if (old && sameValue(name, *old, *merged))
            return;
    }
    const TagAttribute *written = merged ? &*merged : nullptr;
    if (same(withAttribute(base, name, written), base))
        return;
    result = withAttribute(result, name, written);
}

} // namespace

StartTag rewrittenTag(const StartTag &original, const StartTag &built, const QStringList &known,
                      SameReading same)
{
    // Another element first: the attributes are then read as the new
    // element's.
    StartTag base = original;
    if (!sameName(built.name, original.name)) {
        StartTag renamed = original;
        renamed.name =
            hasLetter(original.name, false) ? built.name.toLower() : built.name.toUpper();
        if (!same(renamed, original))
            base = renamed;
    }
    StartTag result = base;
    QStringList names;
    for (const TagAttribute &a : original.attributes) {
        if (known.contains(a.name, Qt::CaseInsensitive) || built.has(a.name))
            names << a.name;
    }
    for (const TagAttribute &a : built.attributes)
        names << a.name;
    QStringList done;
    for (const QString &name : names) {
        if (done.contains(name, Qt::CaseInsensitive))
            continue;
        done << name;
        writeChange(result, base, name, built.find(name), same);
    }
    return result;
}

QString tagWithAttributes(const StartTag &original, const QList<TagAttribute> &attributes,
                          const QStringList &known, SameReading same)
{
    StartTag result = original;
    for (const TagAttribute &attribute : attributes) {
        if (known.contains(attribute.name, Qt::CaseInsensitive)) {
            writeChange(result, original, attribute.name, &attribute, same);
            continue;
        }
        // An attribute the tag's own panel does not read (a style or class
        // set from the style sheet panel) is written when its text differs;
        // a style loses none of its declarations.
        const TagAttribute *old = original.find(attribute.name);
        const TagAttribute merged = mergedStyle(attribute, old, false);
        if (!old || !sameValue(attribute.name, *old, merged))
            result = withAttribute(result, attribute.name, &merged);
    }
    return result.written();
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
