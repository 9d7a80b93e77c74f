#pragma once

#include <cstddef>

// Blocks at least this long are worth advising.
inline constexpr std::size_t kHugePageAdviceBytes = std::size_t(4) << 20;

// Asks the kernel to back the whole 2 MiB pages inside the block with huge
// pages.
void adviseWholeHugePages(void *block, std::size_t bytes);

// Asks for huge pages for a large block, before it is first written. A
// large document's buffers are then mapped in hundreds of page faults
// rather than many thousands, which is most of what filling fresh memory
// costs. Smaller blocks are left as they are, at the cost of a comparison:
// every operator new asks. Where the kernel declines, nothing changes.
inline void adviseHugePages(void *block, std::size_t bytes)
{
    if (bytes >= kHugePageAdviceBytes)
        adviseWholeHugePages(block, bytes);
}
