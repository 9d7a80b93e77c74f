#include "check/TidyPlaces.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <numeric>

namespace
{

bool startsCharacter(char byte)
{
    return (byte & 0xC0) != 0x80;
}

// Tidy drops control characters but tab, CR and LF, and counts no column.
bool countedByTidy(char byte)
{
    return static_cast<unsigned char>(byte) >= 0x20 || byte == '\t';
}

// Walks the lines (each ends at CR or LF) in order, and the columns of a line
// from the last one asked for. `text` is the editor's; `tidyText` the same
// bytes as handed to tidy, where some may be blanked to spaces.
class PlaceCursor
{
public:
    PlaceCursor(QByteArrayView text, QByteArrayView tidyText) : text_(text), tidy_(tidyText)
    {
        end_ = lineEnd(0);
    }

    // Moves to the line; false when the text has fewer lines.
    bool seekLine(int line)
    {
        while (line_ < line)
            if (!nextLine())
                return false;
        return true;
    }

    // The editor's column of tidy's column in the current line; columns
    // are asked for in order along a line.
    int editorColumn(int tidyColumn)
    {
        // Up to the tidyColumn-th character tidy counts; the ones it drops
        // before that are passed too.
        while (at_ < end_) {
            const char byte = tidy_[at_];
            const bool counted = startsCharacter(byte) && countedByTidy(byte);
            if (counted && tidyColumn_ >= tidyColumn)
                break;
            tidyColumn_ += counted;
            pass();
        }
        return characters_;
    }

    // The place of a byte offset, asked for in order.
    TextPlace placeOf(qsizetype offset)
    {
        while (end_ < offset && nextLine()) {
        }
        while (at_ < std::min(offset, end_))
            pass();
        return {line_, characters_};
    }

    int line() const { return line_; }
    qsizetype offset() const { return at_; }

private:
    bool nextLine()
    {
        if (end_ >= text_.size())
            return false;
        const bool crlf = text_[end_] == '\r' && end_ + 1 < text_.size() && text_[end_ + 1] == '\n';
        at_ = end_ + (crlf ? 2 : 1);
        end_ = lineEnd(at_);
        tidyColumn_ = characters_ = 1;
        ++line_;
        return true;
    }
    // Steps over one byte; a column is a character of the editor's text.
    void pass()
    {
        ++at_;
        characters_ += at_ >= end_ || startsCharacter(text_[at_]);
    }
    qsizetype lineEnd(qsizetype from) const
    {
        const char *start = text_.data() + from;
        const qsizetype left = text_.size() - from;
        const char *lf = static_cast<const char *>(std::memchr(start, '\n', size_t(left)));
        const qsizetype upTo = lf ? lf - start : left;
        const char *cr = static_cast<const char *>(std::memchr(start, '\r', size_t(upTo)));
        return from + (cr ? cr - start : upTo);
    }
    QByteArrayView text_;
    QByteArrayView tidy_;
    int line_ = 1;
    qsizetype end_ = 0;
    qsizetype at_ = 0;
    int tidyColumn_ = 1;
    int characters_ = 1;
};

} // namespace

void endLinesForTidy(QByteArray &utf8)
{
    char *const end = utf8.data() + utf8.size();
    for (char *cr = utf8.data(); (cr = static_cast<char *>(std::memchr(cr, '\r', end - cr))); ++cr)
        if (cr + 1 == end || cr[1] != '\n')
            *cr = '\n';
}

std::vector<TextPlace> editorPlaces(QByteArrayView utf8, QByteArrayView tidyText,
                                    const std::vector<TextPlace> &tidyPlaces,
                                    std::vector<qsizetype> *offsets)
{
    std::vector<size_t> order(tidyPlaces.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&tidyPlaces](size_t a, size_t b) {
        const TextPlace &x = tidyPlaces[a], &y = tidyPlaces[b];
        return x.line != y.line ? x.line < y.line : x.column < y.column;
    });

    std::vector<TextPlace> places(tidyPlaces.size());
    if (offsets)
        offsets->assign(tidyPlaces.size(), -1);
    PlaceCursor cursor(utf8, tidyText);
    for (const size_t index : order) {
        const TextPlace &place = tidyPlaces[index];
        if (place.line <= 0)
            continue; // no place in the text
        // Past the last line: the end of the text.
        const bool inText = cursor.seekLine(place.line);
        places[index] = {cursor.line(), cursor.editorColumn(inText ? place.column : INT_MAX)};
        if (offsets)
            (*offsets)[index] = cursor.offset();
    }
    return places;
}

std::vector<TextPlace> placesOf(QByteArrayView utf8, const std::vector<qsizetype> &offsets)
{
    std::vector<TextPlace> places;
    places.reserve(offsets.size());
    PlaceCursor cursor(utf8, utf8);
    for (const qsizetype offset : offsets)
        places.push_back(cursor.placeOf(offset));
    return places;
}
