#pragma once

#include <QString>
#include <QStringList>

// The document's folder as the live preview serves it: held open from the
// moment the document names it, so that every file is opened beneath this
// one folder whatever its path comes to name later.
class ServedFolder
{
public:
    ServedFolder() = default;
    // Opens path as a folder; isOpen() tells whether that worked.
    explicit ServedFolder(const QString &path);
    ~ServedFolder();
    ServedFolder(ServedFolder &&other) noexcept;
    ServedFolder &operator=(ServedFolder &&other) noexcept;

    bool isOpen() const { return folder_ >= 0; }

    // A descriptor, open for reading, of the regular file the segments name
    // beneath the folder, or -1 when it may not be served. The file is
    // opened in one step by the kernel, symbolic links resolved on the way
    // and refused when they lead out of the folder (an absolute link
    // always does), so that a link swapped in at any moment cannot lead
    // out. Refused as well: a segment that is empty, ".", "..", hidden, or
    // holds a slash or NUL; a file that a link reaches by a hidden name;
    // anything but a regular file. The caller owns the descriptor.
    int openFile(const QStringList &segments) const;

private:
    int folder_ = -1;
};
