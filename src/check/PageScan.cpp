/*
 * Scans a UTF-8 page once, the way a browser tokenizes it, and reports the faults of placement and
 * syntax listed in the header, while rewriting the bytes in place so that tidy later reads a page
 * it understands. The Scanner moves a cursor over the bytes: each '<' goes to markup(), each '&'
 * to numericReference(), and each forbidden control byte becomes a finding. Start and end tags
 * push and pop a stack of open elements whose flags come from a table built once. Blanking and the
 * menu-to-ul rewrite only overwrite bytes and never insert or remove any, so every recorded offset
 * still points into the page as the editor holds it. Findings are sorted by offset before they are
 * returned.
 */
#include "check/PageScan.h"

#include "assist/HtmlTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{

// What the scan needs to know of an element.
enum ElementFlag : unsigned {
    // Void elements are never pushed on the stack: startTag returns before the push.
    Void = 1u << 0,
    // Makes startTag call skipRawText, which jumps the cursor to the matching end tag.
    RawText = 1u << 1,        // content is not markup up to its end tag
    // Both the start and end tags of such an element are blanked, and an unclosed one is reported
    // by this pass.
    HiddenFromTidy = 1u << 2, // of today's HTML, unknown to tidy
    ClosesP = 1u << 3,        // its start tag ends an open <p>
    ListContainer = 1u << 4,  // ul, ol, menu
    TableContext = 1u << 5,   // table, tbody, thead, tfoot, tr
    // While an element with this flag is innermost, updateWatch turns on the check for text
    // written straight inside it.
    NoText = 1u << 6,         // text straight inside is misplaced
    TextIsError = 1u << 7,    // ... and a browser moves it out (tables)
    // Once inside such an element, later tags are only stacked and matched, with no flags and no
    // checks, until its end tag.
    Foreign = 1u << 8,        // svg, math: their content is not HTML
    // Tidy holds <menu> to be the old one that takes no <li>: it is handed
    // to tidy as a <ul>.
    ReadAsList = 1u << 9,
};

// Names missing from the table get flags 0, as custom elements do.
struct ElementInfo {
    unsigned flags = 0;
};

// clang-format off
// The elements whose start tag ends an open <p>.
constexpr const char *kClosesP[] = {
    "address", "article", "aside", "blockquote", "details", "dialog", "div", "dl", "fieldset",
    "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header",
    "hgroup", "hr", "main", "menu", "nav", "ol", "p", "pre", "search", "section", "table", "ul",
    "li", "dd", "dt", "xmp", "plaintext", "listing", "center", "dir", "summary"};
// Whose content is read as plain text up to the end tag.
constexpr const char *kRawText[] = {
    "script", "style", "xmp", "iframe", "noembed", "noframes", "textarea", "title", "plaintext"};
// Attributes whose value is an address.
constexpr std::string_view kAddressAttributes[] = {
    "href", "src", "action", "formaction", "cite", "poster", "longdesc", "background"};
// clang-format on

using ElementTable = std::unordered_map<std::string, ElementInfo>;

// Built on the first call and then shared. Flags are ORed together and operator[] adds names not
// yet present, so one name can collect several flags; "menu", for example, ends with ReadAsList,
// ClosesP, ListContainer and NoText.
const ElementTable &elementTable()
{
    static const ElementTable table = [] {
        ElementTable t;
        for (const QString &name : HtmlTable::elements())
            if (HtmlTable::isVoid(name))
                t[name.toStdString()].flags |= Void;
        for (const QString &name : elementsTidyLacks(HtmlTable::elements()))
            t[name.toStdString()].flags |= HiddenFromTidy;
        t["menu"].flags |= ReadAsList;
        for (const char *name : kClosesP)
            t[name].flags |= ClosesP;
        for (const char *name : kRawText)
            t[name].flags |= RawText;
        for (const char *name : {"ul", "ol", "menu"})
            t[name].flags |= ListContainer | NoText;
        t["dl"].flags |= NoText;
        for (const char *name : {"table", "tbody", "thead", "tfoot", "tr"})
            t[name].flags |= TableContext | NoText | TextIsError;
        for (const char *name : {"svg", "math"})
            t[name].flags |= Foreign;
        return t;
    }();
    return table;
}

// Returns 0 for any name the table does not hold.
unsigned flagsOf(const std::string &name)
{
    const ElementTable &table = elementTable();
    const auto it = table.find(name);
    return it == table.end() ? 0 : it->second.flags;
}

// The five ASCII whitespace bytes HTML counts as space; no others.
constexpr bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

constexpr bool isAlpha(unsigned char c)
{
    // Setting bit 0x20 turns an ASCII capital into its lower-case letter: 'A' (0x41) becomes 0x61,
    // 'a'. Non-letters such as '@' (0x40 becomes 0x60) stay out of the range.
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

constexpr bool isAlnum(unsigned char c)
{
    return isAlpha(c) || (c >= '0' && c <= '9');
}

// A control character HTML does not allow in text.
constexpr bool isBadControl(unsigned char c)
{
    // Tab, LF, CR and FF are allowed, DEL is not. Bytes 0x80 and above pass, so UTF-8 sequences
    // are never reported.
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}

// The bytes a text run stops at.
struct StopTable {
    // Filled at compile time so run() can skip plain text with one lookup per byte.
    bool stop[256] = {};
    constexpr StopTable()
    {
        for (int c = 0; c < 256; ++c)
            stop[c] = c == '<' || c == '&' || isBadControl(static_cast<unsigned char>(c));
    }
};
constexpr StopTable kStops;

QString tagText(const std::string &name, bool end = false)
{
    // "<name>", or "</name>" when end is set, as messages show tags.
    return (end ? QStringLiteral("</") : QStringLiteral("<")) + QString::fromStdString(name) + u'>';
}

QString hex(unsigned value)
{
    // Upper-case hex padded to four digits: 0x1B gives "001B".
    return QString::number(value, 16).toUpper().rightJustified(4, u'0');
}

// Holds a raw pointer into the page's bytes, so the array must stay alive and unresized while the
// scanner runs.
class Scanner
{
public:
    explicit Scanner(QByteArray &page) : p_(page.data()), n_(page.size()) {}

    // Each pass through the loop consumes one text run and then the markup, reference or control
    // byte that stopped it.
    PageScan run()
    {
        while (i_ < n_) {
            // Leading whitespace inside a list or table is allowed. Only the first other text byte
            // is reported, because textInContainer switches the watch off again.
            if (textWatched_) {
                while (i_ < n_ && isSpace(static_cast<unsigned char>(p_[i_])))
                    ++i_;
                if (i_ < n_ && !kStops.stop[static_cast<unsigned char>(p_[i_])])
                    textInContainer(i_);
            }
            // Skips ordinary text. Bytes that are not stops need no look.
            while (i_ < n_ && !kStops.stop[static_cast<unsigned char>(p_[i_])])
                ++i_;
            if (i_ >= n_)
                break;
            const unsigned char c = static_cast<unsigned char>(p_[i_]);
            if (c == '<')
                markup();
            else if (c == '&')
                i_ = numericReference(i_);
            else {
                // Reported at the byte itself, and the cursor moves on by one.
                add(i_, FindingKind::Warning, "CONTROL_CHARACTER",
                    QStringLiteral("使えない制御文字 U+%1 があります。消してください").arg(hex(c)));
                ++i_;
            }
        }
        // Elements still open at the end of the page are closed at offset n_, so an unclosed
        // blanked element is reported here.
        while (!stack_.empty())
            pop(n_);
        // A stable sort keeps findings at the same offset in the order in which they were added.
        std::stable_sort(
            result_.findings.begin(), result_.findings.end(),
            [](const ScanFinding &a, const ScanFinding &b) { return a.offset < b.offset; });
        return std::move(result_);
    }

private:
    // One element on the stack of open elements.
    struct Open {
        std::string name;
        unsigned flags;
        qsizetype offset;
        // Its start tag was hidden from tidy, so its end tag must be hidden as well.
        bool blanked;
        bool foreignRoot = false; // an <svg> or <math> as HTML holds it
        bool misplaced = false;   // reported, and its end tag may be left out
        // Offset just past the start tag's '>'; closed() blanks a template's content from here.
        qsizetype contentStart = 0;
    };

    void add(qsizetype offset, FindingKind kind, const char *code, QString message)
    {
        result_.findings.push_back({offset, kind, QByteArray(code), std::move(message)});
    }

    // Returns 0 past the end, so look-ahead never reads beyond the buffer, and 0 matches none of
    // the callers' tests.
    unsigned char at(qsizetype i) const { return i < n_ ? static_cast<unsigned char>(p_[i]) : 0; }

    // Returns n_ when the text is absent, which callers clamp with std::min after adding the
    // length of the delimiter.
    qsizetype find(std::string_view what, qsizetype from) const
    {
        if (from >= n_)
            return n_;
        const char *hit = static_cast<const char *>(
            memmem(p_ + from, size_t(n_ - from), what.data(), what.size()));
        return hit ? hit - p_ : n_;
    }

    // Hides [from, to) from tidy, line ends kept.
    void blank(qsizetype from, qsizetype to)
    {
        // Line ends survive, so tidy's line and column numbers still match the editor's.
        for (qsizetype k = from; k < to && k < n_; ++k)
            if (p_[k] != '\n' && p_[k] != '\r')
                p_[k] = ' ';
    }

    // Turns the tag name at `at` into "ul" and spaces.
    void readAsList(qsizetype at, size_t length)
    {
        // "menu", with length 4, becomes "ul  ". The page keeps its length, so no offset moves.
        std::memset(p_ + at, ' ', length);
        p_[at] = 'u';
        p_[at + 1] = 'l';
    }

    void textInContainer(qsizetype offset)
    {
        // The check runs only when textWatched_ is set, and that needs a non-empty stack, so
        // back() has an element.
        textWatched_ = false;
        const Open &parent = stack_.back();
        const QString tag = tagText(parent.name);
        if (parent.flags & TextIsError)
            add(offset, FindingKind::Error, "TEXT_IN_TABLE",
                QStringLiteral(
                    "%1 の中に文字を直接書くことはできません（ブラウザは表の外に出します）。"
                    "文字はセル（<td> か <th>）か <caption> の中に書いてください")
                    .arg(tag));
        else
            add(offset, FindingKind::Warning, "TEXT_IN_LIST",
                QStringLiteral(
                    "%1 の中に文字を直接書くことはできません。文字は %2 の中に書いてください")
                    .arg(tag, parent.name == "dl" ? QStringLiteral("<dt> か <dd>")
                                                  : QStringLiteral("<li>")));
    }

    void updateWatch()
    {
        // Recomputed after every piece of markup. Inside svg or math, text is never checked.
        textWatched_ = !stack_.empty() && (stack_.back().flags & NoText) && foreignDepth_ == 0;
    }

    // Comments, doctypes and processing instructions are skipped whole. A '<' followed by neither
    // a letter nor "/letter" is text, as in "a < b", and the cursor advances one byte.
    void markup()
    {
        const qsizetype at = i_;
        const unsigned char next = this->at(at + 1);
        if (next == '!') {
            if (this->at(at + 2) == '-' && this->at(at + 3) == '-') {
                // With no closing "-->", find gives n_ and the comment swallows the rest of the
                // page.
                const qsizetype close = find("-->", at + 4);
                i_ = std::min(n_, close + 3);
            } else
                i_ = std::min(n_, find(">", at + 2) + 1);
        } else if (next == '?') {
            i_ = std::min(n_, find(">", at + 2) + 1);
        } else if (next == '/' && isAlpha(this->at(at + 2))) {
            endTag(at);
        } else if (isAlpha(next)) {
            startTag(at);
        } else
            i_ = at + 1;
        updateWatch();
    }

    // Lower-cases ASCII letters and stops at a space, '/' or '>': "<DIV class" yields "div".
    std::string readName(qsizetype &k) const
    {
        std::string name;
        while (k < n_ && !isSpace(static_cast<unsigned char>(p_[k])) && p_[k] != '/' &&
               p_[k] != '>') {
            char c = p_[k++];
            if (c >= 'A' && c <= 'Z')
                c = char(c + 32);
            name += c;
        }
        return name;
    }

    // Reads attributes from k up to the end of the tag; returns the offset
    // after its '>', and whether it ended "/>".
    qsizetype readAttributes(qsizetype k, const std::string &element, bool endTag,
                             bool &selfClosing, bool &hasAttributes)
    {
        selfClosing = false;
        hasAttributes = false;
        // A stray '/' between attributes is skipped, and only the byte just before '>' decides
        // whether the tag is self-closing.
        while (k < n_) {
            const unsigned char c = static_cast<unsigned char>(p_[k]);
            if (isSpace(c)) {
                ++k;
                continue;
            }
            if (c == '>') {
                // k is at least one past the tag's '<' here, so k - 1 stays inside the buffer.
                selfClosing = p_[k - 1] == '/';
                return k + 1;
            }
            if (c == '/') {
                ++k;
                continue;
            }
            hasAttributes = true;
            const qsizetype nameStart = k;
            ++k; // a first '=' belongs to the name
            while (k < n_ && !isSpace(static_cast<unsigned char>(p_[k])) && p_[k] != '/' &&
                   p_[k] != '>' && p_[k] != '=')
                ++k;
            const std::string_view name(p_ + nameStart, size_t(k - nameStart));
            while (k < n_ && isSpace(static_cast<unsigned char>(p_[k])))
                ++k;
            // An attribute with no value, such as "disabled": nothing to check.
            if (at(k) != '=')
                continue;
            ++k;
            while (k < n_ && isSpace(static_cast<unsigned char>(p_[k])))
                ++k;
            qsizetype valueStart = k, valueEnd;
            // A quoted value runs to the matching quote, or to the end of the page when there is
            // none. An unquoted value runs to a space or '>'.
            if (at(k) == '"' || at(k) == '\'') {
                const char quote = p_[k];
                ++valueStart;
                const char *close = static_cast<const char *>(
                    std::memchr(p_ + valueStart, quote, size_t(n_ - valueStart)));
                valueEnd = close ? close - p_ : n_;
                k = std::min(n_, valueEnd + 1);
            } else {
                while (k < n_ && !isSpace(static_cast<unsigned char>(p_[k])) && p_[k] != '>')
                    ++k;
                valueEnd = k;
            }
            // For end tags, attributes are only read to find where the tag ends.
            if (!endTag)
                attributeValue(element, name, nameStart, valueStart, valueEnd);
        }
        return n_;
    }

    void attributeValue(const std::string &element, std::string_view name, qsizetype nameStart,
                        qsizetype from, qsizetype to)
    {
        // The minus one makes up for the loop's ++k, so scanning resumes just after the reference.
        // A '&' followed by a letter or digit is recorded for later handling of tidy's findings.
        for (qsizetype k = from; k < to; ++k) {
            const char *amp = static_cast<const char *>(std::memchr(p_ + k, '&', size_t(to - k)));
            if (!amp)
                break;
            k = amp - p_;
            if (at(k + 1) == '#')
                k = numericReference(k) - 1;
            else if (isAlnum(at(k + 1)))
                result_.ampersandsInAttributes.push_back(k);
        }
        if (!isAddressAttribute(name))
            return;
        // Spaces at either end are trimmed first. Only an ASCII space inside is reported: href=" a
        // b " leaves "a b", which is reported at the attribute's name.
        qsizetype first = from, last = to;
        while (first < last && isSpace(static_cast<unsigned char>(p_[first])))
            ++first;
        while (last > first && isSpace(static_cast<unsigned char>(p_[last - 1])))
            --last;
        if (std::memchr(p_ + first, ' ', size_t(last - first)))
            add(nameStart, FindingKind::Warning, "SPACE_IN_ADDRESS",
                QStringLiteral("%1 の %2 のアドレスに空白があります。空白は %20 と書いてください")
                    .arg(tagText(element),
                         QString::fromLatin1(name.data(), qsizetype(name.size()))));
    }

    // Compares case-insensitively by ORing 0x20 into the page's bytes only, because the list is
    // written in lower case: "HREF" matches "href".
    static bool isAddressAttribute(std::string_view name)
    {
        for (const std::string_view address : kAddressAttributes)
            if (name.size() == address.size() &&
                std::equal(name.begin(), name.end(), address.begin(),
                           [](char a, char b) { return (a | 0x20) == b; }))
                return true;
        return false;
    }

    // Checks a numeric reference at `at` ("&#"; a named one is tidy's) and
    // returns the offset after it, or after the '&' when there is none.
    qsizetype numericReference(qsizetype at)
    {
        // A named reference is left for tidy, and the scan resumes after the '&'.
        if (this->at(at + 1) != '#')
            return at + 1;
        qsizetype k = at + 2;
        // Either 'x' or 'X' marks a hexadecimal reference.
        const bool hexadecimal = (this->at(k) | 0x20) == 'x';
        if (hexadecimal)
            ++k;
        const qsizetype digitsStart = k;
        unsigned long long value = 0;
        for (;; ++k) {
            const unsigned char c = this->at(k);
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hexadecimal && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                digit = (c | 0x20) - 'a' + 10;
            else
                break;
            // Clamping stops long digit strings from overflowing. Any clamped value is still above
            // 0x10FFFF and so is reported as out of range: "&#99999999999;" is held as 0x7FFFFFFF.
            value =
                std::min<unsigned long long>(value * (hexadecimal ? 16 : 10) + digit, 0x7FFFFFFF);
        }
        if (k == digitsStart)
            return at + 1; // "&#" and no number: text
        const bool semicolon = this->at(k) == ';';
        // The reference exactly as written, without the ';', for the messages.
        const QString written = QString::fromLatin1(p_ + at, k - at);
        if (!semicolon)
            add(at, FindingKind::Warning, "MISSING_SEMICOLON_NCR",
                QStringLiteral("数値文字参照 %1 が ; で終わっていません。%1; と書いてください")
                    .arg(written));
        const QString reference = written + u';';
        // Only the first matching case is reported. "&#x85;" falls into the C1 range, while
        // "&#9;", a tab, passes every test.
        if (value == 0)
            add(at, FindingKind::Warning, "NCR_ZERO",
                QStringLiteral("数値文字参照 %1 は使えません（0 番は文字ではありません）")
                    .arg(reference));
        else if (value >= 0xD800 && value <= 0xDFFF)
            add(at, FindingKind::Warning, "NCR_SURROGATE",
                QStringLiteral("数値文字参照 %1 はサロゲートの番号で、文字を表しません。"
                               "U+10000 以上の文字は、その文字の番号で書いてください")
                    .arg(reference));
        else if (value > 0x10FFFF)
            add(at, FindingKind::Warning, "NCR_OUT_OF_RANGE",
                QStringLiteral("数値文字参照 %1 は Unicode にない番号です（U+10FFFF まで）")
                    .arg(reference));
        else if (value >= 0x80 && value <= 0x9F)
            add(at, FindingKind::Warning, "NCR_C1",
                QStringLiteral(
                    "数値文字参照 %1 は制御文字の番号です（ブラウザは別の文字に読み替えます）。"
                    "表したい文字そのものか、その文字の番号を書いてください")
                    .arg(reference));
        else if (value < 0x80 && isBadControl(static_cast<unsigned char>(value)))
            add(at, FindingKind::Warning, "NCR_CONTROL",
                QStringLiteral("数値文字参照 %1 は制御文字の番号で、使えません").arg(reference));
        // A bool converts to 0 or 1, so a present ';' is consumed.
        return k + semicolon;
    }

    void startTag(qsizetype at)
    {
        // The whole tag is read and the cursor moved past it before any stack work, so a blanked
        // tag is blanked to its end.
        qsizetype k = at + 1;
        const std::string name = readName(k);
        bool selfClosing, hasAttributes;
        const qsizetype end = readAttributes(k, name, false, selfClosing, hasAttributes);
        i_ = end;
        // Inside foreign content, tags are stacked only so that end tags can match, and
        // self-closing ones are not stacked at all.
        if (foreignDepth_ > 0) {
            if (!selfClosing)
                stack_.push_back({name, 0, at, false});
            return;
        }
        const unsigned flags = flagsOf(name);
        const bool custom = name.find('-') != std::string::npos;
        // Implied closes come first, so the parent check sees the stack a browser would have: in
        // "<ul><li>a<li>b", the second li closes the first and finds ul as its parent.
        closeImplied(name, flags, at);
        // A misplaced element is this pass's finding: tidy would add
        // repairs of its own around it.
        const bool misplaced = !isInItsParent(name, at);
        // A div straight inside a dl is one of its groups and is hidden from tidy like the other
        // cases.
        const bool blanked = misplaced || custom || (flags & HiddenFromTidy) ||
                             (name == "div" && !stack_.empty() && stack_.back().name == "dl");
        if (blanked)
            blank(at, end);
        else if (flags & ReadAsList)
            readAsList(at + 1, name.size());
        // Only a non-self-closing svg or math root raises the depth, and it is marked so that
        // closed() lowers it again.
        if (flags & Foreign) {
            if (!selfClosing) {
                ++foreignDepth_;
                stack_.push_back({name, flags, at, false, true});
            }
            return;
        }
        if (flags & Void)
            return;
        // Blanked and misplaced are kept so that end tags and pop() treat the element in the same
        // way.
        stack_.push_back({name, flags, at, blanked, false, misplaced, end});
        if (flags & RawText)
            skipRawText(name, at, end);
    }

    // Plaintext has no end tag, so it consumes the rest of the page.
    void skipRawText(const std::string &name, qsizetype tagStart, qsizetype contentStart)
    {
        if (name == "plaintext") {
            i_ = n_;
            return;
        }
        // The first "</name" in any letter case.
        qsizetype k = contentStart;
        for (;;) {
            const char *lt = static_cast<const char *>(std::memchr(p_ + k, '<', size_t(n_ - k)));
            if (!lt) {
                k = n_;
                break;
            }
            k = lt - p_;
            // The stored name is already lower case, so only the page's bytes are folded. The
            // cursor stops at the '<', so markup() reads the end tag next. With no end tag the
            // element stays open until run() closes it.
            if (at(k + 1) == '/' && k + 2 + qsizetype(name.size()) <= n_ &&
                std::equal(name.begin(), name.end(), p_ + k + 2,
                           [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b + 32 : b); }))
                break;
            ++k;
        }
        if (name == "title") {
            // A title holding nothing, or only whitespace, is reported at its start tag.
            bool empty = true;
            for (qsizetype c = contentStart; c < k && empty; ++c)
                empty = isSpace(static_cast<unsigned char>(p_[c]));
            if (empty)
                add(tagStart, FindingKind::Warning, "EMPTY_TITLE",
                    QStringLiteral("title 要素が空です。<title> と </title> "
                                   "の間にページの題名を書いてください"));
        }
        i_ = k;
    }

    void endTag(qsizetype at)
    {
        qsizetype k = at + 2;
        const std::string name = readName(k);
        bool selfClosing, hasAttributes;
        i_ = readAttributes(k, name, true, selfClosing, hasAttributes);
        // popTo also closes the foreign root when its end tag arrives, which lowers the depth.
        if (foreignDepth_ > 0) {
            popTo(name, at);
            return;
        }
        if (name == "br")
            add(at, FindingKind::Warning, "BR_END_TAG",
                QStringLiteral(
                    "</br> という終了タグはありません（ブラウザは <br> として扱います）。"
                    "改行は <br> と書いてください"));
        else if (hasAttributes)
            add(at, FindingKind::Warning, "END_TAG_ATTRIBUTES",
                QStringLiteral("終了タグ %1 には属性を書けません。属性は開始タグに書いてください")
                    .arg(tagText(name, true)));
        const unsigned flags = flagsOf(name);
        const bool custom = name.find('-') != std::string::npos;
        // A stray end tag is reported here only for elements tidy does not know; the others are
        // left for tidy to report.
        const int open = openIndex(name);
        if (open < 0) {
            if (custom || (flags & HiddenFromTidy)) {
                blank(at, i_);
                add(at, FindingKind::Error, "STRAY_END_TAG",
                    QStringLiteral("%1 に対応する開始タグがありません。%1 を消すか、開始タグ %2 "
                                   "を書いてください")
                        .arg(tagText(name, true), tagText(name)));
            }
            return;
        }
        // A blanked start tag means its end tag is blanked too. The end tag of a menu becomes
        // "</ul  >".
        if (stack_[size_t(open)].blanked)
            blank(at, i_);
        else if (flags & ReadAsList)
            readAsList(at + 2, name.size());
        popTo(name, at);
    }

    // The innermost open element of that name, looked for no deeper than a
    // page is ever nested, so that a flood of stray end tags stays linear.
    int openIndex(const std::string &name) const
    {
        // With 5000 open elements, only the innermost 1000 are searched.
        const int deepest = std::max(0, int(stack_.size()) - 1000);
        for (int k = int(stack_.size()) - 1; k >= deepest; --k)
            if (stack_[size_t(k)].name == name)
                return k;
        return -1;
    }

    // Closes the element named, and those opened inside it.
    void popTo(const std::string &name, qsizetype at)
    {
        // Elements opened inside are closed by pop(), which reports them. The named one is closed
        // by closed(), since its end tag is present.
        const int open = openIndex(name);
        if (open < 0)
            return;
        while (int(stack_.size()) > open + 1)
            pop(at);
        closed(at);
    }

    // Takes the innermost open element off, closed by its end tag at `at`.
    Open closed(qsizetype at)
    {
        // Closing a foreign root lowers the foreign depth. Closing a template blanks everything
        // between its start tag and this point.
        Open open = std::move(stack_.back());
        stack_.pop_back();
        if (open.foreignRoot)
            --foreignDepth_;
        // A template's content is a fragment of its own, which tidy would
        // read as part of the page: this pass alone checks it.
        if (open.name == "template")
            blank(open.contentStart, at);
        return open;
    }

    // Closes the innermost open element without its end tag: an element
    // tidy never sees is reported here, the others are tidy's.
    void pop(qsizetype at)
    {
        const Open open = closed(at);
        // A misplaced element has already been reported at its start tag, so it gets no second
        // finding.
        if (open.blanked && !open.misplaced)
            add(open.offset, FindingKind::Error, "UNCLOSED_ELEMENT",
                QStringLiteral("%1 が閉じられていません。%2 を書いてください")
                    .arg(tagText(open.name), tagText(open.name, true)));
    }

    // The end tags a browser implies before this start tag.
    void closeImplied(const std::string &name, unsigned flags, qsizetype at)
    {
        // An open p is closed only when it is the innermost element.
        if ((flags & ClosesP) && !stack_.empty() && stack_.back().name == "p")
            pop(at);
        if (name == "li")
            closeNearest({"li"}, {"ul", "ol", "menu", "table", "template"}, at);
        else if (name == "dt" || name == "dd")
            closeNearest({"dt", "dd"}, {"dl", "ul", "ol", "menu", "table", "template"}, at);
        else if (name == "tr")
            closeNearest({"tr"}, {"table", "tbody", "thead", "tfoot", "template"}, at);
        else if (name == "td" || name == "th")
            closeNearest({"td", "th"}, {"tr", "table", "template"}, at);
        else if (name == "tbody" || name == "thead" || name == "tfoot")
            closeNearest({"tbody", "thead", "tfoot"}, {"table", "template"}, at);
        else if (name == "option" || name == "optgroup") {
            if (!stack_.empty() && stack_.back().name == "option")
                pop(at);
            if (name == "optgroup" && !stack_.empty() && stack_.back().name == "optgroup")
                pop(at);
        }
    }

    // Walks from the innermost element outward. A stop name ends the search, so an li inside a
    // nested ul never closes an li of the outer list. The matching element is closed without a
    // finding, and those inside it are closed through pop().
    void closeNearest(std::initializer_list<std::string_view> names,
                      std::initializer_list<std::string_view> stops, qsizetype at)
    {
        for (int k = int(stack_.size()) - 1; k >= 0; --k) {
            const std::string &open = stack_[size_t(k)].name;
            if (std::find(stops.begin(), stops.end(), open) != stops.end())
                return;
            if (std::find(names.begin(), names.end(), open) != names.end()) {
                while (int(stack_.size()) > k + 1)
                    pop(at);
                closed(at);
                return;
            }
        }
    }

    // Whether an element that belongs in certain parents stands in one;
    // if not, reports it.
    bool isInItsParent(const std::string &name, qsizetype at)
    {
        // With an empty stack the parent is empty and passes none of the comparisons below, so a
        // top-level li is reported.
        const std::string_view parent = stack_.empty() ? std::string_view() : stack_.back().name;
        // Anything may stand directly inside a template, whose content this pass alone checks.
        if (parent == "template")
            return true;
        bool inside = true;
        const auto outside = [&](const char *code, const QString &parents, const QString &advice) {
            add(at, FindingKind::Error, code,
                QStringLiteral("%1 が %2 の外にあります。%3").arg(tagText(name), parents, advice));
            inside = false;
        };
        if (name == "li") {
            if (parent != "ul" && parent != "ol" && parent != "menu")
                outside("LI_OUTSIDE_LIST", QStringLiteral("<ul>、<ol>、<menu>"),
                        QStringLiteral("リストの項目は <ul> か <ol> の中に書いてください"));
        } else if (name == "dt" || name == "dd") {
            // Accepts a dt or dd inside a div group of a dl, as in dl > div > dt.
            const bool inGroup =
                parent == "div" && stack_.size() > 1 && stack_[stack_.size() - 2].name == "dl";
            if (parent != "dl" && !inGroup)
                outside("DEFINITION_OUTSIDE_LIST", QStringLiteral("<dl>"),
                        QStringLiteral("用語と説明は <dl> の中に書いてください"));
        } else if (name == "td" || name == "th") {
            if (parent != "tr")
                outside("CELL_OUTSIDE_ROW", QStringLiteral("<tr>"),
                        QStringLiteral("表のセルは <table> の中の <tr> の中に書いてください"));
        } else if (name == "tr") {
            if (parent != "table" && parent != "tbody" && parent != "thead" && parent != "tfoot")
                outside("ROW_OUTSIDE_TABLE", QStringLiteral("<table>"),
                        QStringLiteral("表の行は <table> の中に書いてください"));
        } else if (name == "option") {
            if (parent != "select" && parent != "datalist" && parent != "optgroup")
                outside("OPTION_OUTSIDE_SELECT", QStringLiteral("<select> と <datalist>"),
                        QStringLiteral("選択肢は <select> か <datalist> の中に書いてください"));
        }
        return inside;
    }

    // A writable pointer into the page's bytes, where blanking takes place.
    char *p_;
    qsizetype n_;
    // The cursor; every handler leaves it just past what it consumed.
    qsizetype i_ = 0;
    std::vector<Open> stack_;
    // The number of open svg and math roots.
    int foreignDepth_ = 0;
    bool textWatched_ = false;
    PageScan result_;
};

} // namespace

// Detaching first makes the page's data its own, so the blanking does not change other arrays that
// share it.
PageScan scanPage(QByteArray &page)
{
    page.detach();
    return Scanner(page).run();
}
