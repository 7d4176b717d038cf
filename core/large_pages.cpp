/*
 * Advises large pages only over whole 2 MiB spans inside the range; it does nothing when none fits
 * or MADV_HUGEPAGE is undefined.
 */
#include "core/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace mesk {

void large_pages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t LARGE = uintptr_t{2} << 20;
    // Start rounds up and end down: data at 1 MiB with 4 MiB gives 2 MiB to 4 MiB.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + LARGE - 1) & ~(LARGE - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(LARGE - 1);
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace mesk
