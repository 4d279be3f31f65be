/*
 * Rolls two dice and reports when they have rested. Playing settles the result first, because
 * loading builds each die's twelve frames around it. A 60 ms timer then steps both dice together
 * while a short path motion brings them in. Frame 11 is the result, reached at 660 ms; the
 * callback and the release follow at tick 21, after 1260 ms.
 */
#include "screens/table/anim/shaizi_anim.h"

#include "base/random.h"
#include "engine/screen_metrics.h"
#include "model/game_types.h"
#include "model/table/room_config.h"
#include "screens/table/anim/table_anims.h"
#include "ui/widgets/images.h"

#include <fmt/core.h>

#include <vector>

namespace mj {
namespace {

constexpr int kPoses = 4;
constexpr int kFly = 1;

bool isFace(int value) {
    return value >= 1 && value <= 6;
}

} // namespace

DicePair chooseDice(const ShaiziParams& params, bool serverThrow, Random& random) {
    // A die from the wire that shows no face is as good as none.
    if (serverThrow && isFace(params.iSH_ShaiziNum1) && isFace(params.iSH_ShaiziNum2))
        return {params.iSH_ShaiziNum1, params.iSH_ShaiziNum2};
    // The target runs from 1 to 4, and the second remainder keeps it there for negative
    // differences. East 0 and banker 2 give 2 + 1 = 3, which the sums 3, 7 and 11 meet.
    const int target = ((params.eastSeatId.value - params.bankSeatId.value + 4) % 4 + 4) % 4 + 1;
    std::vector<DicePair> pairs;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if ((a + b - 1) % 4 + 1 == target) pairs.push_back({a, b});
    // Ordered pairs are listed, so 1-2 and 2-1 count separately. Each target has at least eight,
    // so the list is never empty.
    return random.pick(pairs);
}

std::array<std::pair<int, int>, 12> diceFrames(int result, Random& random) {
    // Each face lies in the pool twice and a drawn one is taken out, so eleven draws leave one
    // behind.
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    std::array<std::pair<int, int>, 12> frames{};
    for (int i = 1; i <= 11; ++i) {
        const int drawn = random.between(0, static_cast<int>(pool.size()) - 1);
        // The poses run 1, 2, 3, 4 and start again, so the eleventh frame has pose 3.
        frames[i - 1] = {pool[drawn], (i - 1) % kPoses + 1};
        pool.erase(pool.begin() + drawn);
    }
    frames[11] = {result, 1};
    return frames;
}

std::string diceImage(int face, int pose) {
    return fmt::format("animation/shaizi/{}-{}.png", face, pose);
}

void AniShaiziAnim::load(const ShaiziParams& /*params*/) {
    if (m_left) return;
    const auto die = [this](int result) -> Images& {
        FileList files;
        for (const auto& [face, pose] : diceFrames(result, animRandom())) files.push_back(diceImage(face, pose));
        return add<Images>(files);
    };
    Images& left = die(m_result[0]);
    Images& right = die(m_result[1]);
    const Size one = left.getSize();
    setSize(one.width + right.getSize().width, one.height);
    setAlign(kAlignCenter);
    setPos(display::cx(), display::cy());
    left.setPos(-one.width / 2, 0);
    right.setPos(one.width / 2, 0);
    m_left = left;
    m_right = right;
    hide();
}

void AniShaiziAnim::play(const ShaiziParams& params) {
    m_onComplete = params.onComplete;
    const bool thrown = G_RoomCfg && ruleSetRow(G_RoomCfg->gameType.get()).diceFromServer;
    // This must come before Animation::play, since load reads m_result.
    m_result = chooseDice(params, thrown, animRandom());
    Animation::play(params);
    show();
    runEvery(m_steps, kTick, [this] { tick(); });
    for (Images* die : {m_left.get(), m_right.get()}) {
        // Both dice take the same path, which ends at no offset, so they land side by side where
        // load put them.
        die->addPropTranslatePath(kFly, easedCurve(-200, 0, Ease::SinIn), easedCurve(-100, 0, Ease::SinOut),
                                  {.duration = 200ms});
    }
}

void AniShaiziAnim::tick() {
    ++m_tick;
    // Index 0 shows before the first tick; from tick 12 on the dice lie still.
    if (m_tick <= kRestTick) {
        m_left->setImageIndex(m_tick);
        m_right->setImageIndex(m_tick);
    }
    if (m_tick == kEndTick) {
        // The callback is moved out before the call, so it runs once at most. It may end this
        // animation itself, hence the check before the release.
        auto onComplete = std::move(m_onComplete);
        m_onComplete = nullptr;
        if (onComplete) onComplete();
        if (alive()) release();
    }
}

// Stopping early drops the timer without calling the callback.
void AniShaiziAnim::stop() {
    m_steps.reset();
    m_tick = 0;
}

} // namespace mj
