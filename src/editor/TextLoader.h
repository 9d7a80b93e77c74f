#pragma once

#include "editor/PositionIndex.h"

#include <QByteArrayView>

class ScintillaLoader;
class TextBox;

// A document filled away from the window: the editor's loader takes text
// from any thread, and the text box then shows the finished document in
// place of its own (TextBox::adoptLoadedText). A file is decoded and loaded
// this way piece by piece, the next piece decoding while one loads.
// Dropped without being adopted, the document is freed.
class TextLoader
{
public:
    ~TextLoader();
    TextLoader(const TextLoader &) = delete;
    TextLoader &operator=(const TextLoader &) = delete;

    // Appends UTF-8 text; from one thread at a time. False when the editor
    // could not take it (out of memory): the text is not whole.
    bool add(QByteArrayView utf8);
    // The position index of all the text added, counted as it came
    // (PositionIndex::append), so that the window need not count it.
    void setIndex(PositionIndex &&index) { index_ = std::move(index); }
    // The document is kept without styles (TextBox::kLargeFileBytes).
    bool isLargeFileMode() const { return largeFileMode_; }

private:
    friend class TextBox;
    TextLoader(ScintillaLoader *loader, bool largeFileMode)
        : loader_(loader), largeFileMode_(largeFileMode)
    {
    }
    // The filled document, for the text box to show; the loader is done.
    void *takeDocument();

    ScintillaLoader *loader_;
    const bool largeFileMode_;
    PositionIndex index_;
};
