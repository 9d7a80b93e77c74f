#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Converts between byte positions in a UTF-8 text and positions counted in
// UTF-16 code units, for a text of hundreds of megabytes that changes by
// edits anywhere. It keeps a mark about every kSpacing bytes, at the start
// of a character, with the code units before it; a conversion counts from
// the nearest mark, so it costs the same on one long line as on many
// short ones. The text is read through a Reader; the index is told of an
// insertion once it is made and of a removal before it is.
class PositionIndex
{
public:
    static constexpr long kSpacing = 8192;

    // The bytes [from, to) of the text, in one piece.
    using Reader = std::function<std::string_view(long from, long to)>;

    explicit PositionIndex(Reader reader = {}) : reader_(std::move(reader)) {}
    void setReader(Reader reader) { reader_ = std::move(reader); }

    // An empty text.
    void clear();
    // Text added at the end, without reading any: how a loading text is
    // indexed as it comes in.
    void append(std::string_view utf8);
    // After `length` bytes were inserted at `byte`, reading them.
    void inserted(long byte, long length);
    // Before the bytes [byte, byte + length) are removed.
    void removing(long byte, long length);

    long bytes() const { return bytes_; }
    long units() const { return units_; }
    // The code units before `byte`; a byte inside a character counts that
    // character. Clamped to the text.
    long unitsBefore(long byte);
    // The byte where `units` code units end: past the end, the end; inside
    // a surrogate pair, the start of the pair.
    long byteAt(long units);

private:
    struct Mark {
        long byte;
        long units;
    };
    // Marks from index stepFrom_ on are stored short of their true place
    // by step_, which an edit moves in O(marks between it and the last
    // edit): consecutive edits near each other, as in typing or replacing
    // all from the start, never shift the whole index.
    Mark mark(std::size_t i) const;
    void moveStepTo(std::size_t i);
    void shiftFrom(std::size_t i, long bytes, long units);
    void insertMarks(std::size_t i, const std::vector<Mark> &marks);
    void eraseMarks(std::size_t from, std::size_t to);
    // The last mark at or before the place, by its byte or by its units.
    std::size_t lastMarkAt(long Mark::*field, long value) const;
    std::size_t markAtByte(long byte) const { return lastMarkAt(&Mark::byte, byte); }
    std::size_t markAtUnits(long units) const { return lastMarkAt(&Mark::units, units); }
    long gapEnd(std::size_t i) const;
    static long markText(std::string_view text, Mark start, long next, std::vector<Mark> &marks);
    // Splits a wide gap after mark i, left by small insertions, into gaps
    // of kSpacing.
    void narrowGap(std::size_t i);

    Reader reader_;
    std::vector<Mark> marks_{{0, 0}};
    std::size_t stepFrom_ = 1;
    Mark step_{0, 0};
    long bytes_ = 0;
    long units_ = 0;
};
