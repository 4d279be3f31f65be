/*
 * Makes and recognises installation ids, each joined from two random numbers.
 */
#include "base/device_id.h"

#include "base/random.h"

#include <fmt/format.h>

#include <algorithm>

namespace mj {

std::string makeDeviceId() {
    // Padding each half to 16 digits keeps the length that `isMadeDeviceId` demands.
    return fmt::format("{:016x}{:016x}", Random::freshSeed(), Random::freshSeed());
}

bool isMadeDeviceId(std::string_view id) {
    const auto digit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return id.size() == 32 && std::ranges::all_of(id, digit) && id.find_first_not_of('0') != std::string_view::npos;
}

} // namespace mj
