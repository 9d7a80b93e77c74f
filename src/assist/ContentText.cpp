/*
 * Splits HTML into runs of content text using a small tokenizer. Its state_, element_ and quote_
 * persist between calls, so a page can be fed piece by piece and a tag, comment or script body may
 * run across a piece boundary. runsIn dispatches on state_: text is scanned for '<' and markupAt
 * classifies what starts there, comments and bogus markup are skipped to their end, raw-text
 * content is skipped to its own end tag, and inTag walks a tag to its '>'. Runs are [start, end)
 * offsets into the given piece, with adjacent runs merged.
 */
#include "assist/ContentText.h"

#include "assist/HtmlTable.h"

namespace
{

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

// Whether the end tag of `element` (lower case) begins at `at`: "</name"
// followed by a blank, '/', '>' or the piece's end.
bool endTagOf(QStringView piece, qsizetype at, QStringView element)
{
    // The caller guarantees that piece[at] is '<'. For example, "script" at 10 needs "</script" in
    // 10..17, and the character at 18 is then checked.
    const qsizetype nameEnd = at + 2 + element.size();
    if (nameEnd > piece.size() || piece[at + 1] != u'/' ||
        piece.sliced(at + 2, element.size()).compare(element, Qt::CaseInsensitive) != 0)
        return false;
    // A name that reaches the piece's end also counts as the end tag.
    return nameEnd == piece.size() || isBlank(piece[nameEnd]) || piece[nameEnd] == u'/' ||
           piece[nameEnd] == u'>';
}

} // namespace

QList<ContentText::Run> ContentText::runsIn(QStringView piece)
{
    QList<Run> runs;
    const auto addText = [&runs](qsizetype start, qsizetype end) {
        if (start == end)
            return;
        // A '<' that is itself text joins the run before it; for example, "a < b" stays one run.
        if (!runs.isEmpty() && runs.last().end == start)
            runs.last().end = end;
        else
            runs.append({start, end});
    };
    qsizetype at = 0;
    while (at < piece.size()) {
        switch (state_) {
        case State::Text: {
            const qsizetype lt = piece.indexOf(u'<', at);
            if (lt < 0) {
                addText(at, piece.size());
                return runs;
            }
            addText(at, lt);
            at = markupAt(piece, lt);
            // markupAt returns the position unchanged when the '<' begins no markup, for example
            // in "a < b".
            if (at == lt) { // a '<' of the text itself
                addText(lt, lt + 1);
                ++at;
            }
            break;
        }
        case State::Comment:
            at = skipPast(piece, at, u"-->");
            break;
        case State::Bogus:
            at = skipPast(piece, at, u">");
            break;
        case State::RawText: {
            qsizetype lt = piece.indexOf(u'<', at);
            while (lt >= 0 && !endTagOf(piece, lt, element_))
                lt = piece.indexOf(u'<', lt + 1);
            // Without the end tag in this piece, the rest is raw text and not content. state_
            // stays RawText for the next piece.
            if (lt < 0)
                return runs;
            element_.clear();
            // The end tag's name is read like a start tag's, which moves to BeforeAttribute, so
            // its '>' is found by inTag.
            at = tagNameAt(piece, lt + 2, true);
            break;
        }
        default:
            at = inTag(piece, at);
            break;
        }
    }
    return runs;
}

qsizetype ContentText::skipPast(QStringView piece, qsizetype at, QStringView end)
{
    const qsizetype found = piece.indexOf(end, at);
    // If the end is not found, the rest of the piece is consumed and state_ is unchanged, so the
    // search goes on in the next piece.
    if (found < 0)
        return piece.size();
    state_ = State::Text;
    return found + end.size();
}

qsizetype ContentText::markupAt(QStringView piece, qsizetype at)
{
    const QStringView rest = piece.sliced(at);
    if (rest.size() < 2)
        return at;
    const QChar next = rest[1];
    if (isAsciiLetter(next))
        return tagNameAt(piece, at + 1, false);
    if (rest.startsWith(u"<!--")) {
        // "<!-->" and "<!--->" are whole, empty comments.
        for (const QStringView empty : {u"<!-->", u"<!--->"})
            if (rest.startsWith(empty))
                return at + empty.size();
        state_ = State::Comment;
        return at + 4;
    }
    // Other "<!" forms, such as a doctype, and "<?" are skipped up to the next '>'.
    if (next == u'!' || next == u'?') {
        state_ = State::Bogus;
        return at + 2;
    }
    if (next == u'/') {
        if (rest.size() > 2 && isAsciiLetter(rest[2]))
            return tagNameAt(piece, at + 2, true);
        if (rest.size() > 2 && rest[2] == u'>')
            return at + 3; // "</>" is markup that shows nothing
        // "</" followed by any other character, as in "</ x", is skipped as bogus markup up to the
        // next '>'. A "</" at the piece's end stays text.
        if (rest.size() > 2) {
            state_ = State::Bogus;
            return at + 2;
        }
    }
    return at;
}

qsizetype ContentText::tagNameAt(QStringView piece, qsizetype at, bool endTag)
{
    qsizetype end = at;
    while (end < piece.size() && !isBlank(piece[end]) && piece[end] != u'/' && piece[end] != u'>')
        ++end;
    // Only a start tag's name is kept, lower-cased, for the raw-text check at its '>'.
    element_ = endTag ? QString() : piece.sliced(at, end - at).toString().toLower();
    state_ = State::BeforeAttribute;
    return end;
}

qsizetype ContentText::inTag(QStringView piece, qsizetype at)
{
    for (; at < piece.size(); ++at) {
        const QChar c = piece[at];
        switch (state_) {
        case State::BeforeAttribute:
            // A break leaves the switch to the tag-ending code below; a continue moves on to the
            // next character.
            if (c == u'>')
                break;
            if (!isBlank(c) && c != u'/')
                state_ = State::AttributeName;
            continue;
        case State::AttributeName:
        case State::AfterAttributeName:
            if (c == u'>')
                break;
            if (c == u'=')
                state_ = State::BeforeValue;
            else if (c == u'/')
                state_ = State::BeforeAttribute;
            else if (isBlank(c))
                state_ = State::AfterAttributeName;
            else
                state_ = State::AttributeName;
            continue;
        case State::BeforeValue:
            if (c == u'>')
                break;
            if (c == u'"' || c == u'\'') {
                quote_ = c;
                state_ = State::QuotedValue;
            } else if (!isBlank(c)) {
                state_ = State::UnquotedValue;
            }
            continue;
        case State::QuotedValue:
            // A '>' inside a quoted value does not end the tag, as in title="a>b".
            if (c == quote_)
                state_ = State::BeforeAttribute;
            continue;
        case State::UnquotedValue:
            if (c == u'>')
                break;
            if (isBlank(c))
                state_ = State::BeforeAttribute;
            continue;
        default:
            continue;
        }
        // The '>' that ends the tag.
        const bool rawText = !element_.isEmpty() && HtmlTable::isRawText(element_);
        // After a raw-text start tag, element_ is kept so that endTagOf can find the matching end
        // tag. After any other tag it is cleared and text follows.
        state_ = rawText ? State::RawText : State::Text;
        if (!rawText)
            element_.clear();
        return at + 1;
    }
    // The piece ended inside the tag; state_ carries over to the next call.
    return at;
}
