// A vector frame table: a short animation as a timeline of display-list commands over the pictures of one atlas.
// Pictures are defined once as characters; each frame places a character at a numbered depth with a matrix and a
// colour transform, changes what stands at a depth, or removes it. A depth with a clip depth masks the depths above it.
#pragma once

#include "base/global.h"
#include "platform/geometry.h"
#include "platform/paint.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj {

class Json;

struct SwfColorTransform {
    Tint factors;
    /// Red, green and blue in colour units, alpha as a fraction.
    ColorOffset offset;

    bool operator==(const SwfColorTransform&) const = default;
};

struct SwfCommand {
    enum class Code : std::uint8_t { Define = 1, Place = 2, Remove = 3 };

    Code code = Code::Place;
    int depth = 0;
    /// 0 on a place changes what stands at the depth.
    int character = 0;
    /// Of a definition: which of the table's pictures, from 1.
    int image = 0;
    std::optional<Matrix> matrix{};
    std::optional<SwfColorTransform> color{};
    /// Not 0: the depth masks the depths above it up to this one.
    int clipDepth = 0;
    /// Not empty: an empty node of that name stands at the depth, for the playing code to fill.
    std::string nodeName{};
};

struct SwfInfo {
    /// The name the table is found by, such as "gf_anim_swf_info".
    std::string name;
    int fps = 24;
    int fnum = 1;
    /// The stage, which matrices place the pieces on.
    Size size;
    /// Picture k of the table is the frame "<imageName>_<k>.png" of the atlas.
    std::string imageName;
    /// The atlas's frame map, such as "gf_anim_swf_pin_map" for the atlas "gf_anim_swf_pin".
    std::string imagePinMapName;
    /// Frame 1 first; a list may stop short of `fnum`.
    std::vector<std::vector<SwfCommand>> frames;

    /// Throws `std::logic_error` on a command that is not one.
    static SwfInfo fromJson(std::string name, const Json& table);
};

/// The vector frame tables, each read from its file when it is first asked for and kept for the run.
class SwfTables : public Singleton<SwfTables> {
public:
    explicit SwfTables(std::string folder);

    /// A table without a file is a fault: throws `std::logic_error`.
    static const SwfInfo& get(const std::string& name);
    /// The names of the tables in the folder, sorted.
    static std::vector<std::string> names();

private:
    std::string m_folder;
    std::map<std::string, SwfInfo, std::less<>> m_tables;
};

} // namespace mj
