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

/// A line of a manifest or a sound recipe.
struct Line {
    /// The words before the parameters.
    std::vector<std::string> words;
    /// The parameters of each member of the family that the line describes.
    std::vector<Variables> members;
    /// Named by the last "[group]" line, or else after the file.
    std::string group;
    std::string origin;
};

/// Reads lines of `leading` words and then "key=value" parameters, with comments, quotes, "[group]" lines and the
/// lists and crossings that make families.
std::vector<Line> parseLines(const std::string& file, const std::string& text, std::size_t leading);

/// `file` is the manifest's path under the art folder. A family gives a row for each member.
std::vector<Row> parseManifest(const std::string& file, const std::string& text);

} // namespace mj::assets
