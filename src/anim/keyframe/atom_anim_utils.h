// Helpers for the paths by which keyframe animations are addressed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mj {

/// Throws `std::logic_error` for an empty path; what calls it has a fault.
void checkPath(std::string_view path);
/// The last "/" segment, which names the table: "keyframes/lose" gives "lose". An extension stays.
std::string getClassName(std::string_view path);
/// The runs of characters that are none of `separators`, in order; empty runs are dropped. Without separators it
/// splits at white space.
std::vector<std::string> mysplit(std::string_view text, std::string_view separators = " \t\n\r\f\v");

} // namespace mj
