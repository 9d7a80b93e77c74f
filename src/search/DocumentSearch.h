#pragma once

#include "search/SearchEngine.h"

class TextBox;

// SearchEngine::find on the text box's own text: the start of the first
// occurrence of `pattern` at or after `from`, or -1, in the text box's
// positions. It reads the stored UTF-8 directly, so that a click neither
// decodes nor copies a big document.
qsizetype findInDocument(const TextBox &document, const QString &pattern, qsizetype from,
                         SearchEngine::Comparison comparison = SearchEngine::Comparison::Exact);
