/*
 * Sends a stack of coins one after another along the same path. `play` lays them out hidden, `fly`
 * starts them after the delay, and `stop` destroys the whole stream.
 */
#include "screens/table/anim/coin_fly_anim.h"

#include "ui/widgets/image.h"

namespace mj {

void AnimationCoinFly::play(const CoinFlyParams& params) {
    if (m_playing || !alive()) return;
    m_playing = true;
    m_flight = params.to - params.from;
    setSize(kSize);
    setPos(params.from);
    for (int coin = 0; coin < kCoins; ++coin) add<Image>(kCoin);
    hide();
    runAfter(m_steps, params.delay, [this] { fly(); });
}

void AnimationCoinFly::fly() {
    show();
    int order = 1;
    for (DrawingBase* coin : getChildren()) {
        coin->addPropTranslate(kCoinSlot, {0, 0}, m_flight, {.duration = kFlight, .delay = kGap * order});
        ++order;
    }
    // The last coin leaves at 15 × 50 = 750 ms and lands at 1250 ms; the stream goes at 1450 ms.
    runAfter(m_steps, kGap * kCoins + kLinger, [this] { stop(); });
}

void AnimationCoinFly::stop() {
    m_steps.reset();
    // `release` leads here too, so a stream that is already ending must not be destroyed again.
    if (alive() && !ending()) destroy();
}

} // namespace mj
