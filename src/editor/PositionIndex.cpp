#include "editor/PositionIndex.h"

#include <algorithm>
#include <cstring>

namespace
{

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// UTF-16 code units in UTF-8 text: one for each character, two for one of
// four bytes. A character is counted at its first byte, so a piece cut
// inside characters still adds up with its neighbours. Sixteen bytes at a
// time, in byte counters emptied before they can overflow.
long countUnits(std::string_view text)
{
    using Bytes = unsigned char __attribute__((vector_size(16)));
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    long units = 0;
    std::size_t at = 0;
    while (size - at >= sizeof(Bytes)) {
        Bytes counts = {};
        const std::size_t blocks = std::min<std::size_t>((size - at) / sizeof(Bytes), 127);
        for (std::size_t block = 0; block < blocks; ++block, at += sizeof(Bytes)) {
            Bytes bytes;
            std::memcpy(&bytes, data + at, sizeof(Bytes));
            // A comparison gives 0xFF where it holds: subtracting adds one.
            counts -= reinterpret_cast<Bytes>((bytes & 0xC0) != 0x80);
            counts -= reinterpret_cast<Bytes>(bytes >= 0xF0);
        }
        for (std::size_t lane = 0; lane < sizeof(Bytes); ++lane)
            units += counts[lane];
    }
    for (; at < size; ++at)
        units += ((data[at] & 0xC0) != 0x80) + (data[at] >= 0xF0);
    return units;
}

// How many bytes of `text`, which starts at a character, make `units` code
// units: all of it when it has fewer, the start of a surrogate pair when
// `units` ends inside one.
std::size_t bytesForUnits(std::string_view text, long units)
{
    constexpr std::size_t kBlock = 64;
    std::size_t at = 0;
    // Whole blocks with fewer units than wanted are passed at once; the
    // rest is walked a character at a time.
    while (text.size() - at >= kBlock) {
        const long inBlock = countUnits(text.substr(at, kBlock));
        if (inBlock >= units)
            break;
        units -= inBlock;
        at += kBlock;
    }
    for (; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const long width = byte >= 0xF0 ? 2 : 1;
        if (units < width)
            return at;
        units -= width;
    }
    return text.size();
}

} // namespace

// ---- marks and the step ------------------------------------------------------

PositionIndex::Mark PositionIndex::mark(std::size_t i) const
{
    const Mark &stored = marks_[i];
    return i < stepFrom_ ? stored : Mark{stored.byte + step_.byte, stored.units + step_.units};
}

// Stores the marks below i at their true place and those from i on short
// by the step.
void PositionIndex::moveStepTo(std::size_t i)
{
    for (; stepFrom_ < i; ++stepFrom_) {
        marks_[stepFrom_].byte += step_.byte;
        marks_[stepFrom_].units += step_.units;
    }
    while (stepFrom_ > i) {
        --stepFrom_;
        marks_[stepFrom_].byte -= step_.byte;
        marks_[stepFrom_].units -= step_.units;
    }
    if (stepFrom_ == marks_.size())
        step_ = {0, 0};
}

void PositionIndex::shiftFrom(std::size_t i, long bytes, long units)
{
    moveStepTo(i);
    if (stepFrom_ < marks_.size()) {
        step_.byte += bytes;
        step_.units += units;
    }
}

void PositionIndex::insertMarks(std::size_t i, const std::vector<Mark> &marks)
{
    if (marks.empty())
        return;
    if (i <= stepFrom_) {
        stepFrom_ += marks.size();
        marks_.insert(marks_.begin() + long(i), marks.begin(), marks.end());
        return;
    }
    const auto at = marks_.insert(marks_.begin() + long(i), marks.begin(), marks.end());
    std::for_each(at, at + long(marks.size()), [this](Mark &mark) {
        mark.byte -= step_.byte;
        mark.units -= step_.units;
    });
}

void PositionIndex::eraseMarks(std::size_t from, std::size_t to)
{
    if (from >= to)
        return;
    if (stepFrom_ >= to)
        stepFrom_ -= to - from;
    else if (stepFrom_ > from)
        stepFrom_ = from;
    marks_.erase(marks_.begin() + long(from), marks_.begin() + long(to));
    if (stepFrom_ == marks_.size())
        step_ = {0, 0};
}

std::size_t PositionIndex::lastMarkAt(long Mark::*field, long value) const
{
    std::size_t low = 0;
    std::size_t high = marks_.size();
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        (mark(middle).*field <= value ? low : high) = middle;
    }
    return low;
}

long PositionIndex::gapEnd(std::size_t i) const
{
    return i + 1 < marks_.size() ? mark(i + 1).byte : bytes_;
}

// Marks in `text`, which starts at `start`: at the first character from
// byte `next` on, and then kSpacing bytes after each. Answers the units of
// the whole text.
long PositionIndex::markText(std::string_view text, Mark start, long next, std::vector<Mark> &marks)
{
    long units = 0;
    std::size_t done = 0;
    for (;;) {
        std::size_t at = std::size_t(std::max(next - start.byte, long(done)));
        if (at >= text.size())
            break;
        units += countUnits(text.substr(done, at - done));
        while (at < text.size() && isContinuation(text[at]))
            ++at;
        done = at;
        if (at >= text.size())
            break;
        marks.push_back({start.byte + long(at), start.units + units});
        next = start.byte + long(at) + kSpacing;
    }
    return units + countUnits(text.substr(done));
}

void PositionIndex::narrowGap(std::size_t i)
{
    const Mark from = mark(i);
    const long to = gapEnd(i);
    if (to - from.byte <= 2 * kSpacing)
        return;
    std::vector<Mark> added;
    markText(reader_(from.byte, to), from, from.byte + kSpacing, added);
    insertMarks(i + 1, added);
}

// ---- edits ---------------------------------------------------------------------

void PositionIndex::clear()
{
    marks_ = {{0, 0}};
    stepFrom_ = 1;
    step_ = {0, 0};
    bytes_ = 0;
    units_ = 0;
}

void PositionIndex::append(std::string_view utf8)
{
    std::vector<Mark> added;
    const long units =
        markText(utf8, {bytes_, units_}, mark(marks_.size() - 1).byte + kSpacing, added);
    insertMarks(marks_.size(), added);
    bytes_ += long(utf8.size());
    units_ += units;
}

void PositionIndex::inserted(long byte, long length)
{
    if (length <= 0)
        return;
    byte = std::clamp(byte, 0L, bytes_);
    // The marks up to the place are as they were; one at the place itself
    // stays, as the inserted text starts there.
    const std::size_t before = markAtByte(byte);
    const Mark from = mark(before);
    const long unitsBefore = from.units + countUnits(reader_(from.byte, byte));
    std::vector<Mark> added;
    const long units =
        markText(reader_(byte, byte + length), {byte, unitsBefore}, byte + kSpacing, added);
    shiftFrom(before + 1, length, units);
    insertMarks(before + 1, added);
    bytes_ += length;
    units_ += units;
}

void PositionIndex::removing(long byte, long length)
{
    byte = std::clamp(byte, 0L, bytes_);
    const long end = std::min(byte + std::max(length, 0L), bytes_);
    if (end <= byte)
        return;
    const std::size_t before = markAtByte(byte);
    const std::size_t last = markAtByte(end);
    const Mark from = mark(before);
    const Mark to = mark(last);
    // One read at a time: a read may reuse the buffer of the one before.
    const long unitsToEnd = to.units + countUnits(reader_(to.byte, end));
    const long units = unitsToEnd - from.units - countUnits(reader_(from.byte, byte));
    // The marks inside the removed bytes go, and so does one at its end,
    // which would fall on the same place as its start.
    eraseMarks(before + 1, last + 1);
    shiftFrom(before + 1, byte - end, -units);
    bytes_ -= end - byte;
    units_ -= units;
}

// ---- conversions ---------------------------------------------------------------

long PositionIndex::unitsBefore(long byte)
{
    byte = std::clamp(byte, 0L, bytes_);
    std::size_t i = markAtByte(byte);
    if (byte - mark(i).byte > 2 * kSpacing) {
        narrowGap(i);
        i = markAtByte(byte);
    }
    const Mark from = mark(i);
    return from.units + countUnits(reader_(from.byte, byte));
}

long PositionIndex::byteAt(long units)
{
    if (units <= 0)
        return 0;
    if (units >= units_)
        return bytes_;
    std::size_t i = markAtUnits(units);
    if (gapEnd(i) - mark(i).byte > 2 * kSpacing) {
        narrowGap(i);
        i = markAtUnits(units);
    }
    const Mark from = mark(i);
    return from.byte + long(bytesForUnits(reader_(from.byte, gapEnd(i)), units - from.units));
}
