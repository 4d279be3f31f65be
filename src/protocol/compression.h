// The zlib data inside a compressed string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mj {

std::string deflateText(std::string_view text);

/// Nothing for data that is corrupt, cut short, or longer than `limit` once inflated.
std::optional<std::string> inflateText(std::string_view data, std::size_t limit);

} // namespace mj
