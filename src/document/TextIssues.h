#pragma once

#include <QList>
#include <QStringView>

// What reading or writing a document could not do cleanly, with the lines
// where it happened so that a message can point the user there.

inline constexpr qsizetype kReportedIssues = 5;

// Bytes of a file kept as byte escapes: those not valid in its encoding (and
// the bytes of characters that look like escapes, in a file that has such).
struct InvalidBytes {
    qsizetype count = 0;
    QList<qsizetype> firstLines; // 1-based, one per byte, at most kReportedIssues

    bool isEmpty() const { return count == 0; }
};

struct UnencodableChar {
    char32_t codePoint;
    qsizetype line; // 1-based

    bool operator==(const UnencodableChar &) const = default;
};

// Characters that the chosen encoding cannot hold.
struct UnencodableChars {
    qsizetype count = 0;
    QList<UnencodableChar> first; // at most kReportedIssues

    bool isEmpty() const { return count == 0; }
};

// Gives the 1-based line of positions in a text (UTF-16 or UTF-8), for
// positions that never decrease, scanning the text once. CR LF, LF and CR
// each end a line.
template <typename View> class LineCounter
{
public:
    explicit LineCounter(View text) : text_(text) {}

    qsizetype lineAt(qsizetype position)
    {
        for (; scanned_ < position; ++scanned_) {
            const auto c = text_[scanned_];
            if (c == '\r' || (c == '\n' && (scanned_ == 0 || text_[scanned_ - 1] != '\r')))
                ++line_;
        }
        return line_;
    }

private:
    View text_;
    qsizetype scanned_ = 0;
    qsizetype line_ = 1;
};

// Collects the characters an encoder had to leave out.
class UnencodableRecorder
{
public:
    explicit UnencodableRecorder(QStringView text) : text_(text), lines_(text) {}
    // Records the character at position (a surrogate pair or a lone code
    // unit) and gives the number of code units it takes.
    qsizetype add(qsizetype position);
    const UnencodableChars &result() const { return chars_; }
    // Where every recorded character starts, in order.
    const QList<qsizetype> &positions() const { return positions_; }

private:
    QStringView text_;
    LineCounter<QStringView> lines_;
    UnencodableChars chars_;
    QList<qsizetype> positions_;
};

// Counts the byte escapes of escapeBase in a decoded text (UTF-8) and finds
// the lines of the first.
InvalidBytes findInvalidBytes(QByteArrayView utf8, char16_t escapeBase);
