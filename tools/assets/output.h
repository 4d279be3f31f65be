// Reading the sources, and writing the output folder without touching what is already right.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mj::assets {

/// The files below a folder, as paths relative to it; none when it does not exist.
std::set<std::string> filesUnder(const std::filesystem::path& folder);

/// Fails when the file cannot be read.
std::string read(const std::filesystem::path& path);

/// Writes the file only when its content differs.
void update(const std::filesystem::path& path, const std::string& content);

/// Deletes the files below `folder` whose relative path is not in `kept`.
void removeAllBut(const std::set<std::string>& kept, const std::filesystem::path& folder);

/// Writes a zip of the files, stored as they are under the given names with a fixed time, so that the same files
/// give the same archive; the archive appears whole or not at all.
void writeZip(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::filesystem::path>>& entries);

/// Calls `work` with 0 to `count` - 1 on every core, and passes on the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace mj::assets
