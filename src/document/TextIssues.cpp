#include "document/TextIssues.h"

qsizetype UnencodableRecorder::add(qsizetype position)
{
    const char16_t c = text_[position].unicode();
    const bool isPair = QChar::isHighSurrogate(c) && position + 1 < text_.size() &&
                        text_[position + 1].isLowSurrogate();
    if (chars_.first.size() < kReportedIssues) {
        const char32_t codePoint =
            isPair ? QChar::surrogateToUcs4(c, text_[position + 1].unicode()) : c;
        chars_.first.append({codePoint, lines_.lineAt(position)});
    }
    ++chars_.count;
    return isPair ? 2 : 1;
}

InvalidBytes findInvalidBytes(QByteArrayView utf8)
{
    // U+F700-U+F7FF in UTF-8: EF 9C 80 to EF 9F BF.
    InvalidBytes invalid;
    LineCounter lines(utf8);
    for (qsizetype i = utf8.indexOf('\xEF'); i >= 0 && i + 2 < utf8.size();
         i = utf8.indexOf('\xEF', i + 1)) {
        const uchar second = uchar(utf8[i + 1]);
        if (second < 0x9C || second > 0x9F)
            continue;
        if (invalid.firstLines.size() < kReportedIssues)
            invalid.firstLines.append(lines.lineAt(i));
        ++invalid.count;
    }
    return invalid;
}
