#include "document/TextIssues.h"

#include "document/ByteEscape.h"

qsizetype LineCounter::lineAt(qsizetype position)
{
    for (; scanned_ < position; ++scanned_) {
        const char16_t c = text_[scanned_].unicode();
        if (c == u'\r' || (c == u'\n' && (scanned_ == 0 || text_[scanned_ - 1] != u'\r')))
            ++line_;
    }
    return line_;
}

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

InvalidBytes findInvalidBytes(QStringView text)
{
    InvalidBytes invalid;
    LineCounter lines(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!ByteEscape::isEscape(text[i].unicode()))
            continue;
        if (invalid.firstLines.size() < kReportedIssues)
            invalid.firstLines.append(lines.lineAt(i));
        ++invalid.count;
    }
    return invalid;
}
