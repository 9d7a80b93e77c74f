/*
 * Feeds decoded pieces to the loader on a worker thread, overlapping each load with the next
 * decode.
 */
#include "app/LargeFileLoading.h"

#include "editor/TextLoader.h"

#include <future>
#include <new>

DecodedDocument decodeIntoLoader(QByteArrayView bytes, TextLoader &loader)
{
    std::future<void> loading;
    DecodedDocument document = decodeDocumentInPieces(bytes, [&](QByteArray piece) {
        // get waits for the previous piece to finish loading before the next one starts. This
        // keeps the pieces in order, and it rethrows any exception thrown while loading.
        if (loading.valid())
            loading.get();
        loading = std::async(std::launch::async,
                             [&loader, piece = std::move(piece)] { loader.add(piece); });
    });
    if (loading.valid())
        loading.get();
    // A loader that did not take in the whole text is reported as out of memory.
    if (!loader.isWhole())
        throw std::bad_alloc();
    return document;
}
