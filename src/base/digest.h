// The MD5 digest, which the web API signs with and caches are named by.
#pragma once

#include <string>
#include <string_view>

namespace mj {

/// 32 lower-case hexadecimal characters.
std::string md5(std::string_view bytes);

} // namespace mj
