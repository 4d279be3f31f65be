// The base of the table's and the lobby's event animations: made, given its parameters by `play`, and then it runs
// on its own until it removes itself or is released.
#pragma once

#include "ui/widgets/node.h"

#include <any>

namespace mj {

/// A kind keeps its pictures as children and its timers as its own, so whoever destroys it stops it too.
class AnimationBase : public Node {
public:
    /// `stop`, then `load` with the same parameters. A kind that starts motions calls this first.
    virtual void play(const std::any& params);
    /// Cancels what is pending. The base has nothing to cancel.
    virtual void stop() {}
    /// Ends the animation at once, without its completion callback.
    virtual void release();

protected:
    /// Builds the drawings from the parameters.
    virtual void load(const std::any& /*params*/) {}
    void teardown() override { stop(); }
};

/// The reference kind: one picture for a second.
class AnimTemplate : public AnimationBase {
public:
    static constexpr Millis kShowTime = 1000ms;

    void play(const std::any& params) override;
    void stop() override { m_timer.destroy(); }

protected:
    void load(const std::any& params) override;

private:
    Handle<Timer> m_timer;
};

} // namespace mj
