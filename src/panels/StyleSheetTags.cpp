/*
 * Turns the style panel's settings into the text to insert, and reads existing markup back into
 * settings. buildStyleSheetTag and the hint, class and comment builders return TagPair values; the
 * declaration list always comes from styleDeclarationList in a fixed order. On the reading side,
 * readStyleSheet, readStyleRule and readHint map a start tag or a rule to StyleSheetSettings,
 * keeping only the declarations the panel itself writes. styleChanged then merges a rebuilt list
 * into the original one and leaves the other text untouched. The positions of items in kTargetTags
 * and kStyleKinds are what the settings carry as item numbers.
 */
#include "panels/StyleSheetTags.h"

#include "panels/StartTag.h"
#include "panels/StyleText.h"

#include <algorithm>
#include <array>

namespace
{

struct TargetTag {
    const char16_t *item;
    const char16_t *tag;
};

// Index order is Combo7's item order. targetTagItem searches the table back by name, and kBodyItem
// depends on this order.
constexpr std::array<TargetTag, 18> kTargetTags{{
    {u"見出し1", u"h1"},
    {u"見出し2", u"h2"},
    {u"見出し3", u"h3"},
    {u"見出し4", u"h4"},
    {u"見出し5", u"h5"},
    {u"見出し6", u"h6"},
    {u"段落", u"p"},
    {u"アドレス", u"address"},
    {u"引用文", u"blockquote"},
    {u"整形", u"pre"},
    {u"上付添字", u"sup"},
    {u"下付添字", u"sub"},
    {u"斜体", u"i"},
    {u"下線", u"u"},
    {u"ボ―ルド", u"b"},
    {u"取消線", u"s"},
    {u"点滅<NN>", u"blink"},
    {u"本文", u"body"},
}};

// The body tag opens the document's content: it gets no close tag.
constexpr int kBodyItem = 17;

// Combo6's items, whose order must match kKindLayouts in the panel and the StyleKind values that
// buildStyleSheetTag switches on.
constexpr std::array<const char16_t *, 5> kStyleKinds{
    u"直接付加", u"ｽﾀｲﾙ指定", u"ｽﾀｲﾙｼ-ﾄの参照", u"ｸﾗｽ指定", u"ﾀｸﾞにｸﾗｽ指定",
};

const QString kBreak = QStringLiteral("\r\n");
// What stands before and after the rule line of a style block.
const QString kBlockHead = QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n  ");
const QString kBlockTail = QStringLiteral("\r\n-->\r\n</style>");

// "  rule" inside a style element, five lines with no break after the last.
QString styleBlock(const QString &rule)
{
    return kBlockHead + rule + kBlockTail;
}

TagPair ruleTag(const QString &rule, bool addOnly)
{
    return singleTag(addOnly ? rule : styleBlock(rule));
}

// When addOnly is set, the result is the bare declarations. Otherwise the second string is the
// same text without the selection. With tag "p", declarations "color:red" and selection "x", the
// result is the open tag, "x" and "</p>" on three lines.
TagPair directStyle(const StyleSheetSettings &settings, const QString &decls, const QString &sel)
{
    if (settings.addOnly)
        return singleTag(decls);
    const QString attribute = QStringLiteral(" style=\"%1\"").arg(decls);
    if (!settings.wholeTag)
        return {attribute + sel, attribute, 0};
    const QString open = QLatin1Char('<') + settings.tag + attribute + QLatin1Char('>');
    if (settings.tagItem == kBodyItem)
        return {open + sel, open, 0};
    const QString close = QStringLiteral("</") + settings.tag + QLatin1Char('>');
    return {open + kBreak + sel + kBreak + close, open + kBreak + kBreak + close, 0};
}

} // namespace

// Font, size, colour, background and image are written in that order, for example
// "font-family:Arial;font-size:12pt;background:#fff". Absent entries are skipped, so all-empty
// settings give "".
QString styleDeclarationList(const StyleDeclarations &declarations)
{
    QStringList present;
    if (!declarations.font.isEmpty())
        present << QStringLiteral("font-family:") + declarations.font;
    if (declarations.size != QLatin1String("0"))
        present << QStringLiteral("font-size:%1pt").arg(declarations.size);
    if (declarations.color)
        present << QStringLiteral("color:") + *declarations.color;
    if (declarations.background)
        present << QStringLiteral("background:") + *declarations.background;
    if (!declarations.image.isEmpty())
        present << QStringLiteral("background-image:url(%1)").arg(declarations.image);
    return present.join(QLatin1Char(';'));
}

// braces is used only by the two rule kinds. A kind index that matches no case falls through to
// none.
std::optional<TagPair> buildStyleSheetTag(const StyleSheetSettings &settings, const QString &sel)
{
    const QString decls = styleDeclarationList(settings.declarations);
    const QString braces = QLatin1Char('{') + decls + QLatin1Char('}');
    switch (StyleKind(settings.kind)) {
    case StyleKind::Direct:
        return directStyle(settings, decls, sel);
    case StyleKind::Span:
        if (settings.addOnly)
            return singleTag(decls);
        return wrapTag(QStringLiteral("<span style=\"%1\">").arg(decls), sel,
                       QStringLiteral("</span>"));
    case StyleKind::SheetLink:
        return singleTag(QStringLiteral("<link rel=stylesheet type=\"text/css\" href=\"%1\">")
                             .arg(settings.file));
    case StyleKind::ClassRule:
        // The full stop stays even without a class name.
        return ruleTag(QLatin1Char('.') + settings.className + braces, settings.addOnly);
    case StyleKind::TagClassRule: {
        // With tag "p", no class gives the selector "p" and class "x" gives "p.x".
        const QString dotClass =
            settings.className.isEmpty() ? QString() : QLatin1Char('.') + settings.className;
        return ruleTag(settings.tag + dotClass + braces, settings.addOnly);
    }
    }
    return std::nullopt;
}

TagPair buildHintTag(const QString &hint, bool addOnly, const QString &sel)
{
    if (addOnly)
        return singleTag(QStringLiteral("title=\"%1\"").arg(hint));
    return wrapTag(QStringLiteral("<span title=\"%1\">").arg(hint), sel, QStringLiteral("</span>"));
}

TagPair buildClassAttribute(const QString &sel)
{
    return wrapTag(QStringLiteral("class=\""), sel, QStringLiteral("\""));
}

TagPair buildStyleComment(const QString &sel)
{
    return wrapTag(QStringLiteral("/* "), sel, QStringLiteral(" */"));
}

QStringList styleKindItems()
{
    QStringList items;
    for (const char16_t *item : kStyleKinds)
        items << QString::fromUtf16(item);
    return items;
}

QStringList targetTagItems()
{
    QStringList items;
    for (const TargetTag &target : kTargetTags)
        items << QString::fromUtf16(target.item);
    return items;
}

std::optional<QString> targetTagName(int item)
{
    // Combo7_Click treats none as no change.
    if (item < 0 || item >= int(kTargetTags.size()))
        return std::nullopt;
    return QString::fromUtf16(kTargetTags[std::size_t(item)].tag);
}

namespace
{

bool isWholeNumber(QStringView text)
{
    // Nine digits at most, so the number fits in an int.
    return !text.isEmpty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The control a declaration the panel writes is shown in.
enum class Field { Font, Size, Color, Background, Image };

// The field a declaration is read into (a size only in whole points, an
// image only as url(...)); nothing for a declaration the panel does not
// write.
std::optional<Field> fieldOf(const StyleDeclaration &declaration)
{
    const QString property = declaration.property.toLower();
    const QString &value = declaration.value;
    if (property == u"font-family")
        return Field::Font;
    // "font:12pt" counts as a size, but "font:bold 12pt" does not, because "bold 12" is not a
    // whole number.
    if ((property == u"font-size" || property == u"font") &&
        value.endsWith(u"pt", Qt::CaseInsensitive) &&
        isWholeNumber(QStringView(value).chopped(2).trimmed()))
        return Field::Size;
    if (property == u"color")
        return Field::Color;
    if (property == u"background" || property == u"background-color")
        return Field::Background;
    // Given "url('a.png')", the quotes stay in the shown value as "'a.png'".
    if (property == u"background-image" && value.startsWith(u"url(") && value.endsWith(u')'))
        return Field::Image;
    return std::nullopt;
}

// The declaration's value as its control shows it.
QString shownValue(Field field, const QString &value)
{
    switch (field) {
    case Field::Size:
        return value.chopped(2).trimmed();
    case Field::Image:
        // For "url(a.png)", which is 10 units long, mid(4, 5) gives "a.png".
        return value.mid(4, value.size() - 5);
    default:
        return value;
    }
}

// Takes the declaration into `d` when it is one the panel writes; false
// for any other.
bool readDeclaration(StyleDeclarations &d, const StyleDeclaration &declaration)
{
    // readStyleDeclarations reads the list in order, so a later declaration of the same field
    // overwrites an earlier one; this matches declarationFor.
    const std::optional<Field> field = fieldOf(declaration);
    if (!field)
        return false;
    const QString shown = shownValue(*field, declaration.value);
    switch (*field) {
    case Field::Font:
        d.font = shown;
        break;
    case Field::Size:
        d.size = shown;
        break;
    case Field::Color:
        d.color = shown;
        break;
    case Field::Background:
        d.background = shown;
        break;
    case Field::Image:
        d.image = shown;
        break;
    }
    return true;
}

// The last declaration of the list read into `field`: the one that counts.
const StyleDeclaration *declarationFor(const QList<StyleDeclaration> &list, Field field)
{
    const StyleDeclaration *found = nullptr;
    for (const StyleDeclaration &declaration : list) {
        if (fieldOf(declaration) == field)
            found = &declaration;
    }
    return found;
}

// Whether two declarations show the same in their control; colours and
// sizes in any letter case.
bool showsSame(Field field, const StyleDeclaration *a, const StyleDeclaration *b)
{
    // Two missing declarations count as the same; one missing counts as a change.
    if (!a || !b)
        return a == b;
    const Qt::CaseSensitivity cs =
        field == Field::Font || field == Field::Image ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return shownValue(field, a->value).compare(shownValue(field, b->value), cs) == 0;
}

// The range of a declaration that is dropped: with the semicolon and blanks
// after it, or for the last one the semicolon and blanks before it.
std::pair<qsizetype, qsizetype> droppedRange(const QString &list, const StyleDeclaration &d)
{
    // In "color:red; font-size:12pt", dropping "color:red" removes [0, 11) and leaves
    // "font-size:12pt". Dropping the last declaration removes [9, 25), from its semicolon onward,
    // and leaves "color:red".
    qsizetype from = d.at;
    qsizetype to = d.at + d.text.size();
    qsizetype after = to;
    while (after < list.size() && list[after].isSpace())
        ++after;
    if (after < list.size() && list[after] == u';') {
        to = after + 1;
        while (to < list.size() && list[to].isSpace())
            ++to;
        return {from, to};
    }
    qsizetype before = from;
    while (before > 0 && list[before - 1].isSpace())
        --before;
    if (before > 0 && list[before - 1] == u';')
        from = before - 1;
    return {from, to};
}

// The list with a declaration added after its last one.
QString withDeclaration(const QString &list, const QString &declaration)
{
    // Trailing blanks stay at the end. "color:red " becomes "color:red;font-size:12pt ", and
    // "color:red;" becomes "color:red;font-size:12pt;".
    qsizetype end = list.size();
    while (end > 0 && list[end - 1].isSpace())
        --end;
    const QString kept = list.left(end);
    const QString tail = list.mid(end);
    if (kept.isEmpty())
        return declaration + tail;
    if (kept.endsWith(u';'))
        return kept + declaration + u';' + tail;
    return kept + u';' + declaration + tail;
}

// A class name as a selector holds it: letters, digits, '-', '_' and any
// character beyond ASCII.
bool isClassName(QStringView name)
{
    // An empty name passes; readStyleRule relies on this for a bare tag selector.
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() > 0x7F;
    });
}

std::optional<int> targetTagItem(QStringView name)
{
    for (std::size_t item = 0; item < kTargetTags.size(); ++item) {
        // The comparison ignores case, so "H1" finds item 0.
        if (name.compare(QStringView(kTargetTags[item].tag), Qt::CaseInsensitive) == 0)
            return int(item);
    }
    return std::nullopt;
}

} // namespace

StyleDeclarations readStyleDeclarations(const QString &style)
{
    StyleDeclarations d;
    for (const StyleDeclaration &declaration : splitDeclarations(style))
        readDeclaration(d, declaration);
    return d;
}

// Only the five panel fields are compared, each by its last declaration. So original "color:red;
// margin:0" with built "color:blue" gives "color:blue; margin:0". A field missing from built is
// removed only when drops is set, and fields new in built are appended after every edit.
QString styleChanged(const QString &original, const QString &built, bool drops)
{
    const QList<StyleDeclaration> old = splitDeclarations(original);
    const QList<StyleDeclaration> made = splitDeclarations(built);
    struct Edit {
        qsizetype from;
        qsizetype to;
        QString text;
    };
    QList<Edit> edits;
    QStringList added;
    for (Field field : {Field::Font, Field::Size, Field::Color, Field::Background, Field::Image}) {
        const StyleDeclaration *was = declarationFor(old, field);
        const StyleDeclaration *now = declarationFor(made, field);
        if (showsSame(field, was, now))
            continue;
        if (was && now) {
            // The new value in the old declaration's place and property.
            const qsizetype value = was->at + was->text.size() - was->value.size();
            edits.append({value, value + was->value.size(), now->value});
        } else if (was) {
            if (!drops)
                continue;
            const auto [from, to] = droppedRange(original, *was);
            edits.append({from, to, QString()});
        } else {
            added << now->text;
        }
    }
    // Edits are applied from the back, so each replacement leaves the offsets of those still to
    // come unchanged.
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.from > b.from; });
    QString list = original;
    for (const Edit &edit : edits)
        list.replace(edit.from, edit.to - edit.from, edit.text);
    for (const QString &declaration : added)
        list = withDeclaration(list, declaration);
    return list;
}

// A link whose rel is stylesheet, in any case, gives only its href. Any other tag needs a style
// attribute: a span gives the span kind, while one of kTargetTags sets the item and name and
// leaves kind as StyleSheetSettings starts it.
std::optional<StyleSheetSettings> readStyleSheet(const StartTag &tag)
{
    StyleSheetSettings s;
    if (tag.is(u"link") && tag.text(u"rel").compare(u"stylesheet", Qt::CaseInsensitive) == 0) {
        s.kind = int(StyleKind::SheetLink);
        s.file = tag.text(u"href");
        return s;
    }
    const std::optional<QString> style = tag.value(u"style");
    if (!style)
        return std::nullopt;
    s.declarations = readStyleDeclarations(*style);
    if (tag.is(u"span")) {
        s.kind = int(StyleKind::Span);
        return s;
    }
    const auto item = targetTagItem(tag.name);
    if (!item)
        return std::nullopt;
    s.tagItem = *item;
    s.tag = *targetTagName(*item);
    return s;
}

// ".note" gives a class rule, and "p.note" or a bare "p" gives a tag rule. "p.", "div.x" and
// ".a.b" give none, because the tag is unknown or the class is empty or holds a dot. addOnly makes
// show() choose "追加".
std::optional<StyleSheetSettings> readStyleRule(QStringView selector, const QString &block)
{
    selector = selector.trimmed();
    const qsizetype dot = selector.indexOf(u'.');
    const QStringView className = dot < 0 ? QStringView() : selector.mid(dot + 1);
    if (!isClassName(className))
        return std::nullopt;
    StyleSheetSettings s;
    s.addOnly = true;
    s.className = className.toString();
    if (dot == 0) {
        s.kind = int(StyleKind::ClassRule);
    } else {
        const auto item = targetTagItem(selector.left(dot < 0 ? selector.size() : dot));
        if (!item || (dot > 0 && className.isEmpty()))
            return std::nullopt;
        s.kind = int(StyleKind::TagClassRule);
        s.tagItem = *item;
        s.tag = *targetTagName(*item);
    }
    s.declarations = readStyleDeclarations(block);
    return s;
}

// Any '<' or line break left after stripping means the text is not one rule. For "p.x{color:red}",
// open is 3 and mid(4, 9) gives "color:red".
std::optional<std::pair<QString, QString>> builtStyleRule(const QString &text)
{
    QString rule = text;
    if (rule.startsWith(kBlockHead) && rule.endsWith(kBlockTail))
        rule = rule.mid(kBlockHead.size(), rule.size() - kBlockHead.size() - kBlockTail.size());
    const qsizetype open = rule.indexOf(u'{');
    if (open < 0 || !rule.endsWith(u'}') || rule.contains(u'<') || rule.contains(u'\n'))
        return std::nullopt;
    return std::pair{rule.left(open), rule.mid(open + 1, rule.size() - open - 2)};
}

// A span that has style is left to readStyleSheet. A span without a title gives none.
std::optional<QString> readHint(const StartTag &tag)
{
    if (!tag.is(u"span") || tag.has(u"style"))
        return std::nullopt;
    return tag.value(u"title");
}
