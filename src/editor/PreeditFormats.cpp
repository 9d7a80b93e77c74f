/*
 * Draws an input method's unfinished text with Scintilla indicators. Indicators 24 to 31 are first
 * cleared over the preedit's bytes from `start`. Then each text format attribute's QString offsets
 * are turned into UTF-8 byte offsets. Each attribute is filled with up to three indicators:
 * background, foreground and underline. The helper sets an indicator's look again before every
 * fill.
 */
#include "editor/PreeditFormats.h"

#include <Qsci/qsciscintillabase.h>

#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace
{

// The editor's own handler marks every underlined segment alike with the
// indicators from 24 up; these are cleared and drawn again.
constexpr int kFirstInputIndicator = 24;
// Clearing covers all eight, so the three filled here (24 to 26) start empty for each event.
constexpr int kLastInputIndicator = 31;

// Example: red 0x12, green 0x34 and blue 0x56 give 0x563412.
long colourValue(const QColor &colour)
{
    // Scintilla reads colours as 0xBBGGRR.
    return long(colour.red()) | long(colour.green()) << 8 | long(colour.blue()) << 16;
}

void mark(QsciScintillaBase &editor, int indicator, int style, const QColor &colour, long from,
          long length)
{
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, indicator, style);
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, indicator, colourValue(colour));
    // Under puts the drawing beneath the text, and full alpha keeps the box and its outline
    // opaque.
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETUNDER, indicator, 1L);
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETALPHA, indicator, 255L);
    editor.SendScintilla(QsciScintillaBase::SCI_INDICSETOUTLINEALPHA, indicator, 255L);
    // A fill goes to the current indicator, so the indicator is chosen just before it.
    editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
    editor.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, from, length);
}

} // namespace

void drawPreeditFormats(QsciScintillaBase &editor, long start, const QInputMethodEvent &event)
{
    const QString preedit = event.preeditString();
    // The length is in UTF-8 bytes, the document's unit, not QString's UTF-16 units; three CJK
    // characters are 3 units but 9 bytes.
    const long length = long(preedit.toUtf8().size());
    for (int indicator = kFirstInputIndicator; indicator <= kLastInputIndicator; ++indicator) {
        editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, indicator);
        editor.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, length);
    }
    const QColor text = editor.palette().color(QPalette::Text);
    for (const QInputMethodEvent::Attribute &attribute : event.attributes()) {
        // Only text formats with a length are drawn; other attributes, such as the cursor, are
        // passed over.
        if (attribute.type != QInputMethodEvent::TextFormat || attribute.length <= 0)
            continue;
        const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
        // attribute.start and attribute.length count UTF-16 units of the preedit, so the text
        // before and inside the segment is encoded to get byte offsets.
        const long from = start + long(preedit.left(attribute.start).toUtf8().size());
        const long bytes = long(preedit.mid(attribute.start, attribute.length).toUtf8().size());
        // NoBrush means the format sets no colour of that kind, and nothing is drawn for it.
        if (format.background().style() != Qt::NoBrush)
            mark(editor, kPreeditBackground, QsciScintillaBase::INDIC_FULLBOX,
                 format.background().color(), from, bytes);
        if (format.foreground().style() != Qt::NoBrush)
            mark(editor, kPreeditForeground, QsciScintillaBase::INDIC_TEXTFORE,
                 format.foreground().color(), from, bytes);
        if (format.underlineStyle() != QTextCharFormat::NoUnderline) {
            // Without an underline colour of its own, the palette's text colour is used.
            const QColor colour =
                format.underlineColor().isValid() ? format.underlineColor() : text;
            // Every underline style other than dashed is drawn as a plain line.
            const int style = format.underlineStyle() == QTextCharFormat::DashUnderline
                                  ? QsciScintillaBase::INDIC_DASH
                                  : QsciScintillaBase::INDIC_PLAIN;
            mark(editor, kPreeditUnderline, style, colour, from, bytes);
        }
    }
}
