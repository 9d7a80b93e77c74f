#pragma once

#include "editor/TagPair.h"

class TextBox;

// The one road by which generated text reaches the document: replaces the
// selection (or inserts at the caret), moves the caret back by the pair's
// back-offset and gives the text box the focus. Templates are written with
// CR LF; in a document with LF or CR line ends their breaks are written in
// the document's style and the caret lands on the same spot of the text.
void InsertTag(TextBox &Text1, const TagPair &pair);
void InsertTag(TextBox &Text1, const QString &withSelection, const QString &withoutSelection,
               int backOffset);
