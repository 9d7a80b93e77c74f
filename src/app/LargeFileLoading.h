#pragma once

#include "document/DocumentCodec.h"

class TextLoader;

// Decodes a file's bytes into the loader, each piece loading while the next
// one decodes. The document's text stays empty, as it is in the loader;
// throws std::bad_alloc when the memory runs out.
DecodedDocument decodeIntoLoader(QByteArrayView bytes, TextLoader &loader);
