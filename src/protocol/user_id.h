// The number of an account.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace mj {

/// Accounts have positive ids. 0 stands for nobody, and an id that a packet lacks mostly reads as -1.
struct UserId {
    std::int32_t value = 0;

    constexpr UserId() = default;
    constexpr explicit UserId(std::int32_t id) : value(id) {}

    constexpr bool valid() const { return value > 0; }
    constexpr auto operator<=>(const UserId&) const = default;
};

/// The id that a number from outside stands for; nothing for a number that no id can be.
constexpr std::optional<UserId> userIdOf(std::int64_t number) {
    if (!std::in_range<std::int32_t>(number)) return std::nullopt;
    return UserId{static_cast<std::int32_t>(number)};
}

} // namespace mj
