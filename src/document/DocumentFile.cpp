#include "document/DocumentFile.h"

#include "platform/HugePages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace
{

// The system's error in words a Japanese user reads; Qt's own text (in
// English) for the rare others.
QString describeError(int error, const QString &qtText)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが拒否されました。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダーが見つかりません。");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case EROFS:
        return QStringLiteral("読み取り専用の場所です。");
    case EISDIR:
        return QStringLiteral("フォルダーです。");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます。");
    case EIO:
        return QStringLiteral("入出力エラーが起きました。");
    case ENOMEM:
        return QStringLiteral("メモリーが足りません。");
    default:
        return qtText.isEmpty() ? QString::fromLocal8Bit(strerror(error)) : qtText;
    }
}

QString describeNonRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return describeError(EISDIR, {});
    if (S_ISFIFO(mode))
        return QStringLiteral("名前付きパイプです。通常のファイルではないので開けません。");
    if (S_ISSOCK(mode))
        return QStringLiteral("ソケットです。通常のファイルではないので開けません。");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("デバイスです。通常のファイルではないので開けません。");
    return QStringLiteral("通常のファイルではないので開けません。");
}

FileStamp stampOf(const struct stat &status)
{
    return {qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
            qint64(status.st_size), quint64(status.st_ino)};
}

QString tooLarge(qint64 size)
{
    return QStringLiteral("ファイルが大きすぎます（%1 MB）。使えるメモリーに収まりません。")
        .arg((size + (1 << 20) - 1) >> 20);
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }
    // close(2) may be where a delayed write error shows.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write beyond the file-size limit raises SIGXFSZ, which ends the
// program; ignored, the write fails with EFBIG and the save reports it.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::optional<QByteArray> readAll(int fd, qint64 expected, QString &reason)
{
    // One byte more than expected, so that the read that finds the end
    // needs no larger buffer, which would copy the whole file once more.
    QByteArray bytes(expected + 1, Qt::Uninitialized);
    adviseHugePages(bytes.data(), size_t(bytes.size()));
    qint64 done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file grew since it was measured.
            if (!fitsInMemory(done + 65536)) {
                reason = tooLarge(done);
                return std::nullopt;
            }
            bytes.resize(done + 65536);
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = describeError(errno, {});
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// Rewrites the file itself, keeping its inode (and so every name it has).
bool writeInPlace(const QString &path, QByteArrayView bytes, QString &reason, bool &fileChanged)
{
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC));
    struct stat status;
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        reason = describeError(errno, {});
        return false;
    }
    if (bytes.size() > status.st_size) {
        // Take the room before anything changes; where the file system
        // cannot, a size limit still stops here.
        int error = ::fallocate(fd.get(), 0, 0, bytes.size()) == 0 ? 0 : errno;
        if (error == EOPNOTSUPP || error == ENOSYS)
            error = ::ftruncate(fd.get(), bytes.size()) == 0 ? 0 : errno;
        if (error != 0) {
            reason = describeError(error, {});
            return false;
        }
    }
    fileChanged = true;
    if (!writeAll(fd.get(), bytes) || ::ftruncate(fd.get(), bytes.size()) != 0 ||
        ::fsync(fd.get()) != 0 || !fd.close()) {
        reason = describeError(errno, {});
        return false;
    }
    return true;
}

// createError is the system's error when the temporary file could not be
// made, else 0.
bool writeThroughTemporary(const QString &path, QByteArrayView bytes, QString &reason,
                           int &createError)
{
    ignoreFileSizeSignal();
    QSaveFile file(path);
    errno = 0;
    createError = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        createError = errno;
        reason = describeError(errno, file.errorString());
        return false;
    }
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        reason = describeError(errno, file.errorString());
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        reason = describeError(errno, file.errorString());
        return false;
    }
    return true;
}

// What the system can still give: memory, with the caches it can drop, and
// swap.
qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    qint64 kilobytes = 0;
    int found = 0;
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : meminfo.readAll().split('\n')) {
            if (line.startsWith("MemAvailable:") || line.startsWith("SwapFree:")) {
                kilobytes +=
                    line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
                ++found;
            }
        }
    }
    if (found == 2)
        return kilobytes * 1024;
    struct sysinfo info;
    if (::sysinfo(&info) == 0)
        return qint64(info.freeram + info.bufferram + info.freeswap) * info.mem_unit;
    return LLONG_MAX;
}

} // namespace

bool fitsInMemory(qint64 size)
{
    // The file, its text (up to three bytes for one) and the editor's copy
    // of the text with room to grow; the editor counts positions in int.
    constexpr qint64 kBytesPerFileByte = 8;
    if (size > INT_MAX / 3)
        return false;
    qint64 available = availableMemory();
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        struct rlimit limit;
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            available = qMin(available, qint64(limit.rlim_cur));
    }
    return size <= available / kBytesPerFileByte;
}

std::optional<FileStamp> fileStamp(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return stampOf(status);
}

std::optional<QByteArray> readWholeFile(const QString &path, QString &reason, FileStamp *stamp,
                                        qint64 sizeLimit)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer.
    const QByteArray name = QFile::encodeName(path);
    FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (fd.get() < 0) {
        // A socket cannot even be opened.
        const int error = errno;
        const bool odd = ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode);
        reason = odd ? describeNonRegular(status.st_mode) : describeError(error, {});
        return std::nullopt;
    }
    if (::fstat(fd.get(), &status) != 0) {
        reason = describeError(errno, {});
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        reason = describeNonRegular(status.st_mode);
        return std::nullopt;
    }
    if (stamp)
        *stamp = stampOf(status);
    if (sizeLimit >= 0 && status.st_size > sizeLimit) {
        reason = QStringLiteral("ファイルが %1 MB を超えています。").arg(sizeLimit >> 20);
        return std::nullopt;
    }
    // Under a limit of its own the caller reads many files one after
    // another, each small; the memory check would cost more than the read.
    if (sizeLimit < 0 && !fitsInMemory(status.st_size)) {
        reason = tooLarge(status.st_size);
        return std::nullopt;
    }
    try {
        return readAll(fd.get(), status.st_size, reason);
    } catch (const std::bad_alloc &) {
        reason = describeError(ENOMEM, {});
        return std::nullopt;
    }
}

bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &reason)
{
    int createError = 0;
    return writeThroughTemporary(path, bytes, reason, createError);
}

bool writeDocumentFile(const QString &path, QByteArrayView bytes, QString &reason,
                       bool &fileChanged)
{
    ignoreFileSizeSignal();
    fileChanged = false;
    struct stat status;
    const bool isFile =
        ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
    if (isFile && status.st_nlink > 1)
        return writeInPlace(path, bytes, reason, fileChanged);
    int createError = 0;
    if (writeThroughTemporary(path, bytes, reason, createError))
        return true;
    // A folder that takes no new file may still let its file be rewritten.
    const bool folderRefused = createError == EACCES || createError == EPERM;
    return isFile && folderRefused && writeInPlace(path, bytes, reason, fileChanged);
}
