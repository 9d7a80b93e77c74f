#include "document/EucJpCodec.h"

#include "document/ByteEscape.h"
#include "document/CodeForms.h"
#include "document/JisTables.h"
#include "document/TextIssues.h"

#include <QHash>

namespace
{

bool isEucByte(uchar b)
{
    return b >= 0xA1 && b <= 0xFE;
}

bool isHalfWidthKatakana(char16_t c)
{
    return c >= 0xFF61 && c <= 0xFF9F;
}

quint32 usualCodeIn(const JisTables &jis, char16_t c)
{
    if (c < 0x80)
        return c;
    if (isHalfWidthKatakana(c))
        return 0x8E00u | (c - 0xFF61 + 0xA1);
    if (jis.code0208[c] != JisTables::kNone)
        return jis.code0208[c] | 0x8080u;
    if (jis.code0212[c] != JisTables::kNone)
        return 0x8F8080u | jis.code0212[c];
    return 0;
}

// What the bytes at a position read as: one character, or bytes kept as
// they are. Reading looks at three bytes at most.
struct Unit {
    char16_t c = 0;
    quint32 code = 0; // the character's bytes, first byte highest
    int length = 1;
    bool kept = false;
};

Unit keptBytes(int length)
{
    return {0, 0, length, true};
}

Q_ALWAYS_INLINE Unit readUnit(QByteArrayView bytes, qsizetype i, const JisTables &jis)
{
    const auto at = [&](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : uchar(0); };
    const uchar b = at(i), next = at(i + 1);
    if (b < 0x80)
        return {b, b, 1, false};
    if (b == 0x8E) {
        if (next >= 0xA1 && next <= 0xDF)
            return {char16_t(0xFF61 + next - 0xA1), 0x8E00u | next, 2, false};
        return keptBytes(1);
    }
    if (b == 0x8F) {
        if (!isEucByte(next) || !isEucByte(at(i + 2)))
            return keptBytes(1);
        const char16_t c = jis.jis0212[JisTables::index(next & 0x7F, at(i + 2) & 0x7F)];
        return c ? Unit{c, 0x8F0000u | next << 8 | at(i + 2), 3, false} : keptBytes(3);
    }
    if (isEucByte(b) && isEucByte(next)) {
        const char16_t c = jis.jis0208[JisTables::index(b & 0x7F, next & 0x7F)];
        return c ? Unit{c, quint32(b) << 8 | next, 2, false} : keptBytes(2);
    }
    return keptBytes(1);
}

// True when code, written right after the kept bytes of run (which reading
// enters at a character's start), reads back as one character of its own,
// the run staying kept bytes: a lone A1-FE byte, or 0x8E, or 0x8F, would
// otherwise take the code's first bytes into a character.
bool readsApart(QByteArrayView run, quint32 code, const JisTables &jis)
{
    // Only the last two bytes of the run can reach the code.
    qsizetype from = 0;
    while (run.size() - from > 2)
        from += readUnit(run, from, jis).length;
    char joined[5];
    int size = 0;
    for (qsizetype k = from; k < run.size(); ++k)
        joined[size++] = run[k];
    const int tail = size;
    if (code > 0xFFFF)
        joined[size++] = char(code >> 16);
    if (code > 0xFF)
        joined[size++] = char(code >> 8);
    joined[size++] = char(code);
    const QByteArrayView bytes(joined, size);
    for (int k = 0; k < tail;) {
        const Unit unit = readUnit(bytes, k, jis);
        if (!unit.kept || k + unit.length > tail)
            return false;
        k += unit.length;
    }
    const Unit unit = readUnit(bytes, tail, jis);
    return !unit.kept && unit.length == size - tail;
}

// Every code of each character that has more than one, JIS X 0208 ones
// first, each set in the order of its rows.
const QHash<char16_t, QList<quint32>> &codesOfTwoCodeCharacters()
{
    static const QHash<char16_t, QList<quint32>> codes = [] {
        const JisTables &jis = JisTables::instance();
        QHash<char16_t, QList<quint32>> all;
        for (const bool is0212 : {false, true}) {
            for (int row = 0x21; row <= 0x7E; ++row) {
                for (int cell = 0x21; cell <= 0x7E; ++cell) {
                    const int index = JisTables::index(row, cell);
                    const char16_t c = is0212 ? jis.jis0212[index] : jis.jis0208[index];
                    if (c != 0 && jis.hasTwoCodes[c])
                        all[c].append((is0212 ? 0x8F8080u : 0x8080u) | row << 8 | cell);
                }
            }
        }
        return all;
    }();
    return codes;
}

// The first code of c that reads apart from the kept bytes before it, 0 for
// none.
quint32 firstCodeApart(QByteArrayView run, char16_t c, const JisTables &jis)
{
    for (const quint32 code : codesOfTwoCodeCharacters().value(c)) {
        if (readsApart(run, code, jis))
            return code;
    }
    return 0;
}

// The code c is written in right after kept bytes. Where the usual or the
// preferred code would join them, it is the first code of c that does not:
// for a text as read, the code the file had there, which is the only code
// that stays apart (see EucJpCodec::decode).
quint32 codeAfterKept(QByteArrayView run, char16_t c, quint32 preferred, const JisTables &jis)
{
    if (readsApart(run, usualCodeIn(jis, c), jis) && readsApart(run, preferred, jis))
        return preferred;
    const quint32 apart = firstCodeApart(run, c, jis);
    return apart != 0 ? apart : preferred;
}

} // namespace

QString EucJpCodec::decode(QByteArrayView bytes, char16_t escapeBase, qsizetype &invalidBytes,
                           CodeFormsRecorder &forms)
{
    const JisTables &jis = JisTables::instance();
    // No byte gives more than one UTF-16 code unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
    qsizetype invalid = 0;
    qsizetype keptFrom = -1; // where the kept bytes right before begin
    // A character of two codes right after kept bytes that its usual code
    // would join is written back in the code that stays apart, whatever the
    // file's other occurrences use.
    const auto noteForm = [&](qsizetype i, const Unit &unit) {
        if (keptFrom >= 0) {
            const QByteArrayView run = bytes.sliced(keptFrom, i - keptFrom);
            if (!readsApart(run, usualCodeIn(jis, unit.c), jis)) {
                const quint32 written = firstCodeApart(run, unit.c, jis);
                if (written == unit.code) {
                    forms.heldBack(unit.c);
                    return;
                }
                forms.seen(unit.c, written);
            }
        }
        forms.seen(unit.c, unit.code);
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        if (b < 0x80) {
            *out++ = b;
            keptFrom = -1;
            ++i;
            continue;
        }
        const Unit unit = readUnit(bytes, i, jis);
        if (unit.kept) {
            if (keptFrom < 0)
                keptFrom = i;
            for (int k = 0; k < unit.length; ++k)
                *out++ = ByteEscape::fromByte(uchar(bytes[i + k]), escapeBase);
            invalid += unit.length;
        } else {
            if (jis.hasTwoCodes[unit.c])
                noteForm(i, unit);
            *out++ = unit.c;
            keptFrom = -1;
        }
        i += unit.length;
    }
    text.truncate(out - begin);
    invalidBytes = invalid;
    return text;
}

quint32 EucJpCodec::usualCode(char16_t c)
{
    return usualCodeIn(JisTables::instance(), c);
}

QByteArray EucJpCodec::encode(QStringView text, const DocumentFormat &format,
                              UnencodableRecorder &unencodable)
{
    const JisTables &jis = JisTables::instance();
    const char16_t escapeBase = format.writtenEscapeBase();
    const QHash<char16_t, quint32> &keptForms = format.forms.kept;
    // No code unit takes more than three bytes.
    QByteArray bytes(text.size() * 3, Qt::Uninitialized);
    char *const begin = bytes.data();
    char *out = begin;
    qsizetype keptFrom = -1; // where the kept bytes just written begin
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (ByteEscape::isEscape(c, escapeBase)) {
            if (keptFrom < 0)
                keptFrom = out - begin;
            *out++ = ByteEscape::toByte(c);
            ++i;
            continue;
        }
        const quint32 usual = usualCodeIn(jis, c);
        quint32 code = keptForms.isEmpty() ? usual : keptForms.value(c, usual);
        if (c == 0) {
            *out++ = '\0';
        } else if (code == 0 || QChar::isSurrogate(c)) {
            i += unencodable.add(i);
            continue;
        } else {
            if (keptFrom >= 0)
                code = codeAfterKept(QByteArrayView(begin + keptFrom, out), c, code, jis);
            if (code > 0xFFFF)
                *out++ = char(code >> 16);
            if (code > 0xFF)
                *out++ = char(code >> 8);
            *out++ = char(code);
        }
        keptFrom = -1;
        ++i;
    }
    bytes.truncate(out - begin);
    return bytes;
}
