// Whole-file reading and safe writing. Paths and contents are plain strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mj {

std::optional<std::string> readFile(const std::string& path);

/// Writes to a temporary name, syncs and renames, so that `path` never holds half a file. Makes the folders it needs.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content);

/// Removes what writes that were cut short by the end of their process left under `folder`, and below it when
/// `below`: only files of `writeFile`'s temporary names, and only those whose writing process is no longer alive.
/// Tells how many it removed.
int removeAbandonedTemporaries(const std::string& folder, bool below = true);

/// The folder of the built assets, which lies beside the running program's folder. No trailing "/".
const std::string& assetDirectory();

} // namespace mj
