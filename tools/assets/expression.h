// The "{w / 2 - 4}" formulas of manifests and SVG templates.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mj::assets {

/// Every value is a text; arithmetic reads it as a number.
using Variables = std::map<std::string, std::string, std::less<>>;

double toNumber(std::string_view text);
std::string toText(double number);
/// Anything but "" and "0".
bool isTrue(std::string_view value);

std::string evaluate(std::string_view formula, const Variables& variables);

/// Replaces each "{formula}" by its value. "{formula:04}" pads with zeros to four characters.
std::string substitute(std::string_view text, const Variables& variables);

/// Lists that advance together: {a: "1..3", b: "x,y,z"} gives three sets of values.
std::vector<Variables> zipLists(const Variables& lists);

} // namespace mj::assets
