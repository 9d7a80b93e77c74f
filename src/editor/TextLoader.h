#pragma once

#include "editor/PositionIndex.h"

#include <QByteArrayView>

#include <atomic>

class ScintillaLoader;
class TextBox;

// A document filled away from the window: the editor's loader takes text
// from any thread, and the text box then shows the finished document in
// place of its own (TextBox::adoptLoadedText). A big file is decoded and
// loaded this way piece by piece, the next piece decoding while one loads.
// Dropped without being adopted, the document is freed.
class TextLoader
{
public:
    ~TextLoader();
    TextLoader(const TextLoader &) = delete;
    TextLoader &operator=(const TextLoader &) = delete;

    // Appends UTF-8 text; from one thread at a time. False once the
    // editor could not take a piece (out of memory): the text is not whole.
    bool add(QByteArrayView utf8);
    bool isWhole() const { return whole_; }
    qsizetype loadedBytes() const { return loadedBytes_; }

private:
    friend class TextBox;
    explicit TextLoader(ScintillaLoader *loader) : loader_(loader) {}
    // The filled document, for the text box to show; the loader is done.
    void *takeDocument();

    ScintillaLoader *loader_;
    // Counted as the text comes in, so that the window need not.
    PositionIndex index_;
    std::atomic<bool> whole_ = true;
    std::atomic<qsizetype> loadedBytes_ = 0;
};
