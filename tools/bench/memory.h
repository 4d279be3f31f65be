// What the process holds, read from the system and the allocator.
#pragma once

#include <cstddef>

namespace mj {

/// The process's pages in memory.
std::size_t residentBytes();
/// What the allocator has handed out and not been given back.
std::size_t heapBytes();
/// Milliseconds since the process started, to within the kernel's tick.
double processAge();

} // namespace mj
