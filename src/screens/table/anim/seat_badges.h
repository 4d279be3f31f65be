// What marks a player on auto-play: the local player's badge in the screen's corner, which takes the hand back when
// touched, and the robot that blinks over another player. Both live as long as their seat view.
#pragma once

#include "anim/animation_base.h"

namespace mj {

class Image;

/// Lies with its origin on the screen's bottom-right corner.
class AnimAi : public Animation<bool> {
public:
    static constexpr Millis kSlide = 300ms;

    /// Slides in for a new `true`, out for a new `false`.
    void play(const bool& on) override;
    void forceShow();
    void forceHide();
    /// Removes the badge; the next `play` builds it again.
    void release() override;
    std::optional<bool> flag() const { return m_flag; }

protected:
    void load(const bool& on) override;

private:
    Handle<Image> m_badge;
    std::optional<bool> m_flag;
};

/// What `AnimRobot::play` takes.
struct RobotParams {
    bool flag = false;
    /// 2 to 4.
    int seat = 2;
};

class AnimRobot : public Animation<RobotParams> {
public:
    static constexpr Millis kBlinkPeriod = 1500ms;
    static constexpr Millis kSwing = 300ms;

    void play(const RobotParams& params) override;
    void forceShow() { show(); }
    void forceHide();
    void release() override;

protected:
    void load(const RobotParams& params) override;

private:
    void blink();

    Handle<Image> m_body;
    Handle<Image> m_label;
    Handle<Image> m_eye;
    Handle<Timer> m_blinks;
    bool m_flag = false;
};

} // namespace mj
