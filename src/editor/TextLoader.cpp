#include "editor/TextLoader.h"

#include <cstddef>

// The editor's loader interface, as its library exports it (the header that
// declares it is not installed): a document that no view shows yet, filled
// from any thread.
class ScintillaLoader
{
public:
    virtual int Release() = 0;
    // Answers 0, or a failure status (out of memory).
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;
    virtual void *ConvertToDocument() = 0;

protected:
    ~ScintillaLoader() = default;
};

TextLoader::~TextLoader()
{
    if (loader_)
        loader_->Release();
}

bool TextLoader::add(QByteArrayView utf8)
{
    return loader_->AddData(utf8.data(), utf8.size()) == 0;
}

void *TextLoader::takeDocument()
{
    void *document = loader_->ConvertToDocument();
    loader_ = nullptr;
    return document;
}
