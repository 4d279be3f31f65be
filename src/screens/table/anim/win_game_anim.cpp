/*
 * Moves the room itself through prop slots, with this node only as the conductor. Each stage
 * starts the next from its event: zoom in, 21 swings, zoom back, release. The room is held by a
 * handle and checked at each stage, since it may go first.
 */
#include "screens/table/anim/win_game_anim.h"

#include "engine/screen_metrics.h"

namespace mj {
namespace {

constexpr float kPivotAboveBottom = 100;

Pivot pivotOn(const DrawingBase& room) {
    // The screen's point, in the room's own frame.
    return Pivot{room.convertSurfacePointToView({display::cx(), display::bottom() - kPivotAboveBottom})};
}

} // namespace

AnimationWinGame::AnimationWinGame(DrawingBase& room) : m_room(room) {}

AnimationWinGame& AnimationWinGame::playOn(DrawingBase& room) {
    for (DrawingBase* child : room.getChildren())
        if (auto* older = dynamic_cast<AnimationWinGame*>(child); older && older->alive()) older->release();
    auto& win = room.add<AnimationWinGame>(room);
    win.play();
    return win;
}

void AnimationWinGame::play(const NoParams& params) {
    Animation::play(params);
    if (!m_room) return;
    m_swings = 0;
    m_room->addPropScale(kZoomInSlot, 1, kZoom, {.duration = kZoomTime, .ease = Ease::BounceOut}, pivotOn(*m_room))
        .setEvent([this] {
            if (!m_room) return;
            m_room->addPropTranslate(kShakeSlot, {0, 0}, {kTremble, kTremble}, {.duration = kSwing, .type = kAnimLoop})
                .setEvent([this] {
                    // Testing for equality starts the way back once, even if a further swing is
                    // counted.
                    if (++m_swings == kSwings) zoomBack();
                });
        });
}

void AnimationWinGame::zoomBack() {
    if (!m_room) {
        release();
        return;
    }
    m_room->removeProp(kShakeSlot);
    // The zoom-in must come off before the way back starts at 1.3, or the two scales would stack
    // to 1.69.
    m_room->removeProp(kZoomInSlot);
    m_room->addPropScale(kZoomBackSlot, kZoom, 1, {.duration = kZoomTime, .ease = Ease::BackIn}, pivotOn(*m_room))
        .setEvent([this] { release(); });
}

// The room outlives the animation, so a win cut short must take its motions off or the table would
// stay zoomed.
void AnimationWinGame::stop() {
    if (!m_room) return;
    for (const int slot : {kZoomInSlot, kShakeSlot, kZoomBackSlot}) m_room->removeProp(slot);
}

} // namespace mj
