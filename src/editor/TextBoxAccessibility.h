#pragma once

// Gives the document text box an accessibility interface of our own. The
// editor's stock one counts characters from the start of the document on
// every edit and caret move, which makes typing in a big document slow
// whenever an assistive technology is listening.
void installTextBoxAccessibility();
