// Wires a map by user id as a run of entries, for the layouts in this folder.
#pragma once

#include "protocol/wire.h"

#include <map>

namespace mj {

/// `count` entries, each a user id and then `each(value)`. Of two entries for one user, the later stands.
template <class T>
void wireByUser(Wire& io, std::int64_t count, std::map<UserId, T>& values, auto each, int idFallback = -1) {
    std::vector<std::pair<UserId, T>> entries(values.begin(), values.end());
    io.repeat(count, entries, [&](std::pair<UserId, T>& entry) {
        io.int32(entry.first, idFallback);
        if constexpr (requires { entry.second.iUserId; }) entry.second.iUserId = entry.first;
        each(entry.second);
    });
    if (!io.reading()) return;
    for (auto& [id, value] : entries) values[id] = std::move(value);
}

/// Writes the size of a collection or reads a count, and gives it.
std::int64_t wireCount(Wire& io, Width width, const auto& collection) {
    auto count = static_cast<std::int64_t>(collection.size());
    io.number(width, count);
    return count;
}

} // namespace mj
