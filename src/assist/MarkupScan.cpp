/*
 * Tells where the caret stands in markup by reading every tag from the start of the piece up to
 * the caret, and counts stray end tags in the text after it. A Reader goes from '<' to '<', and
 * markupAt hands each one to skipTo, endTagAt or startTagAt; startTagAt reads attributes through
 * attributesFrom and valueFrom. Start tags push onto the context's open elements and end tags pop
 * them. The step that meets the end of the text inside a construct sets the place and word start
 * and returns npos, which ends the read.
 */
#include "assist/MarkupScan.h"

#include "assist/HtmlTable.h"

#include <QString>

#include <algorithm>
#include <unordered_set>

namespace MarkupScan
{
namespace
{

constexpr std::size_t npos = std::string_view::npos;
// Elements left open deeper than this are forgotten from the outside in.
constexpr std::size_t kDeepestNesting = 512;

// ASCII only, so a '<' before a byte of a UTF-8 character is read as text.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The void and the raw-text elements of the table, by lower-case name, so
// that a scan over thousands of tags looks them up without conversions.
struct ElementKinds {
    std::unordered_set<std::string> voids;
    std::unordered_set<std::string> rawTexts;

    ElementKinds()
    {
        for (const QString &name : HtmlTable::elements()) {
            const std::string lowerName = name.toLower().toStdString();
            if (HtmlTable::isVoid(name))
                voids.insert(lowerName);
            else if (HtmlTable::isRawText(name))
                rawTexts.insert(lowerName);
        }
    }
};

const ElementKinds &elementKinds()
{
    static const ElementKinds kinds;
    return kinds;
}

// `element` is in lower case, as the scan keeps names.
bool isVoid(const std::string &element)
{
    return elementKinds().voids.contains(element);
}

bool isRawText(const std::string &element)
{
    return elementKinds().rawTexts.contains(element);
}

// Where "</element" starts in text from `from`, in any letter case.
std::size_t findEndTag(std::string_view text, std::size_t from, std::string_view element)
{
    // Each "</" is tried in turn. Its name, lowered, must equal `element`, which must be lower
    // case, and must be followed by the text's end or a non-name character. So for "style",
    // "</STYLE >" matches but "</styles>" does not.
    for (std::size_t at = text.find("</", from); at != npos; at = text.find("</", at + 2)) {
        const std::string_view name = text.substr(at + 2, element.size());
        if (name.size() == element.size() && lower(name) == element &&
            (at + 2 + element.size() == text.size() || !isNameChar(text[at + 2 + element.size()])))
            return at;
    }
    return npos;
}

std::size_t nameEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && isNameChar(text[from]))
        ++from;
    return from;
}

std::size_t skipBlanks(std::string_view text, std::size_t from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

// Reads the markup of a text from its start, tag by tag, keeping the
// elements left open; stops where the text ends, which may be inside a tag.
class Reader
{
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Text between tags is passed over with find; markupAt gives where to look for the next '<'.
    Context read()
    {
        std::size_t at = 0;
        while (at < text_.size()) {
            const std::size_t lt = text_.find('<', at);
            if (lt == npos)
                return finish(Place::Text);
            at = markupAt(lt);
            if (at == npos)
                return context_;
        }
        return finish(Place::Text);
    }

private:
    Context finish(Place place)
    {
        context_.place = place;
        context_.wordStart = text_.size();
        return context_;
    }

    Context finishWord(Place place, std::size_t wordStart)
    {
        context_.place = place;
        context_.wordStart = wordStart;
        return context_;
    }

    // Reads the markup that starts with the '<' at lt; gives where the text
    // goes on after it, or npos when the text ends inside it (the context
    // is then set).
    std::size_t markupAt(std::size_t lt)
    {
        // A '<' as the last byte leaves the caret where an element name begins, with the name
        // empty.
        const std::size_t next = lt + 1;
        if (next == text_.size()) {
            context_.element.clear();
            context_ = finishWord(Place::ElementName, next);
            return npos;
        }
        const char c = text_[next];
        // Tested before the '!' case: a comment ends only at "-->", so in "<!-- a > b -->" the
        // first '>' must not end it.
        if (text_.substr(lt, 4) == "<!--")
            return skipTo(lt + 4, "-->", Place::Comment);
        if (c == '!' || c == '?')
            return skipTo(next, ">", Place::OtherMarkup);
        if (c == '/')
            return endTagAt(next + 1);
        if (isLetter(c))
            return startTagAt(next);
        // As in "a < b": the scan goes on past the '<'.
        return next; // a '<' of the text itself
    }

    std::size_t skipTo(std::size_t from, std::string_view end, Place inside)
    {
        const std::size_t found = text_.find(end, from);
        if (found == npos) {
            context_ = finish(inside);
            return npos;
        }
        return found + end.size();
    }

    std::size_t endTagAt(std::size_t nameStart)
    {
        const std::size_t end = nameEnd(text_, nameStart);
        // The text ending inside the name, or right after "</", leaves the caret in EndTagName.
        if (end == text_.size()) {
            context_ = finishWord(Place::EndTagName, nameStart);
            return npos;
        }
        const std::string name = lower(text_.substr(nameStart, end - nameStart));
        const std::size_t after = skipTo(end, ">", Place::OtherMarkup);
        if (after == npos)
            return npos;
        auto &open = context_.openElements;
        // The innermost open element of that name is closed together with all opened after it;
        // names are compared lowered because open names keep their spelling. For example, [html,
        // body, div, p] and "</div>" leave [html, body]. With no match nothing changes.
        const auto it = std::find_if(open.rbegin(), open.rend(),
                                     [&name](const std::string &e) { return lower(e) == name; });
        if (it != open.rend())
            open.erase(std::next(it).base(), open.end());
        return after;
    }

    std::size_t startTagAt(std::size_t nameStart)
    {
        const std::size_t end = nameEnd(text_, nameStart);
        // Set before the name is known to be whole, so an ElementName context carries the part
        // typed so far.
        context_.element = lower(text_.substr(nameStart, end - nameStart));
        context_.elementStart = nameStart;
        if (end == text_.size()) {
            context_ = finishWord(Place::ElementName, nameStart);
            return npos;
        }
        const std::size_t after = attributesFrom(end);
        if (after == npos)
            return npos;
        // `after` is past the '>', so this is the byte before it, as in "<br/>".
        const bool closesItself = text_[after - 2] == '/';
        if (closesItself || isVoid(context_.element))
            return after;
        // Raw text is not scanned for tags. The read resumes at the "</" of its end tag, which
        // endTagAt reads without touching the open elements, since raw-text elements are never
        // pushed.
        if (isRawText(context_.element)) {
            const std::size_t close = findEndTag(text_, after, context_.element);
            if (close == npos) {
                context_ = finish(Place::RawText);
                return npos;
            }
            return close;
        }
        auto &open = context_.openElements;
        if (open.size() >= kDeepestNesting)
            open.erase(open.begin());
        open.emplace_back(text_.substr(nameStart, end - nameStart));
        return after;
    }

    // Reads the attributes of a start tag up to its '>'; gives where the
    // text goes on after it.
    std::size_t attributesFrom(std::size_t at)
    {
        for (;;) {
            at = skipBlanks(text_, at);
            if (at == text_.size()) {
                context_ = finish(Place::AttributeName);
                return npos;
            }
            const char c = text_[at];
            if (c == '>')
                return at + 1;
            // Stray characters are passed over one at a time; a '/' passed here lets "/>" reach
            // the '>' test.
            if (c == '/' || c == '"' || c == '\'' || c == '=' || c == '<') {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text_.size() && !isBlank(text_[end]) && text_[end] != '=' &&
                   text_[end] != '>' && text_[end] != '/')
                ++end;
            if (end == text_.size()) {
                context_ = finishWord(Place::AttributeName, at);
                return npos;
            }
            context_.attribute = lower(text_.substr(at, end - at));
            at = skipBlanks(text_, end);
            if (at == text_.size()) {
                context_ = finish(Place::AttributeName);
                return npos;
            }
            // No '=' means an attribute without a value, like "disabled".
            if (text_[at] != '=')
                continue;
            at = valueFrom(skipBlanks(text_, at + 1));
            if (at == npos)
                return npos;
        }
    }

    std::size_t valueFrom(std::size_t at)
    {
        if (at == text_.size()) {
            context_.quote = 0;
            context_ = finish(Place::AttributeValue);
            return npos;
        }
        const char quote = text_[at];
        if (quote == '"' || quote == '\'') {
            // A '>' inside the quotes does not end the tag. When the quote is left unclosed, the
            // text <a href="ind gives element "a", attribute "href", quote '"' and the word
            // starting at 'i'.
            const std::size_t close = text_.find(quote, at + 1);
            if (close == npos) {
                context_.quote = quote;
                context_ = finishWord(Place::AttributeValue, at + 1);
                return npos;
            }
            return close + 1;
        }
        std::size_t end = at;
        // The value ends at a blank or '>', which is left for attributesFrom to read.
        while (end < text_.size() && !isBlank(text_[end]) && text_[end] != '>')
            ++end;
        if (end == text_.size()) {
            context_.quote = 0;
            context_ = finishWord(Place::AttributeValue, at);
            return npos;
        }
        return end;
    }

    std::string_view text_;
    Context context_;
};

} // namespace

std::string lower(std::string_view name)
{
    // Only ASCII letters change; UTF-8 bytes are copied as they are.
    std::string out(name);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool isNameChar(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_' || c == '.';
}

Context scan(std::string_view before)
{
    return Reader(before).read();
}

int unmatchedEndTags(std::string_view after, std::string_view element)
{
    // depth counts this element's start tags not yet closed, and an end tag met at depth 0 is
    // unmatched. For "li" and "</li><li>x</li></ul>", only the first end tag is unmatched, giving
    // 1.
    const std::string name = lower(element);
    int depth = 0;
    int unmatched = 0;
    std::size_t at = 0;
    while ((at = after.find('<', at)) != npos) {
        if (after.substr(at, 4) == "<!--") {
            const std::size_t end = after.find("-->", at + 4);
            if (end == npos)
                break;
            at = end + 3;
            continue;
        }
        const bool closing = at + 1 < after.size() && after[at + 1] == '/';
        const std::size_t nameStart = at + (closing ? 2 : 1);
        const std::size_t end = nameEnd(after, nameStart);
        const std::string tag = lower(after.substr(nameStart, end - nameStart));
        at = end;
        // A '<' with no name after it is passed over; `at` has already moved past the '<'.
        if (tag.empty())
            continue;
        // A script or style start tag jumps to its end tag; with none, counting stops.
        if (!closing && isRawText(tag)) {
            const std::size_t close = findEndTag(after, end, tag);
            if (close == npos)
                break;
            at = close;
        }
        if (tag != name)
            continue;
        if (!closing) {
            const std::size_t gt = after.find('>', end);
            // A start tag closed by "/>" opens nothing; one with no '>' counts as open.
            if (gt == npos || after[gt - 1] != '/')
                ++depth;
        } else if (depth > 0) {
            --depth;
        } else {
            ++unmatched;
        }
    }
    return unmatched;
}

} // namespace MarkupScan
