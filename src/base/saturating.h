// Sums that stop at the ends of their type instead of wrapping around: for totals that a long life, or a file that
// says so, may carry that far.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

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

} // namespace mj
