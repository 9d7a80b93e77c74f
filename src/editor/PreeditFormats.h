#pragma once

class QInputMethodEvent;
class QsciScintillaBase;

// Draws the text formats of an input method's unfinished text the way Qt's
// own text boxes do: underlined segments underlined, and the segment being
// converted in the input method's highlight colours, so that moving between
// segments shows which one is current. `start` is the byte where the
// unfinished text begins; it must already be in the document.
void drawPreeditFormats(QsciScintillaBase &editor, long start, const QInputMethodEvent &event);

// The indicators used for it, for tests.
inline constexpr int kPreeditUnderline = 24;
inline constexpr int kPreeditBackground = 25;
inline constexpr int kPreeditForeground = 26;
