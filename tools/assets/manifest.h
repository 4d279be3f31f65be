// The manifests (*.art), which say what pictures there are. assets/art/README.md describes them.
#pragma once

#include "tools/assets/expression.h"

namespace mj::assets {

/// One picture to paint.
struct Row {
    std::string name;
    /// In layout units.
    int width = 0;
    int height = 0;
    /// The SVG's path under the art folder, without ".svg".
    std::string source;
    Variables parameters;
    /// Pictures of one group share pages.
    std::string group;
    /// Where the row was written, for errors.
    std::string origin;
    /// Pixels a unit.
    int scale = 2;
};

/// `file` is the manifest's path under the art folder. A family gives a row for each member.
std::vector<Row> parseManifest(const std::string& file, const std::string& text);

} // namespace mj::assets
