// The local player's win: the whole table zooms in with a bounce about a point near the bottom of the screen,
// trembles and settles back.
#pragma once

#include "anim/animation_base.h"

namespace mj {

class AnimationWinGame : public Animation<NoParams> {
public:
    static constexpr float kZoom = 1.3F;
    static constexpr Millis kZoomTime = 250ms;
    static constexpr Millis kSwing = 50ms;
    static constexpr int kSwings = 21;
    static constexpr float kTremble = 3;
    /// The room's prop slots that it fills.
    static constexpr int kZoomInSlot = 100;
    static constexpr int kShakeSlot = 105;
    static constexpr int kZoomBackSlot = 110;

    /// Moves `room`, under which it lies, so that it ends with the room.
    explicit AnimationWinGame(DrawingBase& room);

    /// Ends a win still playing on `room` first, so that the new one has the room's slots, then plays a new one.
    static AnimationWinGame& playOn(DrawingBase& room);

    void play(const NoParams& params = {}) override;
    void stop() override;

private:
    void zoomBack();

    Handle<DrawingBase> m_room;
    int m_swings = 0;
};

} // namespace mj
