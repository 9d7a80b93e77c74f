/*
 * Scans a page's UTF-8 bytes for the files it names and the anchors it defines, without building a
 * tree. readPageLinks steps from '<' to '<', skips comments and anything that does not begin with
 * a letter, finds each tag's end with tagEnd and hands the tag to TagReader. The content of script
 * and style elements is skipped up to its closing tag, and style content is scanned by
 * readStyleSheetLinks for url() and @import. Each reference carries its byte offset and length in
 * the whole text. TagReader parses only tags that can matter and maps attribute positions from
 * characters back to bytes.
 */
#include "site/PageReferences.h"

#include "panels/StartTag.h"

#include <cstring>
#include <string_view>

namespace
{

// ASCII only. Bytes of multi-byte UTF-8 characters are never blanks or letters, and lowerAscii
// passes them unchanged.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Where `word` (lower case) first stands in `text` from `from` on, in any
// letter case; -1 when nowhere.
qsizetype findWord(QByteArrayView text, std::string_view word, qsizetype from)
{
    // `word` must not be empty. Every caller passes a literal or "</" plus a name. When `text` is
    // shorter than `word`, `last` is below `from` and the result is -1.
    const char first = word.front();
    const qsizetype last = text.size() - qsizetype(word.size());
    for (qsizetype at = from; at <= last; ++at) {
        if (lowerAscii(text[at]) != first)
            continue;
        std::size_t k = 1;
        while (k < word.size() && lowerAscii(text[at + qsizetype(k)]) == word[k])
            ++k;
        if (k == word.size())
            return at;
    }
    return -1;
}

// The '>' that ends the tag whose name ends at `at`: quotes count only
// where a value begins (after '=' and blanks), as browsers read them.
qsizetype tagEnd(QByteArrayView text, qsizetype at)
{
    // In `<a title=">" href=x>` the '>' in the quoted value is skipped, because its quote follows
    // '='. An unclosed quote gives -1, which ends the whole page scan.
    const qsizetype n = text.size();
    while (at < n) {
        const char c = text[at];
        if (c == '>')
            return at;
        if (c == '=') {
            ++at;
            while (at < n && isBlank(text[at]))
                ++at;
            if (at < n && (text[at] == '"' || text[at] == '\'')) {
                const void *close =
                    std::memchr(text.data() + at + 1, text[at], std::size_t(n - at - 1));
                if (!close)
                    return -1;
                at = static_cast<const char *>(close) - text.data() + 1;
            }
            continue;
        }
        ++at;
    }
    return -1;
}

struct LinkAttribute {
    std::string_view element;
    std::string_view attribute;
    ReferenceKind kind;
};

// The attributes that name a file, by element; "*" stands for any element.
constexpr LinkAttribute kLinkAttributes[] = {
    {"a", "href", ReferenceKind::Link},
    {"area", "href", ReferenceKind::Link},
    {"link", "href", ReferenceKind::Link},
    {"img", "src", ReferenceKind::Picture},
    {"img", "lowsrc", ReferenceKind::Picture},
    {"input", "src", ReferenceKind::Picture},
    {"body", "background", ReferenceKind::Picture},
    {"table", "background", ReferenceKind::Picture},
    {"tr", "background", ReferenceKind::Picture},
    {"td", "background", ReferenceKind::Picture},
    {"th", "background", ReferenceKind::Picture},
    {"video", "poster", ReferenceKind::Picture},
    {"frame", "src", ReferenceKind::Frame},
    {"iframe", "src", ReferenceKind::Frame},
    {"script", "src", ReferenceKind::Script},
    {"form", "action", ReferenceKind::FormAction},
    {"embed", "src", ReferenceKind::Media},
    {"object", "data", ReferenceKind::Media},
    {"source", "src", ReferenceKind::Media},
    {"audio", "src", ReferenceKind::Media},
    {"video", "src", ReferenceKind::Media},
    {"track", "src", ReferenceKind::Media},
    {"bgsound", "src", ReferenceKind::Media},
};

// True when the element has any attribute in the table.
bool namesFiles(std::string_view element)
{
    for (const LinkAttribute &link : kLinkAttributes)
        if (link.element == element)
            return true;
    return false;
}

const LinkAttribute *linkAttribute(std::string_view element, const QString &attribute)
{
    // `element` comes lower-cased from readPageLinks and is compared exactly, while the attribute
    // name matches in any case. "video" is listed twice, so both poster and src are found.
    for (const LinkAttribute &link : kLinkAttributes)
        if (link.element == element &&
            attribute.compare(
                QLatin1StringView(link.attribute.data(), qsizetype(link.attribute.size())),
                Qt::CaseInsensitive) == 0)
            return &link;
    return nullptr;
}

// Where the value starts in an attribute's text (name, '=', the value and
// its quotes).
qsizetype valueStart(const TagAttribute &attribute)
{
    // Callers pass only attributes that have a value, so '=' is present. In `href = "a.gif"` this
    // gives the index of the 'a' of "a.gif".
    qsizetype at = attribute.text.indexOf(u'=') + 1;
    while (at < attribute.text.size() && attribute.text[at].isSpace())
        ++at;
    if (at < attribute.text.size() && (attribute.text[at] == u'"' || attribute.text[at] == u'\''))
        ++at;
    return at;
}

class TagReader
{
public:
    TagReader(QByteArrayView text, PageLinks &links) : text_(text), links_(links) {}

    // The tag runs from `start` to its '>' at `end`; `element` is its name
    // in lower case.
    void read(qsizetype start, qsizetype end, std::string_view element)
    {
        // The bytes from '<' to '>', both included.
        const QByteArrayView bytes = text_.sliced(start, end + 1 - start);
        // Tags of elements outside the table are parsed only if "id", "name" or "style" appears
        // after the '<'. A match inside another word, such as "hidden", only costs a needless
        // parse.
        if (!namesFiles(element) && findWord(bytes, "id", 1) < 0 &&
            findWord(bytes, "name", 1) < 0 && findWord(bytes, "style", 1) < 0)
            return;
        const QString tagText = QString::fromUtf8(bytes);
        const std::optional<StartTag> tag = parseStartTag(tagText);
        if (!tag)
            return;
        // Equal lengths mean every byte is ASCII, so character offsets are byte offsets. Otherwise
        // the prefix is re-encoded to count its bytes.
        const bool ascii = tagText.size() == bytes.size();
        const bool styleSheetLink =
            element == "link" && tag->text(u"rel").contains(u"stylesheet", Qt::CaseInsensitive);
        // Each attribute's text is searched from the end of the previous one, after '<' and the
        // name, so that an identical earlier text is not found in its place.
        qsizetype cursor = 1 + tag->name.size();
        for (const TagAttribute &attribute : tag->attributes) {
            const qsizetype at = tagText.indexOf(attribute.text, cursor);
            cursor = at + attribute.text.size();
            if (!attribute.hasValue)
                continue;
            const qsizetype from = at + valueStart(attribute);
            const qsizetype offset =
                start + (ascii ? from : QStringView(tagText).left(from).toUtf8().size());
            const qsizetype length =
                ascii ? attribute.value.size() : attribute.value.toUtf8().size();
            // An id on any element, or a name on an a element, defines an anchor. The set keeps a
            // repeated one once.
            if (attribute.name.compare(u"id", Qt::CaseInsensitive) == 0 ||
                (element == "a" && attribute.name.compare(u"name", Qt::CaseInsensitive) == 0)) {
                links_.anchors.insert(attribute.value);
            } else if (attribute.name.compare(u"style", Qt::CaseInsensitive) == 0) {
                // A style attribute's value is scanned as CSS, with its own byte offset as the
                // base, so those references also carry offsets in the whole text.
                readStyleSheetLinks(text_.sliced(offset, length), offset, links_.references);
            } else if (const LinkAttribute *link = linkAttribute(element, attribute.name)) {
                const ReferenceKind kind = styleSheetLink ? ReferenceKind::StyleSheet : link->kind;
                links_.references.push_back({kind, attribute.value, offset, length});
            }
        }
    }

private:
    QByteArrayView text_;
    PageLinks &links_;
};

// Reads the value of url( at `open` (just after the parenthesis); the end
// of what was read.
qsizetype readUrl(QByteArrayView css, qsizetype at, qsizetype base, ReferenceKind kind,
                  std::vector<PageReference> &out)
{
    // A quoted value runs to the matching quote. An unquoted one runs to ')', without trailing
    // blanks. With no end, the rest of the CSS is consumed. An empty value is not recorded. After
    // a quote, the ')' is left for the caller's byte-by-byte step.
    const qsizetype n = css.size();
    while (at < n && isBlank(css[at]))
        ++at;
    qsizetype start = at;
    qsizetype end;
    if (at < n && (css[at] == '"' || css[at] == '\'')) {
        start = at + 1;
        end = css.indexOf(css[at], start);
        if (end < 0)
            return n;
    } else {
        end = css.indexOf(')', start);
        if (end < 0)
            return n;
        while (end > start && isBlank(css[end - 1]))
            --end;
    }
    if (end > start) {
        const QByteArrayView value = css.sliced(start, end - start);
        out.push_back({kind, QString::fromUtf8(value), base + start, end - start});
    }
    return end + 1;
}

} // namespace

void readStyleSheetLinks(QByteArrayView css, qsizetype base, std::vector<PageReference> &out)
{
    const qsizetype n = css.size();
    qsizetype at = 0;
    while (at < n) {
        const char c = css[at];
        // A url( inside a comment is ignored. An unclosed comment runs to the end.
        if (c == '/' && at + 1 < n && css[at + 1] == '*') {
            const qsizetype close = css.indexOf("*/", at + 2);
            at = close < 0 ? n : close + 2;
        } else if (lowerAscii(c) == 'u' &&
                   findWord(css.sliced(at, std::min<qsizetype>(4, n - at)), "url(", 0) == 0) {
            at = readUrl(css, at + 4, base, ReferenceKind::StyleUrl, out);
        } else if (c == '@' &&
                   findWord(css.sliced(at, std::min<qsizetype>(7, n - at)), "@import", 0) == 0) {
            // `@import "a.css"` and `@import url(a.css)` both name a style sheet. Anything else
            // after @import is stepped over as ordinary text.
            at += 7;
            while (at < n && isBlank(css[at]))
                ++at;
            if (at < n && (css[at] == '"' || css[at] == '\''))
                at = readUrl(css, at, base, ReferenceKind::StyleSheet, out);
            else if (findWord(css.sliced(at, std::min<qsizetype>(4, n - at)), "url(", 0) == 0)
                at = readUrl(css, at + 4, base, ReferenceKind::StyleSheet, out);
        } else {
            ++at;
        }
    }
}

PageLinks readPageLinks(QByteArrayView text)
{
    PageLinks links;
    TagReader tags(text, links);
    const qsizetype n = text.size();
    qsizetype at = 0;
    while (at < n) {
        const void *open = std::memchr(text.data() + at, '<', std::size_t(n - at));
        if (!open)
            break;
        at = static_cast<const char *>(open) - text.data();
        // A comment is skipped whole. An unclosed one ends the scan.
        if (text.sliced(at).startsWith("<!--")) {
            const qsizetype close = text.indexOf("-->", at + 4);
            at = close < 0 ? n : close + 3;
            continue;
        }
        // End tags, "<!DOCTYPE" and a '<' standing alone in text are stepped over one byte at a
        // time.
        if (at + 1 >= n || !isLetter(text[at + 1])) {
            ++at;
            continue;
        }
        qsizetype nameEnd = at + 1;
        while (nameEnd < n && !isBlank(text[nameEnd]) && text[nameEnd] != '>' &&
               text[nameEnd] != '/')
            ++nameEnd;
        std::string element(std::size_t(nameEnd - at - 1), '\0');
        for (qsizetype k = at + 1; k < nameEnd; ++k)
            element[std::size_t(k - at - 1)] = lowerAscii(text[k]);
        const qsizetype end = tagEnd(text, nameEnd);
        // A tag with no closing '>' stops the scan. References found so far are kept.
        if (end < 0)
            break;
        tags.read(at, end, element);
        at = end + 1;
        // Script and style content is no markup: a style element's is a
        // style sheet.
        if (element == "script" || element == "style") {
            const std::string close = "</" + element;
            // The closing tag is matched in any letter case, so "</SCRIPT>" ends a script too.
            // Without one, the rest of the text is content.
            qsizetype contentEnd = findWord(text, close, at);
            if (contentEnd < 0)
                contentEnd = n;
            if (element == "style")
                readStyleSheetLinks(text.sliced(at, contentEnd - at), at, links.references);
            at = contentEnd;
        }
    }
    return links;
}
