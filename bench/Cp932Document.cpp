#include "Cp932Document.h"

#include "BenchDocument.h"
#include "document/DocumentCodec.h"

const Cp932Document &cp932Document()
{
    static const Cp932Document document = [] {
        Cp932Document d{benchDocument(kTwentyMegabytes), {}, {}};
        d.utf8 = d.text.toUtf8();
        d.bytes = encodeDocument(d.utf8, DocumentFormat{}).bytes;
        return d;
    }();
    return document;
}
