// How the asset builder says what is wrong, and where.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace mj::assets {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; a failure in it gets `place` put before its reason.
auto within(const std::string& place, const auto& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

} // namespace mj::assets
