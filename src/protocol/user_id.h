// The number of an account.
#pragma once

#include <compare>
#include <cstdint>

namespace mj {

/// Accounts have positive ids. 0 stands for nobody, and an id that a packet lacks mostly reads as -1.
struct UserId {
    std::int32_t value = 0;

    constexpr UserId() = default;
    constexpr explicit UserId(std::int32_t id) : value(id) {}

    constexpr bool valid() const { return value > 0; }
    constexpr auto operator<=>(const UserId&) const = default;
};

} // namespace mj
