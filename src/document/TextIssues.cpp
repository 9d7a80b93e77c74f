/*
 * Records the characters an encoder leaves out and counts byte escapes in decoded UTF-8; each
 * keeps a full count but the lines of only the first kReportedIssues.
 */
#include "document/TextIssues.h"

qsizetype UnencodableRecorder::add(qsizetype position)
{
    // Positions must not decrease between calls, because the line counter only scans forward.
    const char16_t c = text_[position].unicode();
    const bool isPair = QChar::isHighSurrogate(c) && position + 1 < text_.size() &&
                        text_[position + 1].isLowSurrogate();
    if (chars_.first.size() < kReportedIssues) {
        const char32_t codePoint =
            isPair ? QChar::surrogateToUcs4(c, text_[position + 1].unicode()) : c;
        chars_.first.append({codePoint, lines_.lineAt(position)});
    }
    ++chars_.count;
    positions_.append(position);
    return isPair ? 2 : 1;
}

InvalidBytes findInvalidBytes(QByteArrayView utf8, char16_t escapeBase)
{
    // A block of 256 code points from U+E000 up in UTF-8: EE or EF, then
    // four second bytes.
    const char lead = char(0xE0 | escapeBase >> 12);
    const uchar secondFrom = uchar(0x80 | (escapeBase >> 6 & 0x3F));
    InvalidBytes invalid;
    LineCounter lines(utf8);
    // Finding the lead byte is enough, since a UTF-8 lead byte is never a continuation byte; for
    // U+E000 the lead is 0xEE and the second bytes 0x80-0x83.
    for (qsizetype i = utf8.indexOf(lead); i >= 0 && i + 2 < utf8.size();
         i = utf8.indexOf(lead, i + 1)) {
        const uchar second = uchar(utf8[i + 1]);
        if (second < secondFrom || second > secondFrom + 3)
            continue;
        if (invalid.firstLines.size() < kReportedIssues)
            invalid.firstLines.append(lines.lineAt(i));
        ++invalid.count;
    }
    return invalid;
}
