#pragma once

#include <QByteArray>
#include <QList>

// Byte escapes in a text (UTF-8), for joining two texts whose escapes may
// sit in different blocks (see ByteEscape.h).
namespace ByteEscapeText
{

// Bit i is set when the text holds a character of candidate block i; the
// block of exceptBase (the text's own escapes) does not count.
unsigned usedBlocks(QByteArrayView utf8, char16_t exceptBase);

// The text with each escape of block from moved to block to.
QByteArray rebased(QByteArrayView utf8, char16_t from, char16_t to);

// Where each escape of base starts.
QList<qsizetype> positions(QByteArrayView utf8, char16_t base);

// The first block free in used, or 0 when there is none.
char16_t freeBase(unsigned used);

} // namespace ByteEscapeText
