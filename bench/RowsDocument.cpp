/*
 * Builds the "rows" text from one row template, whose link number cycles through 0 to 99, wrapped
 * in fixed head and tail lines. It writes the text, encoded with the default DocumentFormat, to
 * temporary files cached per size for the run.
 */
#include "RowsDocument.h"

#include "document/DocumentCodec.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace
{

const QString kHead = QStringLiteral("<html>\r\n<body>\r\n");
const QString kTail = QStringLiteral("</body>\r\n</html>\r\n");

QString rows(qsizetype characters)
{
    QString text;
    text.reserve(characters + 256);
    // The loop tests the UTF-16 length, so the last row may pass the target. The extra 256 units
    // reserved leave room for it.
    for (int row = 0; text.size() < characters; ++row) {
        text += QStringLiteral("<div class=\"row\"><p>日本語のテキストとカタカナ、ｶﾀｶﾅ abc 123 "
                               "<a href=\"#n%1\">リンク</a></p></div>\r\n")
                    .arg(row % 100);
    }
    return text;
}

QByteArray cp932(const QString &text)
{
    return encodeDocument(text.toUtf8(), DocumentFormat{}).bytes;
}

} // namespace

QString rowsDocument(qsizetype characters)
{
    // The head and tail sizes are taken from the target so that the whole document comes to about
    // `characters` units.
    return kHead + rows(characters - kHead.size() - kTail.size()) + kTail;
}

QString rowsFile(qsizetype characters)
{
    static QTemporaryDir dir;
    static QHash<qsizetype, QString> written;
    // A size written earlier in this run is returned without writing again.
    if (const auto it = written.constFind(characters); it != written.cend())
        return *it;
    const QString path = dir.filePath(QStringLiteral("rows-%1.html").arg(characters));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        qFatal("cannot write the benchmark file");
    const qsizetype body = characters - kHead.size() - kTail.size();
    // One block of at most 15 million characters is encoded and written repeatedly. For
    // 150,000,000 characters the body is 149,999,966 (the head is 16 and the tail 18), and the
    // loop writes the block 10 times.
    const qsizetype block = std::min(body, kFifteenMillionCharacters);
    const QByteArray blockBytes = cp932(rows(block));
    out.write(cp932(kHead));
    for (qsizetype done = 0; done < body; done += block)
        out.write(blockBytes);
    out.write(cp932(kTail));
    // Write errors are checked once here, after all the writes, through the file's error state.
    if (out.error() != QFileDevice::NoError)
        qFatal("cannot write the benchmark file");
    written.insert(characters, path);
    return path;
}
