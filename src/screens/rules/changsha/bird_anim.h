// Changsha's bird catch at the end of a won hand: a burst, then the bird, or the bird tile when no seat is hit, in a
// ring of light, flies to the seat it lands on and settles with a closing flourish. A root animation, so that the
// Back key waits for it.
#pragma once

#include "anim/animation_base.h"
#include "protocol/seat.h"
#include "protocol/tile.h"

#include <functional>

namespace mj {

class Card;
class Image;
class SwfPlayer;

/// What `AnimZhaNiao::play` takes.
struct ZhaNiaoParams {
    /// The bird hit a seat.
    bool zhaNiaoStatus = false;
    /// Face down when 0.
    Tile zhaNiaoCard;
    /// Once, near the end.
    std::function<void()> completeCallBack;
    /// The bird looks the other way.
    bool mirror = false;
    Vec2 start{};
    Vec2 end{};
    Millis duration = 400ms;
    Millis delay{};
};

/// The flight to a seat, from the screen's centre: `mirror` for the left seat.
ZhaNiaoParams birdFlightTo(LocalSeat seat);

class AnimZhaNiao : public Animation<ZhaNiaoParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::ZhaNiaoAnim;
    static constexpr Millis kTileShow = 1000ms;
    static constexpr int kShowFrame = 10;
    static constexpr int kFlyFrame = 20;
    static constexpr int kLandFrame = 20;

    void play(const ZhaNiaoParams& params) override;
    void stop() override;

    /// What flies: the bird when it hit, else the tile. None before the play or after the end.
    DrawingBase* flyer() const;
    DrawingBase* group() const { return m_group.get(); }
    Card* tile() const { return m_tile.get(); }

protected:
    void teardown() override;

private:
    void burst();
    void showFlyer();
    void fly();
    void land();
    /// Its own end: the manager lets go of it and it goes.
    void finish();

    ZhaNiaoParams m_params;
    Handle<Node> m_group;
    Handle<SwfPlayer> m_ring;
    Handle<Card> m_tile;
    Handle<Image> m_bird;
    Handle<SwfPlayer> m_burst;
    Handle<SwfPlayer> m_landing;
    Handle<SwfPlayer> m_tail;
    Handle<Timer> m_tileTimer;
    bool m_finished = false;
};

} // namespace mj
