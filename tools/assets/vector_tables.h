// Vector frame tables are kept short: for each depth a list of keys, between which the builder moves, turns, scales
// and fades the piece frame by frame. It writes the full table of display-list commands that the player reads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace mj::assets {

/// The size of a built picture, in layout units.
using PictureSize = std::function<std::optional<std::pair<int, int>>(const std::string& name)>;

/// The table of `source`; a source without "tracks" is already a full table and stays as it is. Throws
/// `std::runtime_error` on a key that names no picture.
std::string expandVectorTable(const std::string& source, const PictureSize& pictureSize);

} // namespace mj::assets
