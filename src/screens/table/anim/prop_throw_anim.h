// The eight props that one player throws at another: one animation played from a table of looks.
//
// Every prop plays an effect at the sender, sends a picture along a path to the target, plays an effect there and
// ends. The object sits under the sender's seat, so that leaving the table ends every throw at once; what it draws
// hangs on a root of its own at the top of the screen, where the seats' anchor points apply as they are. It deletes
// itself once its last effect is over. Its pictures come with the props' pack.
#pragma once

#include "screens/table/prop_throws.h"
#include "ui/widgets/node.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace mj {

class EaseMotion;
class Image;
class Images;

/// The paths that a prop flies along.
struct AnimCurve {
    /// `num` + 1 points from `p1` to `p3`, evenly spaced in x, on the parabola through both ends and the point
    /// halfway across at y = p3.y / 2 + h.
    static std::vector<Vec2> createParabolaCurve(Vec2 p1, Vec2 p3, float h, int num);
    /// `num` points from `p1` towards `p2`, the last one step short of it; upright when the two lie within 50 in x.
    static std::vector<Vec2> createLineCurve(Vec2 p1, Vec2 p2, int num = 20);
};

/// Where a drawing stands: the sender's point or the aim's, moved by shares of its own size and of the flying
/// picture's, and by a fixed amount.
struct PropPlace {
    bool atAim = false;
    Vec2 own{};
    Vec2 flyer{};
    Vec2 offset{};
};

/// A run of frames, one drawing whose index steps on each tick of its timer.
struct PropFrames {
    std::string_view pattern; ///< a frame's name, with %d for its number from 1
    int count = 0;
    Millis period{};
    /// Ticks 1 ... `shown` show frames 0 ... on, the last one held; later ticks hide the run unless `hold`.
    int shown = 0;
    bool hold = false;
    /// The tick that starts its fade, if any, and the fade's slot, delay and length.
    int fadeTick = 0;
    int fadeSlot = 1;
    Millis fadeDelay{};
    Millis fadeLength{};
    /// After this tick the run is deleted.
    int lastTick = 0;
    Millis delay{};
    PropPlace place{};
};

enum class PropDriver : std::uint8_t {
    Plain,  ///< a tick every 20 ms
    Eased,  ///< 5 ms ticks of an ease-out, which drifts the picture up to 50 units on
    WindUp, ///< 9 ms ticks of an anticipation, which swings back before it sets off
};

enum class PropPhase : std::uint8_t {
    Flight, ///< the start effect runs beside the flight
    After,  ///< the flight waits for the start effect's end
};

/// One prop's look: what plays at each end and how the picture flies.
struct PropLook {
    int id = 0;
    std::string_view flyer;
    float h = 0; ///< the middle of the parabola lies this far below half the aim's height
    /// Where a straight path aims, from the aim point; `alwaysAim` moves the aim on a parabola too.
    Vec2 straightAim{};
    std::optional<Vec2> alwaysAim{};
    PropDriver driver = PropDriver::Plain;
    PropPhase phase = PropPhase::Flight;
    Millis flightDelay{};
    /// A spin of the flying picture: its period, from and to.
    std::optional<std::array<float, 3>> spin{};
    /// A pulse of the flying picture: from, to and the period of each way.
    std::optional<std::array<float, 3>> pulse{};
    bool shownAtStart = false;
    /// The start effect; with two, both step together and the first one's end goes on.
    std::vector<PropFrames> start{};
    /// Whether the first start run, not the hit, ends the whole throw.
    bool startIsClock = false;
    /// The hit; the first run's end ends the throw.
    std::vector<PropFrames> hit{};
    /// Glass cracks at the hit (0), or on the first tick of the hit's run (1); its fade, and whether the shards
    /// scatter at random.
    std::optional<int> glass{};
    Millis glassFade{};
    bool shardsScatter = false;
    std::array<std::string_view, 3> sounds{};
    bool firstSoundAtOnce = false;
};

/// The looks of the props, by id from 1 to 8.
const PropLook* propLook(int id);

class PropThrowAnim : public Node {
public:
    PropThrowAnim(const PropLook& look, const PropThrow& thrown);

    /// Plays once; a second call while it plays does nothing.
    void play();
    /// Ends it and deletes it, with whatever it still draws.
    void stop();

    bool isPlaying = false;
    /// The aim, moved where the look says, and the path to it.
    Vec2 m_aim{};
    std::vector<Vec2> m_curve;
    int m_index = 0;
    Handle<Node> m_root;

protected:
    void teardown() override;

private:
    Images& addFrames(const PropFrames& frames);
    void runFrames(Images& images, const PropFrames& frames, std::function<void(int tick)> onTick);
    Vec2 placeOf(const PropPlace& place, Size own) const;
    void playStart();
    void fly();
    void flightTick();
    void windUpTick();
    void land();
    void breakGlass();
    void startSoap();
    void startRose();
    void sound(int which) const;

    const PropLook& m_look;
    PropThrow m_thrown;
    bool m_straight = false;
    Handle<Image> m_flyer;
    Size m_flyerSize{};
    Handle<EaseMotion> m_motion;
    Handle<Timer> m_plainTimer;
    std::vector<Handle<Images>> m_start;
    bool m_onPath = false;
    float m_windUp = 0;
    // The soap's hands and the held bar.
    Handle<Image> m_heldSoap;
    Handle<Image> m_throwingHand;
    Handle<Images> m_bubbles;
    bool m_secondHands = false;
    bool m_landed = false;
};

/// Registers the eight props' throws under the names that `PropConfig` gives them.
void registerPropThrows();

} // namespace mj
