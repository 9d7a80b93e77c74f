#pragma once

#include <cstddef>

// Asks the kernel to back the whole 2 MiB pages inside a block with huge
// pages, before the block is first written. A large document's buffers are
// then mapped in hundreds of page faults rather than many thousands, which
// is most of what filling fresh memory costs. Smaller blocks are left as
// they are; where the kernel declines, nothing changes.
void adviseHugePages(void *block, std::size_t bytes);

// Blocks at least this long are worth advising.
inline constexpr std::size_t kHugePageAdviceBytes = std::size_t(4) << 20;
