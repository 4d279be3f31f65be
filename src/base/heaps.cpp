#include "base/heaps.h"

#include <malloc.h>

namespace mj {
namespace {

/// The allocator's heaps: the main thread's, and one that all other threads share.
constexpr int kHeaps = 2;
/// Blocks from this size on are mapped apart.
constexpr int kMappedApart = 1 << 20;

} // namespace

void keepHeapsFew() {
    // The more cores, the more heaps, and the more memory held free; and a large block that was mapped apart once
    // raises the size from which the allocator maps them, so that the next ones stay in its heaps.
    mallopt(M_MMAP_THRESHOLD, kMappedApart);
    mallopt(M_ARENA_MAX, kHeaps);
}

} // namespace mj
