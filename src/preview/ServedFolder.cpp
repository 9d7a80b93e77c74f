/*
 * Serves files from one folder descriptor opened with O_PATH, so renaming or replacing the
 * folder's path later does not change what is served. openFile checks each segment, then has
 * openat2 resolve the joined path without leaving the folder. It then requires a regular file and,
 * through /proc, checks that the file's final path beneath the folder has no hidden part.
 */
#include "preview/ServedFolder.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

bool isServableName(const QString &name)
{
    // The leading-dot test refuses '.', '..' and every dot-file. A slash would split the name, and
    // a NUL would cut it short for the kernel.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

// Where a descriptor's file is now, as the kernel names it.
QString pathOf(int descriptor)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    // readlink writes no terminator. A result that fills the buffer may have been cut, so only a
    // shorter one is used.
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t size = readlink(link.constData(), path.data(), size_t(path.size()));
    if (size <= 0 || size >= path.size())
        return {};
    path.truncate(size);
    return QFile::decodeName(path);
}

// Whether the file open as descriptor has a name beneath the folder open as
// folder with no hidden part: a link inside the folder may lead to one.
bool isReachedByVisibleNames(int folder, int descriptor)
{
    QString base = pathOf(folder);
    const QString file = pathOf(descriptor);
    if (base.isEmpty() || file.isEmpty())
        return false;
    if (!base.endsWith(u'/'))
        base += u'/';
    // Example: base '/home/u/site/' and file '/home/u/site/img/a.png' leave 'img/a.png', which
    // passes. A link that reaches '/home/u/site/.git/x' fails on '.git'.
    if (!file.startsWith(base))
        return false;
    for (const QString &segment : file.sliced(base.size()).split(u'/'))
        if (!isServableName(segment))
            return false;
    return true;
}

int openBeneath(int folder, const QByteArray &relativePath)
{
    open_how how{};
    // O_NONBLOCK keeps the open of a FIFO from hanging; such a file is then refused because it is
    // not a regular file.
    how.flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // RESOLVE_BENEATH refuses any step out of the folder, whether by '..' or by an absolute link.
    // /proc magic links are refused as well.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int descriptor;
    do
        descriptor = int(syscall(SYS_openat2, folder, relativePath.constData(), &how, sizeof how));
    while (descriptor < 0 && (errno == EINTR || errno == EAGAIN));
    return descriptor;
}

} // namespace

ServedFolder::ServedFolder(const QString &path)
    : folder_(path.isEmpty()
                  ? -1
                  : open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC))
{
}

ServedFolder::~ServedFolder()
{
    if (folder_ >= 0)
        close(folder_);
}

ServedFolder::ServedFolder(ServedFolder &&other) noexcept : folder_(other.folder_)
{
    // The moved-from object gives up the descriptor, so only one destructor closes it.
    other.folder_ = -1;
}

ServedFolder &ServedFolder::operator=(ServedFolder &&other) noexcept
{
    if (this != &other) {
        if (folder_ >= 0)
            close(folder_);
        folder_ = other.folder_;
        other.folder_ = -1;
    }
    return *this;
}

int ServedFolder::openFile(const QStringList &segments) const
{
    if (folder_ < 0 || segments.isEmpty())
        return -1;
    for (const QString &segment : segments)
        if (!isServableName(segment))
            return -1;
    const int descriptor = openBeneath(folder_, QFile::encodeName(segments.join(u'/')));
    if (descriptor < 0)
        return -1;
    struct stat status;
    // fstat checks the file that is already open, not a path that could change after the open.
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !isReachedByVisibleNames(folder_, descriptor)) {
        // A refused descriptor is closed here; only a returned one passes to the caller.
        close(descriptor);
        return -1;
    }
    return descriptor;
}
