#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reading and writing a document file whole. A failure leaves a reason in
// Japanese for the message that tells the user.

// What identifies one state of a file on disk: a write changes its
// modification time or its size, or, written through a new file, its inode.
struct FileStamp {
    qint64 modifiedNs = 0;
    qint64 size = 0;
    quint64 inode = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path now, if there is one.
std::optional<FileStamp> fileStamp(const QString &path);

// Reads a regular file only: a folder, a named pipe, a device or a socket
// is refused before any read (a pipe would wait for a writer, a device
// never ends). So is a file too large for the memory the program can get
// (see fitsInMemory), or larger than sizeLimit bytes when that is given;
// running out of memory all the same is a failure too. stamp, when given,
// gets the stamp of the file opened, as soon as it is known.
std::optional<QByteArray> readWholeFile(const QString &path, QString &reason,
                                        FileStamp *stamp = nullptr, qint64 sizeLimit = -1);

// Whether a file of size bytes can be opened: its bytes, its text and the
// editor's copy must fit in the memory this process may still take (the
// system's available memory and swap, and the process's limits), and its
// text must fit the editor's positions.
bool fitsInMemory(qint64 size);

// Writes into a temporary file beside the target and renames it over the
// target once every byte is on disk, so that a crash, a kill or a full disk
// during the write leaves the old file whole.
bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &reason);

// How a document is saved: atomically where that is possible. A file with
// several names (hard links) is rewritten in place instead, so that every
// name sees the new content; so is a writable file in a folder that takes
// no new files. In place, the room for the new bytes is taken first, so a
// full disk or a size limit stops the save before the file changes;
// fileChanged tells whether a failure came after the file began to change.
bool writeDocumentFile(const QString &path, QByteArrayView bytes, QString &reason,
                       bool &fileChanged);
