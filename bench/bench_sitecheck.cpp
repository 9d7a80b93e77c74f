// The site check of a generated site of 5,000 pages (200 MB, CP932 and
// UTF-8, 50 folders, pictures, a style sheet, anchors and external links)
// started from the shown main window as a user starts it, with the longest
// stretch the window thread was busy; beside it, linkchecker checking the
// same site from its front page, external links off.
#include "app/Form1.h"
#include "app/SiteCommands.h"
#include "document/DocumentCodec.h"
#include "platform/SettingsStore.h"
#include "platform/scripted/ScriptedServices.h"
#include "site/SiteCheckModel.h"
#include "site/SiteCheckPanel.h"
#include "site/SiteCheckRun.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <benchmark/benchmark.h>

namespace
{

// 50 folders of 100 pages give 5,000 pages, and page n shows picture n % 100, so each picture is
// linked from 50 pages.
constexpr int kFolders = 50;
constexpr int kPagesPerFolder = 100;
constexpr int kPictures = 100;
// Pages of this many UTF-16 bytes come to about 40 KB on disk, 200 MB in all.
constexpr qsizetype kPageBytes = 50'000;

// The folder is n / 100, zero-padded to two digits, and the page is n % 100: page 1234 is
// "f12/p34.html".
QString pageName(int n)
{
    return QStringLiteral("f%1/p%2.html")
        .arg(n / kPagesPerFolder, 2, 10, QChar(u'0'))
        .arg(n % kPagesPerFolder);
}

// One page: links to its neighbours (one with an anchor), to the front
// page, pictures, the style sheet, an external link, then Japanese text
// up to the size.
QByteArray pageText(int n, bool utf8)
{
    // Links wrap around the site: the next page after 4999 is 0, and adding pages before
    // subtracting 1 gives page 0 the previous page 4999 rather than a negative index.
    const int pages = kFolders * kPagesPerFolder;
    QString head =
        QStringLiteral(
            "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head>\r\n<meta charset=\"%1\">\r\n"
            "<title>ページ %2</title>\r\n<link rel=\"stylesheet\" href=\"../style.css\">\r\n"
            "</head>\r\n<body>\r\n<h1 id=\"top\">ページ %2</h1>\r\n"
            "<p><a href=\"../index.html\">トップ</a> | <a href=\"../%3#s2\">次へ</a> | "
            "<a href=\"../%4\">前へ</a> | <a href=\"https://example.com/%2\">外部</a></p>\r\n"
            "<p><img src=\"../img/pic%5.png\" alt=\"写真\" width=\"40\" height=\"30\"></p>\r\n")
            .arg(utf8 ? u"UTF-8"_qs : u"Shift_JIS"_qs)
            .arg(n)
            .arg(pageName((n + 1) % pages))
            .arg(pageName((n + pages - 1) % pages))
            .arg(n % kPictures);
    QString body;
    int section = 0;
    // Sizes are counted as UTF-16 code units times two. A whole section is added while the total
    // is under 50,000, so a page can pass the size by up to one section before the closing tags.
    while (head.size() * 2 + body.size() * 2 < kPageBytes) {
        body += QStringLiteral("<h2 id=\"s%1\">第%1節</h2>\r\n<p>日本語の文章がここに続きます。"
                               "HTML を手で書く人のためのエディタで、<b>太字</b>や"
                               "<a href=\"#top\">先頭へ</a>のリンクもあります。"
                               "吾輩は猫である。名前はまだ無い。</p>\r\n")
                    .arg(++section);
    }
    const QString text = head + body + QStringLiteral("</body>\r\n</html>\r\n");
    // UTF-8 pages are written as they are; the rest go through encodeDocument with a default
    // DocumentFormat.
    return utf8 ? text.toUtf8() : encodeDocument(text.toUtf8(), DocumentFormat{}).bytes;
}

// The result is true only when the file opens and every byte is written; the site builder ignores
// it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Made once and kept in the temporary folder.
QString benchSite()
{
    // The folder name includes the page size, so changing kPageBytes builds a new site instead of
    // reusing one made at another size.
    const QString root =
        QDir::tempPath() + QStringLiteral("/kelvara-bench-site-5000-%1").arg(kPageBytes);
    // The marker file is written last, so a build that stopped partway has none; the partial
    // folder is then removed and the whole site rebuilt.
    if (QFile::exists(root + QStringLiteral("/complete")))
        return root;
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/img"));
    for (int folder = 0; folder < kFolders; ++folder)
        QDir().mkpath(root + QStringLiteral("/f%1").arg(folder, 2, 10, QChar(u'0')));
    // A one-pixel PNG.
    const QByteArray png =
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
                               "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
    for (int n = 0; n < kPictures; ++n)
        writeFile(root + QStringLiteral("/img/pic%1.png").arg(n), png);
    writeFile(root + QStringLiteral("/style.css"),
              "body { background: url(img/pic0.png) }\r\nh1 { color: navy }\r\n");
    QByteArray index = "<html><head><title>top</title></head><body>\r\n";
    // The front page links only the first page of each folder (0, 100, …, 4900), 50 links in all.
    // Every other page is reached through the next and previous links.
    for (int n = 0; n < kFolders * kPagesPerFolder; n += kPagesPerFolder)
        index += "<a href=\"" + pageName(n).toUtf8() + "\">" + QByteArray::number(n) + "</a>\r\n";
    writeFile(root + QStringLiteral("/index.html"), index + "</body></html>\r\n");
    for (int n = 0; n < kFolders * kPagesPerFolder; ++n)
        writeFile(root + u'/' + pageName(n), pageText(n, n % 5 == 0));
    writeFile(root + QStringLiteral("/complete"), "");
    return root;
}

// Only the pages are summed; the pictures, the style sheet and the front page are left out of
// site_MB.
qint64 siteBytes(const QString &root)
{
    qint64 total = 0;
    for (int n = 0; n < kFolders * kPagesPerFolder; ++n)
        total += QFileInfo(root + u'/' + pageName(n)).size();
    return total;
}

void BM_SiteCheckShown(benchmark::State &state)
{
    const QString root = benchSite();
    ScriptedServices platform;
    platform.settings->SaveSetting(settingsAppName(), u"Site"_qs, u"Folder"_qs, root);
    Form1 form(platform.services());
    form.show();
    QApplication::processEvents();
    auto &site = *form.findChild<SiteCommands *>();
    QAction *check = form.action(QStringLiteral("mniSiteCheck"));
    double longestBusy = 0;
    // Each pass of the event loop is timed on its own while the run is still going, and the
    // longest pass is kept. The short sleep between passes keeps the polling loop from spinning.
    auto runOnce = [&] {
        check->trigger();
        QElapsedTimer busy;
        while (site.run()->isRunning()) {
            busy.start();
            QApplication::processEvents(QEventLoop::AllEvents);
            longestBusy = std::max(longestBusy, busy.nsecsElapsed() / 1e6);
            QThread::usleep(200);
        }
    };
    runOnce(); // the cache warm
    // Reset so the reported busy time comes only from the timed runs.
    longestBusy = 0;
    for (auto _ : state)
        runOnce();
    state.counters["pages"] = kFolders * kPagesPerFolder;
    state.counters["site_MB"] = double(siteBytes(root)) / 1e6;
    // The rows in the results panel's model after the last run.
    state.counters["rows"] = site.checkPanel()->model().rowCount();
    state.counters["window_busy_max_ms"] = longestBusy;
}

void BM_LinkcheckerSameSite(benchmark::State &state)
{
    const QString root = benchSite();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("linkchecker"));
    if (program.isEmpty()) {
        state.SkipWithError("linkchecker is not installed");
        return;
    }
    int exitCode = 0;
    for (auto _ : state) {
        QProcess linkchecker;
        linkchecker.setProcessChannelMode(QProcess::MergedChannels);
        linkchecker.start(program,
                          {QStringLiteral("--no-status"), QStringLiteral("--no-warnings"),
                           QStringLiteral("-o"), QStringLiteral("none"),
                           QStringLiteral("file://") + root + QStringLiteral("/index.html")});
        // Waits with no timeout; the exit code reported is the one from the last iteration.
        linkchecker.waitForFinished(-1);
        exitCode = linkchecker.exitCode();
    }
    state.counters["exit_code"] = exitCode;
}

} // namespace

// One check per repetition, so each of the five times is a single complete site check.
BENCHMARK(BM_SiteCheckShown)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);
BENCHMARK(BM_LinkcheckerSameSite)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);
