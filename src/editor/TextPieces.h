#pragma once

#include "editor/TextBox.h"

#include <string_view>

// Hands `read` the document's UTF-8 bytes [start, end) in at most two pieces,
// one on each side of the editor's gap, so that reading moves no text.
template <typename Read> void readTextPieces(const TextBox &box, long start, long end, Read read)
{
    const long gap = std::clamp<long>(box.SendScintilla(TextBox::SCI_GETGAPPOSITION), start, end);
    for (const auto &[from, to] : {std::pair{start, gap}, std::pair{gap, end}}) {
        if (to <= from)
            continue;
        const auto *text = reinterpret_cast<const char *>(
            box.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, to - from));
        read(std::string_view(text, std::size_t(to - from)));
    }
}
