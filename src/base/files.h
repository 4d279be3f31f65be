// Whole-file reading and safe writing. Paths and contents are plain strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mj {

std::optional<std::string> readFile(const std::string& path);

/// Writes to a temporary name, syncs and renames, so that `path` never holds half a file. Makes the folders it needs.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content);

/// The folder of the built assets, which lies beside the running program's folder. No trailing "/".
const std::string& assetDirectory();

} // namespace mj
