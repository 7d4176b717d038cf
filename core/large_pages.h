// Large pages for large tables reached at random (hash tables, arenas):
// with small pages nearly every reach misses the address cache.
#pragma once
#include <cstddef>

namespace mesk {

// Asks for large pages over the whole large pages lying within the bytes.
void large_pages(const void* data, size_t bytes);

}  // namespace mesk
