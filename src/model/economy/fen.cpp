#include "model/economy/fen.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace mj {
namespace {

/// Far beyond any price, and well inside what a double holds exactly in fen.
constexpr double kMostYuan = 1e13;

} // namespace

std::optional<Fen> Fen::fromYuan(double yuan) {
    if (!std::isfinite(yuan) || std::abs(yuan) > kMostYuan) return std::nullopt;
    return Fen{std::llround(yuan * 100)};
}

std::string yuanNumber(Fen price) {
    const std::int64_t yuan = price.value / 100;
    const std::int64_t cents = std::abs(price.value % 100);
    const std::string sign = price.value < 0 && yuan == 0 ? "-" : "";
    if (cents == 0) return fmt::format("{}", yuan);
    if (cents % 10 == 0) return fmt::format("{}{}.{}", sign, yuan, cents / 10);
    return fmt::format("{}{}.{:02}", sign, yuan, cents);
}

std::string yuanText(Fen price) {
    return yuanNumber(price) + "元";
}

} // namespace mj
