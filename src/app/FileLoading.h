#pragma once

#include "document/DocumentCodec.h"

#include <future>
#include <memory>

class TextLoader;

// A loader the window is still making; nothing if it could not.
using LoaderMaking = std::shared_future<std::shared_ptr<TextLoader>>;

// Decodes a file's bytes into the loader piece by piece: each piece loads on
// another thread while the next ones decode, and the decoding starts before
// the loader is made. The document's text stays empty, as it is in the
// loader; throws std::bad_alloc when the memory runs out.
DecodedDocument decodeIntoLoader(QByteArrayView bytes, const LoaderMaking &loader);
