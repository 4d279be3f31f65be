// The id that an installation makes for itself once, by which the server tells one guest from another.
#pragma once

#include <string>
#include <string_view>

namespace mj {

/// A fresh id: 32 lowercase hexadecimal digits from the operating system's random source.
std::string makeDeviceId();

/// Whether `id` has the form that `makeDeviceId` gives, and is not all zeros, which only damage makes.
bool isMadeDeviceId(std::string_view id);

} // namespace mj
