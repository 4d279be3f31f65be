#include "screens/table/anim/coin_fly_anim.h"

#include "base/log.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AnimationCoinFly");

} // namespace

void AnimationCoinFly::play(const std::any& params) {
    if (m_playing || !alive()) return;
    const auto* given = std::any_cast<CoinFlyParams>(&params);
    if (!given) {
        logger.printError("err pos");
        return;
    }
    m_playing = true;
    m_flight = given->to - given->from;
    setSize(kSize);
    setPos(given->from);
    for (int coin = 0; coin < kCoins; ++coin) add<Image>(kCoin);
    hide();
    runAfter(m_steps, given->delay, [this] { fly(); });
}

void AnimationCoinFly::fly() {
    show();
    int order = 1;
    for (DrawingBase* coin : getChildren()) {
        coin->addPropTranslate(kCoinSlot, {0, 0}, m_flight, {.duration = kFlight, .delay = kGap * order});
        ++order;
    }
    runAfter(m_steps, kGap * kCoins + kLinger, [this] { stop(); });
}

void AnimationCoinFly::stop() {
    m_steps.reset();
    if (alive() && !ending()) destroy();
}

} // namespace mj
