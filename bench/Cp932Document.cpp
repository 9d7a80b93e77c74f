/*
 * Builds the 20 MB benchmark document and its bytes in the default DocumentFormat once, on the
 * first call, through function-local statics that later calls share. The file version writes those
 * bytes into a temporary folder that lives until the process ends.
 */
#include "Cp932Document.h"

#include "BenchDocument.h"
#include "document/DocumentCodec.h"

#include <QFile>
#include <QTemporaryDir>

const Cp932Document &cp932Document()
{
    static const Cp932Document document = [] {
        // The utf8 and bytes fields start empty and are filled next, because both derive from
        // text.
        Cp932Document d{benchDocument(kTwentyMegabytes), {}, {}};
        d.utf8 = d.text.toUtf8();
        d.bytes = encodeDocument(d.utf8, DocumentFormat{}).bytes;
        return d;
    }();
    return document;
}

const QString &cp932DocumentFile()
{
    // The folder is a static that lives to the end of the run, so the file stays readable for
    // every caller. QTemporaryDir removes the folder then.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("document.html"));
        QFile out(file);
        const QByteArray bytes =
            encodeDocument(benchDocument(kTwentyMegabytes).toUtf8(), DocumentFormat{}).bytes;
        // A failed open or a short write stops the run instead of leaving a partial file.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark file");
        return file;
    }();
    return path;
}
