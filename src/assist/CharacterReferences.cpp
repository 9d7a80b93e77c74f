/*
 * Converts between characters and HTML character references. toReferences escapes the four markup
 * characters and then passes anything the format cannot encode to referenceUnencodable.
 * PageReferences::convert does the same only inside ContentText's text runs, and it leaves alone
 * an '&' that already begins a reference. fromReferences looks for a ';' within kLongestReference
 * characters after each '&', resolves the body through codePointOf, and lets Acceptance decide
 * whether the character may stand as itself.
 */
#include "assist/CharacterReferences.h"

#include "assist/NamedReferences.h"
#include "document/DocumentCodec.h"

#include <QHash>

#include <algorithm>

#include <optional>

namespace CharacterReferences
{
namespace
{

// The longest reference read: "&thetasym;" and "&#x10FFFF;" fit.
constexpr qsizetype kLongestReference = 12;
// The longest name of a reference kept as it stands, known or not: HTML's
// longest has 31 letters.
constexpr qsizetype kLongestName = 32;

bool isAsciiLetterOrDigit(QChar c)
{
    // QChar alone would also accept letters and digits from other scripts; only ASCII is allowed
    // here.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The code point a reference between '&' and ';' stands for.
std::optional<char32_t> codePointOf(QStringView body)
{
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        // Seven digits are enough for "1114111" in decimal, the highest code point; longer bodies
        // are refused.
        if (digits.isEmpty() || digits.size() > 7)
            return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, hex ? 16 : 10);
        // A body such as "#+65" is refused even when its number parses.
        if (!ok || (digits[0] == u'+' || digits[0] == u'-'))
            return std::nullopt;
        return value;
    }
    if (body.isEmpty() || body.size() > kLongestReference ||
        !std::all_of(body.begin(), body.end(), isAsciiLetterOrDigit))
        return std::nullopt;
    // The size check above keeps the copied name within kLongestReference bytes, all of them
    // ASCII.
    char name[kLongestReference];
    for (qsizetype i = 0; i < body.size(); ++i)
        name[i] = char(body[i].unicode());
    if (const std::optional<char16_t> c = namedReference({name, std::size_t(body.size())}))
        return *c;
    return std::nullopt;
}

// Whether a code point from a reference may go into the text as itself.
class Acceptance
{
public:
    explicit Acceptance(const DocumentFormat &format) : format_(format) {}

    bool operator()(char32_t c)
    {
        // Control characters below 0x20 other than tab, newline and carriage return stay
        // references.
        if (c < 0x80) // every encoding holds ASCII
            return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
        // Code points above the Unicode range, surrogates, C0 and 0x80 to 0x9F stay references;
        // for example "&#150;" is kept.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c <= 0x9F)
            return false;
        // Only code points up to 0xFFFF are checked here, because isEscape takes a single UTF-16
        // unit.
        if (ByteEscape::isEscape(char16_t(c), format_.writtenEscapeBase()) && c <= 0xFFFF)
            return false;
        // The encoder's answer is cached per code point, since one text may hold the same
        // reference many times.
        const auto known = held_.constFind(c);
        if (known != held_.cend())
            return *known;
        const char32_t one[] = {c};
        // The character is encoded on its own; no unencodable position means the format can hold
        // it.
        const bool held = unencodablePositions(QString::fromUcs4(one, 1), format_).isEmpty();
        held_.insert(c, held);
        return held;
    }

private:
    const DocumentFormat &format_;
    QHash<char32_t, bool> held_;
};

// The reference for one of the characters that mark up HTML, or none.
QLatin1String markupReference(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return QLatin1String("&amp;");
    case u'<':
        return QLatin1String("&lt;");
    case u'>':
        return QLatin1String("&gt;");
    case u'"':
        return QLatin1String("&quot;");
    default:
        return {};
    }
}

// Whether a reference ending with ';' begins at the '&' at `amp`, whether
// or not this program knows its name.
bool beginsReference(QStringView text, qsizetype amp)
{
    // The window holds up to kLongestName + 1 characters after the '&'. A semicolon < 1 means
    // either no ';' was found or the text was "&;".
    const QStringView rest =
        text.sliced(amp + 1, std::min(kLongestName + 1, text.size() - amp - 1));
    const qsizetype semicolon = rest.indexOf(u';');
    if (semicolon < 1)
        return false;
    const QStringView body = rest.first(semicolon);
    if (body[0] == u'#') {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [hex](QChar c) {
            const char16_t u = c.unicode();
            return (u >= u'0' && u <= u'9') ||
                   (hex && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')));
        });
    }
    // A named reference needs only a valid shape here, with no table lookup. For example, "&foo;"
    // counts and is therefore not escaped.
    return body[0].unicode() < 0x80 && body[0].isLetter() &&
           std::all_of(body.begin(), body.end(), isAsciiLetterOrDigit);
}

} // namespace

QString toReferences(QStringView text, const DocumentFormat &format)
{
    QString out;
    // One eighth extra is reserved for the longer references.
    out.reserve(text.size() + text.size() / 8);
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1String reference = markupReference(text[i]);
        if (reference.isEmpty())
            continue;
        out.append(text.sliced(done, i - done));
        out.append(reference);
        done = i + 1;
    }
    out.append(text.sliced(done));
    // The unencodable pass runs on the already escaped text, whose added references are all ASCII.
    return referenceUnencodable(std::move(out), format);
}

QString PageReferences::convert(QStringView piece)
{
    const QList<ContentText::Run> runs = content_.runsIn(piece);
    const QList<qsizetype> unencodable = unencodablePositions(piece, format_);
    auto nextUnencodable = unencodable.cbegin();
    QString out;
    out.reserve(piece.size() + piece.size() / 16);
    qsizetype done = 0;
    for (const ContentText::Run &run : runs) {
        // Unencodable characters that fall in markup are skipped over and stay as written. Walking
        // both lists in step relies on each being in ascending order.
        while (nextUnencodable != unencodable.cend() && *nextUnencodable < run.start)
            ++nextUnencodable;
        for (qsizetype i = run.start; i < run.end; ++i) {
            if (nextUnencodable != unencodable.cend() && *nextUnencodable == i) {
                ++nextUnencodable;
                const NumericReference reference = numericReferenceAt(piece, i);
                out.append(piece.sliced(done, i - done));
                out.append(reference.text);
                done = i + reference.length;
                // reference.length units are consumed; i is set so that the loop's ++i lands on
                // the first unit after them.
                i = done - 1;
                continue;
            }
            const QLatin1String reference = markupReference(piece[i]);
            // For example, "AT&T" becomes "AT&amp;T", while "&amp;" stays as it is instead of
            // turning into "&amp;amp;".
            if (reference.isEmpty() || (piece[i] == u'&' && beginsReference(piece, i)))
                continue;
            out.append(piece.sliced(done, i - done));
            out.append(reference);
            done = i + 1;
        }
    }
    out.append(piece.sliced(done));
    return out;
}

QString fromReferences(QStringView text, const DocumentFormat &format)
{
    Acceptance accepts(format);
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        // The search window is kLongestReference characters. "&thetasym;" and "&#x10FFFF;" both
        // have 8-character bodies, so their ';' is found.
        const qsizetype semicolon =
            text.sliced(amp + 1, std::min(kLongestReference, text.size() - amp - 1)).indexOf(u';');
        if (semicolon < 0)
            continue;
        const std::optional<char32_t> c = codePointOf(text.sliced(amp + 1, semicolon));
        if (!c || !accepts(*c))
            continue;
        out.append(text.sliced(done, amp - done));
        // Code points above 0xFFFF, such as "&#x1F600;", are written as a surrogate pair.
        if (QChar::requiresSurrogates(*c)) {
            out.append(QChar(QChar::highSurrogate(*c)));
            out.append(QChar(QChar::lowSurrogate(*c)));
        } else {
            out.append(QChar(char16_t(*c)));
        }
        // For example, in "a&lt;b": amp = 1 and semicolon = 2, so done = 5 ('b'). amp moves to the
        // ';', and the next search starts after it.
        done = amp + 1 + semicolon + 1;
        amp = done - 1;
    }
    out += text.sliced(done);
    return out;
}

} // namespace CharacterReferences
