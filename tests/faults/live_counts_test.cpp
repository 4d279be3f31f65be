// Many hands at a table leave nothing behind: as many drawings, timers and textures live after the last hand as after
// the first, in every rule set. They are counted between hands, once the result has been read and closed and what the
// hand's end started is over. A long run is MJ_FAULT_COUNT hands a rule set.
#include "faults/fault_journey.h"

#include "engine/drawing/drawing_base.h"
#include "engine/event_dispatcher.h"
#include "engine/motion/scheduler.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/room_config.h"
#include "platform/fonts.h"
#include "platform/texture.h"
#include "screens/table/room_messages.h"
#include "standin/accounts.h"
#include "standin/room/rooms.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace mj {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kHands = 13;
#else
constexpr int kHands = 201;
#endif
/// A new player's tips are shown in his first five hands at most, and some views are built when they are first needed
/// and then kept: the counting starts once these are there.
constexpr int kFirstCounted = 5;
/// Each hand is dealt from the same seed, but the banker moves on, so that the same hand comes back every fourth time.
constexpr int kRound = 4;
/// What every seat is shown to have when the table is counted: the digits of an amount are drawings of their own.
constexpr Coins kCountedCoins = 20'000;
/// Long enough for whatever the end of a hand starts.
constexpr Millis kSettle = 10s;

/// What lives in the game.
struct Census {
    int drawings = 0;
    int timers = 0;
    /// Textures that exist, drawn or not, but for those of the glyphs, which are kept once drawn.
    int textures = 0;

    bool operator==(const Census&) const = default;
    friend void PrintTo(const Census& census, std::ostream* out) {
        *out << fmt::format("{} drawings, {} timers, {} textures", census.drawings, census.timers, census.textures);
    }
};

Census census() {
    return {.drawings = DrawingBase::liveCount(),
            .timers = Scheduler::getInstance().runningCount(),
            .textures = Texture::liveCount() - glyphTextureCount()};
}

class LiveCounts : public FaultJourney, public testing::WithParamInterface<GameType> {
protected:
    LiveCounts() : FaultJourney(faultRun(kHands).seed) {}

    static bool dealt() { return room() && G_RoomCfg->isPlaying.get(); }

    /// Plays out the hand at the table in trusteeship, reads its result for a while and closes it, and waits until
    /// what the hand's end started is over.
    void playHand() {
        EventDispatcher::getInstance().dispatch(AskAi{.on = true});
        ASSERT_TRUE(advanceUntil([] { return !dealt(); }, 1200s)) << "the hand does not end";
        // A drawn hand opens no result.
        (void)advanceUntil([] { return resultPopup() != nullptr; }, 8s);
        advance(2s);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverWinPopu);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GameOverLosePopu);
        advance(kSettle);
    }

    /// Readies the player with the coins that he started with, for a hand that is the same as the last.
    void nextHand() {
        if (standin::Account* account = server.accounts().find(MyUserData->id.get())) account->money = kCountedCoins;
        MyUserData->setMoney(kCountedCoins);
        server.rooms().setSeed(m_seed);
        EventDispatcher::getInstance().dispatch(RequestReady{});
        ASSERT_TRUE(advanceUntil(dealt, 60s)) << "no next hand";
    }

    /// With every seat showing the same coins.
    Census atTable() {
        for (const LocalSeat seat : kLocalSeats)
            if (const auto& user = room()->seatModel(seat).user) user->setMoney(kCountedCoins);
        advance(kFrame);
        return census();
    }

    std::uint64_t m_seed = faultRun(kHands).seed;
};

TEST_P(LiveCounts, AfterManyHandsAsManyDrawingsTimersAndTexturesLiveAsAfterTheFirst) {
    const GameType rules = GetParam();
    startGame();
    signIn();
    const std::vector<GameType> played = playedRuleSets();
    if (std::ranges::find(played, rules) == played.end()) GTEST_SKIP() << "the stand-in does not play these rules";
    // The player readies himself, so that the table stands still between hands.
    GameConfig::getInstance().autoReady = false;
    // The last hand counted is in the same place of the banker's round as the first.
    const int last =
        kFirstCounted + (std::max(faultRun(kHands).count, kFirstCounted) - kFirstCounted) / kRound * kRound;
    server.rooms().setSeed(m_seed);
    sitAt(rules);
    ASSERT_TRUE(advanceUntil(dealt, 60s));
    std::optional<Census> first;
    for (int hand = 1; hand <= last; ++hand) {
        if (hand > 1) nextHand();
        playHand();
        if (HasFatalFailure()) return;
        if (hand == kFirstCounted) first = atTable();
    }
    const Census after = atTable();
    EXPECT_EQ(after, *first) << "after hand " << last << " against hand " << kFirstCounted;
    if (faultRun(kHands).isLong) {
        report("live_count_hands", last);
        report("live_drawings", after.drawings);
        report("live_timers", after.timers);
        report("live_textures", after.textures);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, LiveCounts, testing::ValuesIn(kGameTypes),
                         [](const testing::TestParamInfo<GameType>& info) {
                             return fmt::format("rules{}", static_cast<int>(info.param));
                         });

} // namespace
} // namespace mj
