// What one lobby hostess is made of: her skeleton layout, the parts that move, their motions and her rhythm. Every
// hostess built from a layout is one of these tables, played by `GrilEnterAnim`.
#pragma once

#include "base/time.h"
#include "platform/geometry.h"
#include "protocol/game_type.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace mj {

/// A part of the rig, found by names of direct children from the layout's root.
struct HostessPart {
    std::string_view field;
    std::vector<std::string_view> path;
    /// A tap on it asks for a game.
    bool tappable = false;
};

/// One property animation of one part, in a numbered slot; one-shot, and holding its end.
struct HostessMotion {
    enum class Kind : std::uint8_t {
        Rotate, ///< degrees about `pivot`
        Scale,  ///< both axes about the part's middle
        Rise,   ///< upwards, in layout units
        Fade,   ///< opacity
    };

    std::string_view part;
    int slot;
    Kind kind;
    float from;
    float to;
    Millis duration;
    Millis delay{};
    Vec2 pivot{};
};

/// Which head shows from one tick of the 50 ms ticker to another, both included.
struct HeadChange {
    int firstTick;
    int lastTick;
    /// An index into `HostessTable::heads`.
    int head;
};

/// A keyframe animation that each idle cycle plays anew beside her.
struct HostessFlight {
    std::string_view table;
    /// The corner of the animation, within `HostessTable::body`.
    Vec2 at;
    int level = 55;
    bool autoRelease = false;
};

struct HostessTable {
    std::string_view layout;
    std::vector<HostessPart> parts;
    /// The stage light, which every hostess enters on the same way.
    std::string_view stage;
    /// The figure, which carries the flight.
    std::string_view body;
    /// Eyes closed, half open and open; the ticker shows one and hides the others.
    std::array<std::string_view, 3> heads;
    std::vector<HostessMotion> entrance;
    /// The slots that each idle cycle clears before it adds `idle` again.
    std::vector<std::pair<std::string_view, std::vector<int>>> idleSlots;
    std::vector<HostessMotion> idle;
    std::vector<HeadChange> headTicks;
    Millis cycle;
    std::optional<HostessFlight> flight;
    /// What a tap asks for; the last played rule set when not given.
    std::optional<GameType> tapType;
};

} // namespace mj
