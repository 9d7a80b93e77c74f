/*
 * Makes the editor show the byte escapes of one escape block as hexadecimal boxes. It walks every
 * candidate block, so any block other than the document's own is cleared back to plain characters.
 */
#include "document/ByteEscapeDisplay.h"

#include "document/ByteEscape.h"
#include "editor/TextBox.h"

void showByteEscapes(TextBox &textBox, char16_t escapeBase)
{
    for (int block = 0; block < ByteEscape::kBaseCount; ++block) {
        const char16_t base = ByteEscape::baseOfBlock(block);
        for (int b = 0; b < 256; ++b) {
            const QByteArray escape = QString(QChar(ByteEscape::fromByte(uchar(b), base))).toUtf8();
            // With base 0, no block matches, so every block is cleared. A byte of 10 in the active
            // block shows as "x0A".
            if (base == escapeBase) {
                const QByteArray hex =
                    'x' + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
                textBox.SendScintilla(QsciScintillaBase::SCI_SETREPRESENTATION, escape.constData(),
                                      hex.constData());
            } else {
                textBox.SendScintilla(QsciScintillaBase::SCI_CLEARREPRESENTATION,
                                      escape.constData(), static_cast<const char *>(nullptr));
            }
        }
    }
}
