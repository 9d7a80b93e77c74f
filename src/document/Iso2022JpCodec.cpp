/*
 * Reads and writes ISO-2022-JP by hand, following which of four character sets the latest escape
 * sequence has put in force. decode walks the bytes and switches set on each known three-byte
 * designation. It reads one byte per character in the one-byte sets and two bytes in the kanji set
 * through JisTables, and turns any byte with no meaning into a byte escape. It also notes the
 * final byte of the first kanji and first one-byte designation, and can keep the sequences
 * themselves as escapes. Encoder writes text back using those finals and the code forms in
 * DocumentFormat, switching set only when the current one cannot hold a character, and following
 * kept escape sequences.
 */
#include "document/Iso2022JpCodec.h"

#include "document/ByteEscape.h"
#include "document/JisTables.h"
#include "document/TextIssues.h"

namespace
{

enum class Set { Ascii, Roman, Katakana, Kanji };

struct Designation {
    Set set;
    char final; // the escape sequence's last byte
};

// The designation an escape sequence at the start of bytes makes, with its
// length; none for an unknown sequence.
std::optional<Designation> readEscape(QByteArrayView bytes, qsizetype &length)
{
    // Known sequences are always three bytes, ESC ( final or ESC $ final. length matters only when
    // a designation comes back.
    if (bytes.size() < 3 || bytes[0] != '\x1B')
        return std::nullopt;
    length = 3;
    if (bytes[1] == '(') {
        switch (bytes[2]) {
        case 'B':
            return Designation{Set::Ascii, 'B'};
        case 'J':
            return Designation{Set::Roman, 'J'};
        case 'I':
            return Designation{Set::Katakana, 'I'};
        }
    } else if (bytes[1] == '$' && (bytes[2] == '@' || bytes[2] == 'B')) {
        // ESC $ @ and ESC $ B both select the kanji set. final keeps which one was used, so the
        // encoder can write that same sequence again.
        return Designation{Set::Kanji, bytes[2]};
    }
    return std::nullopt;
}

constexpr char16_t kYen = 0x00A5;
constexpr char16_t kOverline = 0x203E;

// These bytes are never characters in the one-byte sets, so they fall to byte escapes when read
// and are refused when written.
bool isShiftOrEscape(char16_t c)
{
    return c == 0x1B || c == 0x0E || c == 0x0F;
}

bool isHalfWidthKatakana(char16_t c)
{
    return c >= 0xFF61 && c <= 0xFF9F;
}

// What one byte of a one-byte set reads as; 0xFFFF for none.
char16_t oneByteCharacter(Set set, uchar b)
{
    switch (set) {
    case Set::Ascii:
        // 0xFFFF marks "no character"; in ASCII, bytes 0x80 and above have none.
        return b < 0x80 && !isShiftOrEscape(b) ? b : 0xFFFF;
    case Set::Roman:
        if (b == 0x5C)
            return kYen;
        if (b == 0x7E)
            return kOverline;
        return b < 0x80 && !isShiftOrEscape(b) ? b : 0xFFFF;
    case Set::Katakana:
        // For example, 0x21 reads as U+FF61 and 0x5F as U+FF9F, which covers the whole range
        // isHalfWidthKatakana accepts.
        return b >= 0x21 && b <= 0x5F ? char16_t(0xFF61 + b - 0x21) : 0xFFFF;
    case Set::Kanji:
        // Kanji takes two bytes, so decode reads it itself and never asks here.
        break;
    }
    return 0xFFFF;
}

class Encoder
{
public:
    Encoder(const DocumentFormat &format, UnencodableRecorder &unencodable)
        : format_(format), unencodable_(unencodable), jis_(JisTables::instance())
    {
    }

    QByteArray run(QStringView text);

private:
    // The bytes of c in the set, or -1 when the set cannot hold it.
    qint32 codeIn(Set set, char16_t c) const;
    void designate(Set set);
    void writeEscape(char16_t c);

    const DocumentFormat &format_;
    UnencodableRecorder &unencodable_;
    const JisTables &jis_;
    QByteArray bytes_;
    // Starts in ASCII, matching the state decode starts in.
    Set set_ = Set::Ascii;
    // The set in force was chosen here, not by an escape sequence of the
    // file kept in the text.
    bool chosenHere_ = false;
    // Index in bytes_ of a kept ESC whose following kept bytes may complete a designation; -1 when
    // none is open.
    qsizetype keptRunStart_ = -1; // where the bytes of kept escapes begin
};

qint32 Encoder::codeIn(Set set, char16_t c) const
{
    switch (set) {
    case Set::Ascii:
        return c < 0x80 && !isShiftOrEscape(c) ? c : -1;
    case Set::Roman:
        if (c == kYen)
            return 0x5C;
        if (c == kOverline)
            return 0x7E;
        // In Roman, 0x5C and 0x7E stand for the yen sign and the overline, so backslash and tilde
        // cannot be written there.
        return c < 0x80 && c != 0x5C && c != 0x7E && !isShiftOrEscape(c) ? c : -1;
    case Set::Katakana:
        return isHalfWidthKatakana(c) ? c - 0xFF61 + 0x21 : -1;
    case Set::Kanji: {
        // A code kept in format_.forms for c takes precedence over code0208. This lets a character
        // that has two codes be written in the form the file used.
        const quint32 code = format_.forms.kept.value(c, jis_.code0208[c]);
        return code != JisTables::kNone ? qint32(code) : -1;
    }
    }
    return -1;
}

void Encoder::designate(Set set)
{
    switch (set) {
    case Set::Ascii:
        bytes_ += "\x1B(B";
        break;
    case Set::Roman:
        bytes_ += "\x1B(J";
        break;
    case Set::Katakana:
        bytes_ += "\x1B(I";
        break;
    case Set::Kanji:
        bytes_ += "\x1B$";
        // Writes the kanji final byte the file used, taken from format_.kanjiDesignation.
        bytes_ += format_.kanjiDesignation;
        break;
    }
    set_ = set;
    // Marking the set as chosen here makes run close any katakana or kanji stretch with a one-byte
    // designation at the end.
    chosenHere_ = true;
}

// A kept byte goes out as it came; kept escape sequences change the set in
// force as they did in the file.
void Encoder::writeEscape(char16_t c)
{
    const char byte = ByteEscape::toByte(c);
    // An ESC byte opens a kept run. When escape sequences were not kept, any other kept byte is
    // never written while katakana or kanji is in force; the file's one-byte set is designated
    // first.
    if (byte == '\x1B')
        keptRunStart_ = bytes_.size();
    else if (!format_.escapeSequencesKept && (set_ == Set::Katakana || set_ == Set::Kanji))
        designate(format_.oneByteDesignation == 'J' ? Set::Roman : Set::Ascii);
    bytes_ += byte;
    qsizetype length = 0;
    // After each byte of a kept run, the bytes so far are tried as a designation. For example, ESC
    // ( J kept as three escapes sets set_ to Roman on its third byte and clears chosenHere_, so no
    // closing designation is forced. Three bytes that match nothing end the run.
    if (keptRunStart_ >= 0) {
        if (const auto designation =
                readEscape(QByteArrayView(bytes_).sliced(keptRunStart_), length)) {
            set_ = designation->set;
            chosenHere_ = false;
            keptRunStart_ = -1;
        } else if (bytes_.size() - keptRunStart_ >= 3) {
            keptRunStart_ = -1;
        }
    }
}

QByteArray Encoder::run(QStringView text)
{
    // Characters in this block are kept bytes, not text.
    const char16_t escapeBase = format_.writtenEscapeBase();
    bytes_.reserve(text.size() * 2);
    const Set oneByte = format_.oneByteDesignation == 'J' ? Set::Roman : Set::Ascii;
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (ByteEscape::isEscape(c, escapeBase)) {
            writeEscape(c);
            ++i;
            continue;
        }
        // A real character ends any kept run, so escapes separated by text are never joined into
        // one sequence.
        keptRunStart_ = -1;
        qint32 code = codeIn(set_, c);
        // The order of preference is the file's one-byte set, then ASCII, Roman, katakana, and
        // last kanji. For example, a yen sign in a file using ESC ( B is not in ASCII, so it
        // brings in ESC ( J.
        if (code < 0) {
            Set wanted = Set::Kanji;
            if (codeIn(oneByte, c) >= 0)
                wanted = oneByte;
            else if (codeIn(Set::Ascii, c) >= 0)
                wanted = Set::Ascii;
            else if (codeIn(Set::Roman, c) >= 0)
                wanted = Set::Roman;
            else if (isHalfWidthKatakana(c))
                wanted = Set::Katakana;
            code = codeIn(wanted, c);
            // Surrogates are always recorded, and unencodable_.add gives how many units to skip.
            if (code < 0 || QChar::isSurrogate(c)) {
                i += unencodable_.add(i);
                continue;
            }
            designate(wanted);
        }
        // Kanji codes exceed 0xFF and go out high byte first. One-byte sets give a single byte.
        if (code > 0xFF)
            bytes_ += char(code >> 8);
        bytes_ += char(code);
        ++i;
    }
    // Text ending in katakana or kanji gets a one-byte designation appended. This is skipped when
    // the set came from a kept sequence of a file whose sequences are kept, since the file's own
    // sequences are left to close it.
    if ((set_ == Set::Katakana || set_ == Set::Kanji) &&
        (chosenHere_ || !format_.escapeSequencesKept))
        designate(oneByte);
    return bytes_;
}

} // namespace

Iso2022JpCodec::Decoded Iso2022JpCodec::decode(QByteArrayView bytes, char16_t escapeBase,
                                               bool keepEscapeSequences, CodeFormsRecorder &forms)
{
    const JisTables &jis = JisTables::instance();
    Decoded decoded;
    QString &text = decoded.text;
    text.reserve(bytes.size());
    // Each byte becomes its own escape. Only bytes marked invalid are counted, so kept
    // designations do not add to invalidBytes.
    auto keep = [&](qsizetype from, qsizetype count, bool invalid) {
        for (qsizetype k = 0; k < count; ++k)
            text += QChar(ByteEscape::fromByte(uchar(bytes[from + k]), escapeBase));
        if (invalid)
            decoded.invalidBytes += count;
    };
    // Only the first designation of each kind is recorded, so a file mixing ESC $ @ and ESC $ B
    // reports the first one.
    bool kanjiSeen = false, oneByteSeen = false;
    Set set = Set::Ascii;
    for (qsizetype i = 0; i < bytes.size();) {
        qsizetype length = 0;
        if (const auto designation = readEscape(bytes.sliced(i), length)) {
            set = designation->set;
            if (set == Set::Kanji && !kanjiSeen) {
                decoded.kanjiDesignation = designation->final;
                kanjiSeen = true;
            } else if ((set == Set::Ascii || set == Set::Roman) && !oneByteSeen) {
                decoded.oneByteDesignation = designation->final;
                oneByteSeen = true;
            }
            if (keepEscapeSequences)
                keep(i, length, false);
            i += length;
            continue;
        }
        const uchar b = uchar(bytes[i]);
        // Any byte that does not start a known sequence, including a lone ESC, is read in the
        // one-byte set in force.
        if (set != Set::Kanji) {
            const char16_t c = oneByteCharacter(set, b);
            if (c != 0xFFFF)
                text += QChar(c);
            else
                keep(i, 1, true);
            ++i;
            continue;
        }
        // With no byte after it, next is 0.
        const uchar next = i + 1 < bytes.size() ? uchar(bytes[i + 1]) : 0;
        // A bad byte is kept alone and the next byte is tried again as a lead. This way one stray
        // byte does not swallow a good character after it.
        if (!JisTables::isJisByte(b) || !JisTables::isJisByte(next)) {
            keep(i++, 1, true);
            continue;
        }
        // A zero table entry means the pair holds no character, and both bytes are kept.
        if (const char16_t c = jis.jis0208[JisTables::index(b, next)]) {
            // For a character with two codes, the form met is recorded, for example 0x30 0x21 as
            // 0x3021, so encoding can reproduce it.
            if (jis.hasTwoCodes[c])
                forms.seen(c, quint32(b) << 8 | next);
            text += QChar(c);
        } else {
            keep(i, 2, true);
        }
        i += 2;
    }
    return decoded;
}

QByteArray Iso2022JpCodec::encode(QStringView text, const DocumentFormat &format,
                                  UnencodableRecorder &unencodable)
{
    return Encoder(format, unencodable).run(text);
}

quint32 Iso2022JpCodec::usualCode(char16_t c)
{
    // This is the same table lookup that codeIn falls back to for kanji.
    return JisTables::instance().code0208[c];
}
