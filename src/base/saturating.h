// Sums that stop at the ends of their type instead of wrapping around: for totals that a long life, or a file that
// says so, may carry that far.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace mj {

/// `total + amount`, or the end of `T` that it lies beyond.
template <std::integral T>
constexpr T saturatingSum(T total, std::type_identity_t<T> amount) {
    T sum{};
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

/// Adds `amount` to `total`, stopping at the end of its type.
template <std::integral T>
constexpr void addSaturating(T& total, std::type_identity_t<T> amount) {
    total = saturatingSum(total, amount);
}

/// `value` as a `To`, or the end of `To` that it lies beyond: a count kept narrower than it arrives never wraps.
template <std::integral To, std::integral From>
constexpr To saturatingCast(From value) {
    if (std::in_range<To>(value)) return static_cast<To>(value);
    return value > 0 ? std::numeric_limits<To>::max() : std::numeric_limits<To>::min();
}

} // namespace mj
