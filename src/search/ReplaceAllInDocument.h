#pragma once

#include <QString>

class TextBox;

// Replace All straight in the text box, as one undo step: every exact
// occurrence of `search` replaced as SearchEngine::replaceAll() would, the
// caret left after the last replacement with nothing selected (at 0 when
// there was none). Returns the number of replacements.
qsizetype replaceAllInDocument(TextBox &document, const QString &search,
                               const QString &replacement);
