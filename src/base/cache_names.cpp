/*
 * Builds cache file names from a prefix, a key and part of the address's digest, and reads the key
 * back out of them.
 */
#include "base/cache_names.h"

#include "base/digest.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace mj {
namespace {

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lettersAndDigits(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return !isLetterOrDigit(c); });
    return kept;
}

} // namespace

std::string getMd5ImageName(std::string_view prefix, std::string_view key, std::string_view url) {
    // Stripping underscores from prefix and key keeps the separators unambiguous for `getMd5Key`.
    // Of the digest's 32 digits, the 16 from offset 8 are used.
    return fmt::format("{}_{}_{}.png", lettersAndDigits(prefix), lettersAndDigits(key), md5(url).substr(8, 16));
}

std::string getMd5ImageName(std::string_view prefix, std::int64_t key, std::string_view url) {
    return getMd5ImageName(prefix, std::to_string(key), url);
}

std::string getMd5Key(std::string_view imageName) {
    const auto pieces = split(imageName, "_");
    // The bounds leave out the first and last pieces, prefix and digest.
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i)
        if (!pieces[i].empty() && std::ranges::all_of(pieces[i], isLetterOrDigit)) return pieces[i];
    return {};
}

} // namespace mj
