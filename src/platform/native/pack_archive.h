// Unpacks a downloaded pack, refusing whatever could reach outside its folder or fill the disk.
#pragma once

#include <cstdint>
#include <string>

namespace mj {

struct NativeLimits;

/// Replaces `folder` with the archive's files, or leaves it as it was and answers false. Links, absolute names and
/// names that climb out are refused, and so is an archive past the limits' count of entries or unpacked bytes.
bool unpackArchive(const std::string& archive, const std::string& folder, const NativeLimits& limits);

} // namespace mj
