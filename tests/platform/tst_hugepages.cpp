#include "platform/HugePages.h"

#include <QFile>
#include <QTest>

#include <cstdint>
#include <malloc.h>
#include <memory>
#include <sys/mman.h>

namespace
{

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

// Whether the kernel lists the mapping that holds `address` as advised to
// use huge pages ("hg" among its flags in /proc/self/smaps).
bool advised(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/smaps");
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        // A mapping's first line starts "from-to perms", its fields "Name:".
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        const int colon = line.indexOf(':');
        if (dash > 0 && dash < space && colon > space) {
            bool ok = false;
            const std::uintptr_t from = line.left(dash).toULongLong(&ok, 16);
            const std::uintptr_t to = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            inside = ok && from <= at && at < to;
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.split(' ').contains("hg");
        }
    }
    return false;
}

// Four huge pages of fresh address space; `aligned` is the first huge page
// boundary in it, with three huge pages after it.
struct Mapping {
    Mapping()
    {
        start = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start == MAP_FAILED)
            qFatal("cannot map memory");
        aligned = (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
    }
    ~Mapping() { ::munmap(start, kBytes); }
    void *at(std::uintptr_t offset) const { return reinterpret_cast<void *>(aligned + offset); }

    static constexpr std::size_t kBytes = 4 * kHugePage;
    void *start;
    std::uintptr_t aligned;
};

} // namespace

class HugePagesTest : public QObject
{
    Q_OBJECT

private slots:
    // The editor's buffers come from operator new; the program's own
    // replaces the library's in the whole process only if it is linked in.
    void largeBlocksFromOperatorNewAreAdvised()
    {
        const std::size_t bytes = std::size_t(16) << 20;
        const std::unique_ptr<char[]> block(new char[bytes]);
        const char *middle = block.get() + bytes / 2;
        QVERIFY(advised(middle));
    }

    // A block of 16 MiB is mapped on its own, so that freeing it gives its
    // memory back, even after a larger one was freed (which would otherwise
    // have moved such blocks into the heaps that keep freed memory).
    void largeBlocksAreMappedAlone()
    {
        // Called as functions, which the compiler may not leave out.
        ::operator delete(::operator new(std::size_t(24) << 20));
        const std::size_t mappedBefore = mallinfo2().hblks;
        void *block = ::operator new(std::size_t(16) << 20);
        QCOMPARE(mallinfo2().hblks, mappedBefore + 1);
        ::operator delete(block);
    }

    // Only the huge pages wholly inside the block: the pages around it may
    // belong to other blocks.
    void onlyWholePagesInsideTheBlock()
    {
        const Mapping mapping;
        // A block from just after one huge page's start to just before the
        // third's end holds one whole huge page, the second.
        adviseHugePages(mapping.at(4096), 3 * kHugePage - 2 * 4096);
        QVERIFY(!advised(mapping.at(4096)));
        QVERIFY(advised(mapping.at(kHugePage)));
        QVERIFY(advised(mapping.at(2 * kHugePage - 1)));
        QVERIFY(!advised(mapping.at(2 * kHugePage)));
    }

    void smallBlocksAreLeftAlone()
    {
        const Mapping mapping;
        adviseHugePages(mapping.at(0), kHugePageAdviceBytes - 1);
        QVERIFY(!advised(mapping.at(0)));
    }
};

QTEST_GUILESS_MAIN(HugePagesTest)
#include "tst_hugepages.moc"
