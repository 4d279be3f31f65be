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

/// A part of the rig, found by the names along `path` from the layout's root.
struct HostessPart {
    std::string_view field;
    std::vector<std::string_view> path;
    /// A tap on it asks for a game.
    bool tappable = false;
};

/// One property animation of one part, in a numbered slot; one-shot and holding its end, unless it loops.
struct HostessMotion {
    enum class Kind : std::uint8_t {
        Rotate,  ///< degrees about `pivot`
        Scale,   ///< both axes about the part's middle
        Stretch, ///< upright only, about `pivot`
        MoveX,   ///< in layout units
        MoveY,   ///< in layout units, downwards
        Fade,    ///< opacity
    };

    std::string_view part;
    int slot;
    Kind kind;
    float from;
    float to;
    Millis duration;
    Millis delay{};
    Vec2 pivot{};
    /// Forth and back without end once its delay is over.
    bool loops = false;
    /// The step of `HostessTable::steps` that its end starts, if any.
    int then = -1;
};

/// A picture that a step makes inside a part for a while, as a flower she lets fall.
struct HostessDrop {
    /// The field it is known by while it lasts; the step before a new one takes the old one away.
    std::string_view field;
    std::string_view picture;
    /// The part it is made in, at that part's corner.
    std::string_view carrier;
};

/// What happens at once: at the start of an idle cycle, or at the end of a motion that names it.
struct HostessStep {
    /// The slots that it clears before it adds its motions.
    std::vector<std::pair<std::string_view, std::vector<int>>> clear;
    std::vector<std::string_view> show;
    std::vector<std::string_view> hide;
    /// Parts that it takes away, as a drop that has landed.
    std::vector<std::string_view> remove;
    std::optional<HostessDrop> drop;
    std::vector<HostessMotion> motions;
};

/// Which picture of a face shows from one tick of the 50 ms ticker to another, both included. Showing it hides the
/// others of its group in `HostessTable::faces`.
struct HeadChange {
    int firstTick;
    int lastTick;
    std::string_view show;
};

/// A keyframe animation that each idle cycle plays anew beside her.
struct HostessFlight {
    std::string_view table;
    /// The corner of the animation, within `HostessTable::body`.
    Vec2 at;
    int level = 55;
    bool autoRelease = false;
};

/// A hostess who is a vector film rather than a rig: the film plays without end above her stage light and carries all
/// her motion, so she has no parts, entrance, idle cycle or face of her own.
struct HostessFilm {
    /// The vector frame table.
    std::string_view table;
    /// The middles of the film and of the stage light, from her root.
    Vec2 at;
    Vec2 light;
    /// Where her feet stand on the film's stage, which a figure that stands still puts on the bottom of its box.
    Vec2 feet;
};

struct HostessTable {
    std::string_view layout;
    std::vector<HostessPart> parts;
    /// A part whose name is not among the direct children of the one before it on its path is looked for further
    /// down, nearer ones first.
    bool searchesDeep = false;
    /// The stage light, which comes up as she enters, and which a figure that stands still elsewhere goes without.
    std::string_view stage;
    /// The figure, which carries the flight.
    std::string_view body;
    /// Groups of three pictures of which one shows at a time: eyes closed, half open and open; a mouth likewise. A
    /// tick changes nothing in a group that lacks a part.
    std::vector<std::array<std::string_view, 3>> faces;
    /// The ticker stands still while the first group lacks a part, instead of counting on.
    bool ticksNeedFace = false;
    std::vector<HostessMotion> entrance;
    /// Each idle cycle clears its slots and adds its motions again.
    HostessStep idle;
    /// What the ends of motions start.
    std::vector<HostessStep> steps;
    std::vector<HeadChange> headTicks;
    Millis cycle;
    std::optional<HostessFlight> flight;
    /// What a tap asks for; the last played rule set when not given.
    std::optional<GameType> tapType;
    /// Instead of all of the above but the tap.
    std::optional<HostessFilm> film;
};

} // namespace mj
