// The animations of one drawing of a keyframe animation: a tween, which after its delay drives one property of the
// drawing through its own prop slot, or a solid, which sets a value once. The animation node plays them together.
#pragma once

#include "engine/drawing/drawing_base.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace mj {

/// Shared by tweens and solids: the owner plays, stops, pauses and resumes them alike, and counts their ends.
class AtomAnim : public TimerOwner {
public:
    using Hook = std::function<void(AtomAnim&)>;

    /// Waits the delay and then acts; a run that is on starts again.
    virtual void play() = 0;
    /// Ends the run at once. What a solid has set stays.
    virtual void stop() = 0;
    /// Holds the wait for the delay and whatever runs.
    virtual void pause();
    virtual void resume();

    /// From the start of a tween's motion until a one-shot motion ends or it is stopped; a solid while it waits.
    bool isPlaying() const { return m_isPlaying; }
    /// Null when the entry named no drawing, or the drawing has gone.
    DrawingBase* node() const { return m_node.get(); }

    /// Called when a tween's motion begins.
    Hook onStart;
    /// Called once a run: when the animation has acted, ended, or run its first period.
    Hook onFinish;

protected:
    /// A missing delay counts as none.
    AtomAnim(DrawingBase* node, std::optional<Millis> delay);
    void teardown() override { stop(); }

    void startWaiting(TimerCallback callback);
    void cancelWaiting() { m_startTimer.destroy(); }
    void reportEnd();

    Handle<DrawingBase> m_node;
    Millis m_delay;
    bool m_isPlaying = false;

private:
    Handle<Timer> m_startTimer;
    bool m_isFinished = false;
};

/// What a tween drives.
enum class TweenProp : std::uint8_t { Transparency, Color, Translate, Rotate, Scale, ImageIndex };

/// A tween as its entry describes it, already in the drawing's units.
struct TweenParams {
    TweenProp prop = TweenProp::Translate;
    /// The samples of x and y, of red, green and blue, or of the one value, stepped through over the duration. An
    /// empty one leaves its axis or channel alone. An image index runs from 0 to the first sample.
    std::array<std::vector<double>, 3> channels{};
    Pivot pivot{};
    AnimType type = kAnimNormal;
    Millis duration{};
};

/// Shows its drawing when it begins, if the drawing may be shown, and keeps its end value until it is stopped. One that
/// repeats or loops reports its end after its first period and keeps running.
class AtomAnimBase : public AtomAnim {
public:
    AtomAnimBase(DrawingBase* node, int slot, std::optional<Millis> delay, TweenParams params, bool mayShow);

    void play() override;
    void stop() override;
    void pause() override;
    void resume() override;

    int slot() const { return m_slot; }

private:
    void begin();
    PropHandle attach(DrawingBase& drawing);

    int m_slot;
    TweenParams m_params;
    bool m_mayShow;
    PropHandle m_prop;
};

/// What a solid sets. The last three add a fixed prop in a slot of their own, which goes with the animation.
enum class SolidKind : std::uint8_t { Alpha, Color, Frame, Pos, Rotate, Scale, Translate };

struct SolidParams {
    SolidKind kind = SolidKind::Alpha;
    /// Transparency; red, green and blue from 0 to 255; the image index; x and y; the angle; or x and y factors or
    /// offsets. A missing one keeps the drawing's own.
    std::array<std::optional<double>, 3> values{};
    Pivot pivot{};
};

/// Never shows its drawing. Without a drawing it sets nothing and still reports its end.
class AtomAnimSolid : public AtomAnim {
public:
    /// `slot` for the kinds that add a prop.
    AtomAnimSolid(DrawingBase* node, std::optional<Millis> delay, SolidParams params, std::optional<int> slot = {});

    void play() override;
    void stop() override;

protected:
    /// An added prop leaves with the animation; a value that was set stays.
    void teardown() override;

private:
    void apply(DrawingBase& drawing);

    SolidParams m_params;
    std::optional<int> m_slot;
};

} // namespace mj
