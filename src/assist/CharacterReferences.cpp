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

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// The code point a reference between '&' and ';' stands for.
std::optional<char32_t> codePointOf(QStringView body)
{
    if (body.startsWith(u'#')) {
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        const QStringView digits = body.sliced(hex ? 2 : 1);
        if (digits.isEmpty() || digits.size() > 7)
            return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, hex ? 16 : 10);
        if (!ok || (digits[0] == u'+' || digits[0] == u'-'))
            return std::nullopt;
        return value;
    }
    if (body.isEmpty() || body.size() > kLongestReference ||
        !std::all_of(body.begin(), body.end(), isAsciiLetterOrDigit))
        return std::nullopt;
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
        if (c < 0x80) // every encoding holds ASCII
            return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || c <= 0x9F)
            return false;
        if (ByteEscape::isEscape(char16_t(c), format_.writtenEscapeBase()) && c <= 0xFFFF)
            return false;
        const auto known = held_.constFind(c);
        if (known != held_.cend())
            return *known;
        const char32_t one[] = {c};
        const bool held = unencodablePositions(QString::fromUcs4(one, 1), format_).isEmpty();
        held_.insert(c, held);
        return held;
    }

private:
    const DocumentFormat &format_;
    QHash<char32_t, bool> held_;
};

} // namespace

QString toReferences(QStringView text, const DocumentFormat &format)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype done = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QLatin1String reference;
        switch (text[i].unicode()) {
        case u'&':
            reference = QLatin1String("&amp;");
            break;
        case u'<':
            reference = QLatin1String("&lt;");
            break;
        case u'>':
            reference = QLatin1String("&gt;");
            break;
        case u'"':
            reference = QLatin1String("&quot;");
            break;
        default:
            continue;
        }
        out.append(text.sliced(done, i - done));
        out.append(reference);
        done = i + 1;
    }
    out.append(text.sliced(done));
    return referenceUnencodable(std::move(out), format);
}

QString fromReferences(QStringView text, const DocumentFormat &format)
{
    Acceptance accepts(format);
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (qsizetype amp = text.indexOf(u'&'); amp >= 0; amp = text.indexOf(u'&', amp + 1)) {
        const qsizetype semicolon =
            text.sliced(amp + 1, std::min(kLongestReference, text.size() - amp - 1)).indexOf(u';');
        if (semicolon < 0)
            continue;
        const std::optional<char32_t> c = codePointOf(text.sliced(amp + 1, semicolon));
        if (!c || !accepts(*c))
            continue;
        out.append(text.sliced(done, amp - done));
        if (QChar::requiresSurrogates(*c)) {
            out.append(QChar(QChar::highSurrogate(*c)));
            out.append(QChar(QChar::lowSurrogate(*c)));
        } else {
            out.append(QChar(char16_t(*c)));
        }
        done = amp + 1 + semicolon + 1;
        amp = done - 1;
    }
    out += text.sliced(done);
    return out;
}

} // namespace CharacterReferences
