// Prices: whole fen, a hundredth of a yuan each, so that prices compare and add exactly. The web names prices in yuan,
// and they become fen as its replies are read.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace mj {

struct Fen {
    std::int64_t value = 0;

    friend constexpr auto operator<=>(Fen, Fen) = default;

    /// A price in yuan as the web sends it, to the nearest fen; nothing for one that is not a finite amount that fen
    /// can hold.
    static std::optional<Fen> fromYuan(double yuan);
    bool whole() const { return value % 100 == 0; }
    double yuan() const { return static_cast<double>(value) / 100; }
};

/// A price of whole yuan.
constexpr Fen fenOfYuan(std::int64_t yuan) {
    return Fen{yuan * 100};
}

/// The yuan without their unit: "6", "6.5", "0.05"; never a point when the price is whole.
std::string yuanNumber(Fen price);
/// "6元", or "6.5元".
std::string yuanText(Fen price);

} // namespace mj
