#pragma once

class TextBox;

// Gives the document text box an accessibility interface of our own. The
// editor's stock one counts characters from the start of the document on
// every edit and caret move, which makes typing in a big document slow
// whenever an assistive technology is listening; ours answers through the
// text box's line index.
void installTextBoxAccessibility();

// Tells a listening assistive technology where the caret now is.
void notifyCaretMoved(TextBox &box);
