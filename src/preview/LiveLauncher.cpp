/*
 * Makes one private folder under the runtime location when constructed, writes each launcher page
 * into it as a new file, and removes the folder with everything in it on destruction. When the
 * folder could not be made, every write returns an empty path.
 */
#include "preview/LiveLauncher.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Replaces itself with the page, so that going back does not come here
// again; the refresh is for a browser that runs no scripts.
QByteArray launcherPage(const QUrl &page)
{
    // Fully encoded, the address holds no quote, angle bracket or backslash.
    const QString encoded = page.toString(QUrl::FullyEncoded);
    // The script gets the encoded address as it stands; the refresh attribute gets it
    // HTML-escaped.
    const QByteArray address = encoded.toLatin1();
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
           "<meta name=\"referrer\" content=\"no-referrer\">\n"
           "<meta http-equiv=\"refresh\" content=\"0; url=" +
           encoded.toHtmlEscaped().toLatin1() +
           "\">\n"
           "<title>Kelvara</title>\n"
           "<script>location.replace(\"" +
           address + "\");</script>\n</head></html>\n";
}

} // namespace

LiveLauncher::LiveLauncher()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return;
    QByteArray pattern = QFile::encodeName(runtime + QStringLiteral("/kelvara-live-XXXXXX"));
    // mkdtemp replaces the X's in place and returns null on failure, leaving folder_ empty.
    if (mkdtemp(pattern.data())) // mode 0700
        folder_ = QFile::decodeName(pattern);
}

LiveLauncher::~LiveLauncher()
{
    if (!folder_.isEmpty())
        QDir(folder_).removeRecursively();
}

QString LiveLauncher::write(const QUrl &page)
{
    if (folder_.isEmpty())
        return {};
    // The counter rises before the open, so a failed attempt still uses up its number:
    // live-1.html, live-2.html, and so on.
    const QString path = folder_ + QStringLiteral("/live-%1.html").arg(++written_);
    // O_EXCL refuses any name already present, so only a file this call created is written.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return {};
    QFile file;
    const QByteArray bytes = launcherPage(page);
    const bool written =
        fchmod(descriptor, 0600) == 0 &&
        file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
        file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // QFile was told to leave the descriptor open, so it is closed once here, and a failing close
    // discards the file too.
    if (::close(descriptor) != 0 || !written) {
        QFile::remove(path);
        return {};
    }
    return path;
}
