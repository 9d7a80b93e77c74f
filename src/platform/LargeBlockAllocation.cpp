// The program's own operator new, for every library in the process: the
// editor component keeps a document's text and styles in blocks it gets
// from operator new, and those are the largest the program fills. Blocks
// come from malloc as before; large ones are advised to use huge pages.
#include "platform/HugePages.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace
{

// malloc maps a block of this size or more on its own and unmaps it when
// it is freed. Left to itself it raises that size as large blocks are
// freed, after which blocks of up to 32 MiB come from heaps that keep
// freed memory: a big file's decoded pieces would stay with the process,
// and the huge-page advice over them would make small blocks placed there
// later take whole huge pages. Smaller blocks stay in the heaps, where a
// long line's layout, made again on every key, finds its memory ready.
constexpr int kMappedAloneBytes = 16 << 20;
[[maybe_unused]] const bool largeBlocksMappedAlone =
    mallopt(M_MMAP_THRESHOLD, kMappedAloneBytes) == 1;

} // namespace

void *operator new(std::size_t bytes)
{
    for (;;) {
        if (void *block = std::malloc(bytes ? bytes : 1)) {
            adviseHugePages(block, bytes);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void *block) noexcept
{
    std::free(block);
}

void operator delete(void *block, std::size_t) noexcept
{
    std::free(block);
}
