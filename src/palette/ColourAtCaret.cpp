/*
 * Finds a colour value around the caret. It reads up to kReach characters on each side straight
 * from the editor's buffer, grows a run of ASCII letters, digits and '#' outward from the caret,
 * and hands that run to colourOfValue to check.
 */
#include "palette/ColourAtCaret.h"

#include "editor/TextBox.h"
#include "palette/ColourNames.h"

#include <algorithm>

namespace
{

// How far either side of the caret a value is looked for.
constexpr int kReach = 64;

bool isValueChar(QChar c)
{
    // Limited to ASCII, so a non-ASCII letter ends a value.
    return c == u'#' || (c.unicode() < 0x80 && c.isLetterOrNumber());
}

bool isHex(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
}

} // namespace

std::optional<QColor> colourOfValue(QStringView value)
{
    if (value.startsWith(u'#')) {
        const QStringView digits = value.sliced(1);
        // '#abc' and '#AABBCC' pass; '#abcd' or '#12g' give nothing.
        if ((digits.size() == 3 || digits.size() == 6) && isHex(digits))
            return QColor(value.toString());
        return std::nullopt;
    }
    // Names match in any case, and QColor gets the name lower-cased.
    if (colourNames().contains(value, Qt::CaseInsensitive))
        return QColor(value.toString().toLower());
    return std::nullopt;
}

std::optional<ColourValue> colourAtCaret(const TextBox &box)
{
    const int caret = box.caret();
    const int from = std::max(0, caret - kReach);
    const int to = std::min(box.textLength(), caret + kReach);
    // The reach is counted in text box positions; bytePosition maps both ends to the byte range
    // read from the buffer.
    const long fromByte = box.bytePosition(from);
    const long toByte = box.bytePosition(to);
    const auto *data = reinterpret_cast<const char *>(
        box.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, fromByte, toByte - fromByte));
    const QString near = QString::fromUtf8(data, toByte - fromByte);
    // For a caret right after 'red' in 'color:red;', start walks back over 'red' while end stops
    // at ';'.
    const qsizetype at = caret - from;
    qsizetype start = at;
    while (start > 0 && isValueChar(near[start - 1]))
        --start;
    qsizetype end = at;
    while (end < near.size() && isValueChar(near[end]))
        ++end;
    // The caret sits between two characters that cannot belong to a value.
    if (end == start)
        return std::nullopt;
    const std::optional<QColor> colour =
        colourOfValue(QStringView(near).sliced(start, end - start));
    if (!colour)
        return std::nullopt;
    // Adding from turns the index in `near` back into a text box position.
    return ColourValue{from + int(start), int(end - start), *colour};
}
