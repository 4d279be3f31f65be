// What the process holds, read from the system and the allocator.
#pragma once

#include "platform/memory_use.h"

#include <cstddef>

namespace mj {

/// What the allocator has handed out and not been given back.
std::size_t heapBytes();
/// Milliseconds since the process started, to within the kernel's tick.
double processAge();

} // namespace mj
