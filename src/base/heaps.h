// How the allocator keeps what the process frees.
#pragma once

namespace mj {

/// Keeps the allocator's heaps few: one for the main thread and one that every other thread shares, and large blocks
/// mapped apart, so that they go back to the system as soon as they are freed. Left to itself the allocator gives each
/// thread a heap of its own, each keeping what was freed in it, and soon keeps freed large blocks in those heaps too.
/// Each thread that the allocator meets first keeps the heap it was given, so this must come before the threads start.
void keepHeapsFew();

} // namespace mj
