// The names under which downloaded pictures are kept in the cache: from the picture's address, and safe as file names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mj {

/// The cache file of a picture: "userHead_7_8f00b204e9800998.png". Only letters and digits of prefix and key are used.
std::string getMd5ImageName(std::string_view prefix, std::string_view key, std::string_view url);
std::string getMd5ImageName(std::string_view prefix, std::int64_t key, std::string_view url);
/// The key in such a name; empty when there is none.
std::string getMd5Key(std::string_view imageName);

} // namespace mj
