/*
 * Writes sites of many HTML-like pages under the system temporary folder, and reuses a finished
 * site whose folder already exists. Even-numbered pages are CP932 and odd-numbered pages UTF-8,
 * each with a matching meta charset around a body that a callback gives per page index. Every
 * hundred pages share a subfolder. grepSite and replaceSite choose the page count, the body and
 * the folder name.
 */
#include "GrepSite.h"

#include "BenchDocument.h"
#include "document/DocumentCodec.h"

#include <QDir>
#include <QFile>

namespace
{

// Pages are written into a folder of their own and the folder renamed into
// place when all are there, so that an interrupted run leaves no half site.
QString siteOnce(const QString &name, int pages, const std::function<QString(int)> &page)
{
    const QString path = QDir::temp().filePath(QStringLiteral("kelvara-bench/") + name);
    // An existing folder is taken as finished, so the name must change whenever the pages change,
    // or old pages are served.
    if (QFileInfo(path).isDir())
        return path;
    const QString building = path + QStringLiteral(".building");
    // Clears what an interrupted earlier run left behind before building again.
    QDir(building).removeRecursively();
    for (int i = 0; i < pages; ++i) {
        // Page index over 100, in two digits: page 1234 goes into part12, and 5,000 pages fill
        // part00 to part49.
        const QString folder =
            building + QStringLiteral("/part%1").arg(i / 100, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        DocumentFormat format;
        format.encoding = i % 2 ? TextEncoding::Utf8 : TextEncoding::Cp932;
        const QString charset = i % 2 ? QStringLiteral("utf-8") : QStringLiteral("Shift_JIS");
        const QString text = QStringLiteral("<html>\r\n<head><meta charset=\"%1\"><title>ページ "
                                            "%2</title></head>\r\n<body>\r\n")
                                 .arg(charset)
                                 .arg(i) +
                             page(i) + QStringLiteral("</body>\r\n</html>\r\n");
        // The page index in four digits, e.g. page0007.html.
        QFile file(folder + QStringLiteral("/page%1.html").arg(i, 4, 10, QLatin1Char('0')));
        const QByteArray bytes = encodeDocument(text.toUtf8(), format).bytes;
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark site");
    }
    if (!QDir().rename(building, path))
        qFatal("cannot put the benchmark site in place");
    return path;
}

} // namespace

QString grepSite()
{
    // Sized a little under 40 KiB so that, with the head and tail lines added, each page comes to
    // about 40 KiB.
    static const QString body = benchDocument(40 * 1024 - 200);
    // Half of the pages with the text are in each encoding.
    return siteOnce(QStringLiteral("grep-site-v2"), 5000, [](int i) {
        // In every block of 20 pages, page 0 is even (CP932) and page 11 is odd (UTF-8). So 500 of
        // the 5,000 pages hold the term, 250 in each encoding.
        return i % 20 == 0 || i % 20 == 11
                   ? body + QStringLiteral("<p>%1へどうぞ</p>\r\n").arg(kGrepSiteTerm)
                   : body;
    });
}

QString replaceSite()
{
    static const QString part = benchDocument(2 * 1024 - 40);
    return siteOnce(QStringLiteral("replace-site-v1"), 1000, [](int) {
        QString text;
        // Ten parts of about 2 KiB, each followed by the term, give about 20 KiB and ten matches
        // per page.
        for (int n = 0; n < 10; ++n)
            text += part + QStringLiteral("<p>%1</p>\r\n").arg(kReplaceSiteTerm);
        return text;
    });
}
