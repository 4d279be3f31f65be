// The roll of two dice that opens a hand: they fly in tumbling and come to rest on a pair whose sum points from the
// east seat to the banker.
#pragma once

#include "anim/animation_base.h"
#include "protocol/seat.h"

#include <array>
#include <functional>

namespace mj {

class Images;
class Random;

/// What `AniShaiziAnim::play` takes.
struct ShaiziParams {
    ServerSeat eastSeatId{};
    ServerSeat bankSeatId{};
    /// The dice of a Shanghai deal; 0 where the server sends none.
    int iSH_ShaiziNum1 = 0;
    int iSH_ShaiziNum2 = 0;
    std::function<void()> onComplete;
};

using DicePair = std::array<int, 2>;

/// The server's dice, in a rule set that shows them, when both are faces; otherwise a pair drawn evenly from those
/// whose sum counts from the east seat round to the banker.
DicePair chooseDice(const ShaiziParams& params, bool serverThrow, Random& random);
/// The eleven tumbling frames of one die and its resting frame, as (face, pose): no face more than twice on the way.
std::array<std::pair<int, int>, 12> diceFrames(int result, Random& random);
std::string diceImage(int face, int pose);

class AniShaiziAnim : public Animation<ShaiziParams> {
public:
    static constexpr AnimationTag kTag = AnimationTag::ShaiZi;
    static constexpr Millis kTick = 60ms;
    static constexpr int kRestTick = 11;
    static constexpr int kEndTick = 21;

    void play(const ShaiziParams& params) override;
    void stop() override;
    DicePair result() const { return m_result; }

protected:
    void load(const ShaiziParams& params) override;

private:
    void tick();

    std::function<void()> m_onComplete;
    DicePair m_result{1, 1};
    int m_tick = 0;
    Handle<Images> m_left;
    Handle<Images> m_right;
    Scope m_steps{*this};
};

} // namespace mj
