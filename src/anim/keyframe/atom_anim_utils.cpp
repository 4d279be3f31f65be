/*
 * Cuts text into pieces at separator characters, which also yields a path's last segment, and
 * rejects an empty path by throwing.
 */
#include "anim/keyframe/atom_anim_utils.h"

#include <algorithm>
#include <stdexcept>

namespace mj {

void checkPath(std::string_view path) {
    if (path.empty()) throw std::logic_error("Path can't get!!! Please check it");
}

// Empty runs are dropped, so a trailing slash does not matter: "a/b/" gives "b". A path of slashes
// alone gives an empty string.
std::string getClassName(std::string_view path) {
    const auto pieces = mysplit(path, "/");
    return pieces.empty() ? std::string() : pieces.back();
}

std::vector<std::string> mysplit(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(separators, at);
        if (start == text.npos) break;
        // For the last piece find_first_of returns npos, which min turns into the end of the text.
        const auto end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        at = end;
    }
    return pieces;
}

} // namespace mj
