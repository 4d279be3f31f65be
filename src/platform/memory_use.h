// Where the process's memory goes: what the kernel holds for it, what the allocator keeps, and what the game's own
// counters know, told apart in accounts that add up to the memory it holds above a starting point.
#pragma once

#include "base/heaps.h"

#include <cstddef>
#include <string>
#include <vector>

namespace mj {

/// The process's pages in memory, read quickly.
std::size_t residentBytes();

/// The memory as it stands at one moment.
struct MemoryUse {
    /// Pages in memory, and those of them that are mapped from files: code, and the font files.
    std::size_t resident = 0;
    std::size_t fileResident = 0;
    std::size_t fontFiles = 0;
    /// What the allocator has handed out and not been given back, and what it holds free.
    std::size_t heapUsed = 0;
    std::size_t heapFree = 0;
    /// The game's own counters.
    std::size_t textures = 0;
    std::size_t pictures = 0;
    std::size_t glyphs = 0;
    std::size_t sounds = 0;

    /// Reads it all now.
    static MemoryUse now();
};

struct MemoryAccount {
    std::string name;
    double bytes = 0;
};

/// What was added between `before` and `after`, `secondContext` bytes that were taken before `before` by the sheet
/// maker's context included, by account: the textures on the GPU (which a software driver keeps in memory), the
/// pictures' pixels still held on the CPU, the fonts (the glyphs kept and the font files' pages), the sound effects,
/// that context, the free memory that the allocator's arenas hold, what else is allocated and in use (the game's
/// records and scenes, the font faces' tables, the driver's compiled programs and state), the code's pages, and what
/// is left, last, under "other". They add up to what became resident.
std::vector<MemoryAccount> accountMemory(const MemoryUse& before, const MemoryUse& after,
                                         std::size_t secondContext = 0);

} // namespace mj
