#include "app/FileLoading.h"

#include "editor/PositionIndex.h"
#include "editor/TextLoader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <optional>

namespace
{

// Decoded pieces on their way to the loader. The decoding runs a few pieces
// ahead at most, so that a big file's text is not held twice.
class PieceQueue
{
public:
    void push(QByteArray piece)
    {
        std::unique_lock lock(mutex_);
        taken_.wait(lock, [this] { return pieces_.size() < kAhead; });
        pieces_.push_back(std::move(piece));
        added_.notify_one();
    }
    // No more pieces come.
    void close()
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        added_.notify_one();
    }
    // The next piece; nothing once the queue is closed and empty.
    std::optional<QByteArray> pop()
    {
        std::unique_lock lock(mutex_);
        added_.wait(lock, [this] { return !pieces_.empty() || closed_; });
        if (pieces_.empty())
            return std::nullopt;
        QByteArray piece = std::move(pieces_.front());
        pieces_.pop_front();
        taken_.notify_one();
        return piece;
    }

private:
    static constexpr std::size_t kAhead = 4;
    std::mutex mutex_;
    std::condition_variable added_;
    std::condition_variable taken_;
    std::deque<QByteArray> pieces_;
    bool closed_ = false;
};

} // namespace

DecodedDocument decodeIntoLoader(QByteArrayView bytes, const LoaderMaking &loaderMaking)
{
    PieceQueue queue;
    // The loader once the whole text is in it, or nothing. A loader that
    // fails still takes every piece, so that the decoding never waits.
    std::future<std::shared_ptr<TextLoader>> loading = std::async(std::launch::async, [&] {
        std::shared_ptr<TextLoader> loader = loaderMaking.get();
        while (std::optional<QByteArray> piece = queue.pop()) {
            if (loader && !loader->add(*piece))
                loader.reset();
        }
        return loader;
    });
    // The position index is counted here, while the editor takes the text.
    PositionIndex index;
    DecodedDocument document;
    try {
        document = decodeDocumentInPieces(bytes, [&](QByteArray piece) {
            index.append(std::string_view(piece.constData(), piece.size()));
            queue.push(std::move(piece));
        });
    } catch (...) {
        queue.close();
        loading.wait();
        throw;
    }
    queue.close();
    const std::shared_ptr<TextLoader> loader = loading.get();
    if (!loader)
        throw std::bad_alloc();
    loader->setIndex(std::move(index));
    return document;
}
