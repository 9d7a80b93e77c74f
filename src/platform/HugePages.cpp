#include "platform/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace
{

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;

} // namespace

void adviseWholeHugePages(void *block, std::size_t bytes)
{
    // Only the huge pages wholly inside the block are advised, so that no
    // neighbouring block's pages change.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (first < last)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}
