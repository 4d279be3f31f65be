// The web services' rules for values: how their fields are read, and the text that a signature is made of.
#pragma once

#include "base/json.h"

namespace mj {

/// Without a `fallback`, a missing field gives 0 and one that is no number gives -1.
double GetNumFromJsonTable(const Json& node, std::string_view key, std::optional<double> fallback = {});
/// An empty field counts as a missing one.
std::string GetStrFromJsonTable(const Json& node, std::string_view key, std::string_view fallback = {});

/// What a signed request digests: the members in byte order of their names, the elements of a list numbered from 1,
/// and of each number or text only the ASCII letters and digits, behind `userKey`.
std::string Joins(const Json& value, std::string_view userKey);

} // namespace mj
