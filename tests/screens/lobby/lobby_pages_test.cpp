#include "engine/motion/scheduler.h"
#include "model/game_types.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "screens/common/hostess/hostess.h"
#include "screens/lobby/lobby_mid_view.h"
#include "screens/lobby/lobby_test.h"

#include <random>

namespace mj {
namespace {

using enum GameType;

class LobbyPages_ : public LobbyTest {
protected:
    static LobbyPages& pages() { return lobby().pages(); }
    static void setLastTypes(GameType second, GameType last) {
        GameConfig::getInstance().setLastType(second);
        GameConfig::getInstance().setLastType(last);
    }
};

TEST_F(LobbyPages_, TheHomePageOffersTheLikeliestTwoRuleSets) {
    struct Case {
        GameType last;
        GameType second;
        std::optional<GameType> suggested;
        std::set<GameType> offered;
        std::optional<GameType> forced;
        std::vector<GameType> shown;
    };
    const std::set<GameType> all(kGameTypes.begin(), kGameTypes.end());
    const Case cases[] = {
        {GBMJ, GDMJ, {}, all, {}, {GBMJ, GDMJ}},
        // A suggestion equal to the last rule set brings the one before it.
        {GBMJ, GDMJ, GBMJ, all, {}, {GBMJ, GDMJ}},
        {GBMJ, GDMJ, HBMJ, all, {}, {HBMJ, GBMJ}},
        // Rule sets no longer offered give way to the offer, without one shown twice.
        {GBMJ, GDMJ, {}, {GDMJ, SHMJ}, {}, {GDMJ, SHMJ}},
        {GBMJ, CSMJ, {}, {SHMJ}, {}, {SHMJ}},
        {GBMJ, GDMJ, {}, all, CSMJ, {CSMJ, GBMJ}},
    };
    // Without the room levels, the offer is what the client may play.
    MyLevelConfigData->clear();
    for (const Case& test : cases) {
        setLastTypes(test.second, test.last);
        GameConfig::getInstance().suggestGameType = test.suggested;
        *GameSupportStateMap = test.offered;
        Deployment::getInstance().ForceSuggestGameType = test.forced;
        EXPECT_EQ(LobbyPages::homeGameTypes(), test.shown) << static_cast<int>(test.last);
    }
}

TEST_F(LobbyPages_, TheLevelPageOfARuleSetMakesItTheLastOne) {
    setLastTypes(GDMJ, GBMJ);
    pages().onShowThirdPage(GDMJ);
    EXPECT_EQ(page(), LobbyPage::RoomLevels);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GDMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastSecondType(), GBMJ);
    ASSERT_NE(pages().levelView(), nullptr);
    EXPECT_EQ(pages().levelView()->gameType(), GDMJ);

    // The same page again is not built again; another rule set's is.
    LobbyMidView* shown = pages().levelView();
    pages().onShowThirdPage(GDMJ);
    EXPECT_EQ(pages().levelView(), shown);
    pages().onShowThirdPage(SHMJ);
    advance(100ms);
    EXPECT_EQ(pages().levelView()->gameType(), SHMJ);

    // One that is not offered changes nothing.
    GameSupportStateMap->erase(HBMJ);
    pages().onShowThirdPage(HBMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), SHMJ);
    EXPECT_EQ(pages().levelView()->gameType(), SHMJ);
}

TEST_F(LobbyPages_, AStoredLevelPageOfARuleSetNoLongerOfferedOpensHome) {
    pages().onShowThirdPage(WHMJ);
    GameSupportStateMap->erase(WHMJ);
    pages().initMahjongView(true);
    EXPECT_EQ(page(), LobbyPage::Home);
    EXPECT_TRUE(isShown("first_mahjong_view/btn_more_game"));
}

TEST_F(LobbyPages_, BackRetracesThePagesAndOnlyTheWayHomeBringsTheBarBack) {
    auto& bar = find("LobbyLayout/view_bottom");
    pages().onShowSecondPage();
    pages().onShowThirdPage(SHMJ);
    advance(1s);
    // Moved away, the bar takes no taps.
    EXPECT_FALSE(bar.getPickable());
    EXPECT_TRUE(pages().judgeAndBack());
    EXPECT_EQ(page(), LobbyPage::MoreGames);
    EXPECT_FALSE(bar.getVisible());
    EXPECT_TRUE(pages().judgeAndBack());
    EXPECT_EQ(page(), LobbyPage::Home);
    EXPECT_TRUE(bar.getVisible() && bar.getPickable());
    EXPECT_TRUE(bar.hasProp(LobbyPages::kSlideSlot));
    advance(1s);
    EXPECT_TRUE(isShown("view_bottom/btn_friend"));
    EXPECT_FALSE(pages().judgeAndBack());

    // A level page reached from home leads straight back home.
    pages().onShowThirdPage(SHMJ);
    EXPECT_TRUE(pages().judgeAndBack());
    EXPECT_EQ(page(), LobbyPage::Home);
}

TEST_F(LobbyPages_, ShowingHomeAgainReplaysItsEntrance) {
    advance(2s);
    EXPECT_NEAR(find("first_mahjong_view/btn_enter_room").look().offset.x, 0, 0.01);
    pages().onShowFirstPage();
    auto& enter = find("first_mahjong_view/btn_enter_room");
    EXPECT_NEAR(enter.look().offset.x, 150, 0.01);
    EXPECT_NEAR(enter.look().tint.a, 0, 0.01);
    advance(2s);
    EXPECT_NEAR(enter.look().offset.x, 0, 0.01);
}

TEST_F(LobbyPages_, FriendRoomsFollowTheirSwitch) {
    ShieldData::getInstance().friendFlag.set(true);
    EXPECT_FALSE(isShown("first_mahjong_view/btn_create_room"));
    EXPECT_FALSE(isShown("first_mahjong_view/btn_enter_room"));
    EXPECT_TRUE(isShown("first_mahjong_view/btn_more_game"));
    ShieldData::getInstance().friendFlag.set(false);
    EXPECT_TRUE(isShown("first_mahjong_view/btn_create_room"));
    EXPECT_TRUE(isShown("first_mahjong_view/btn_enter_room"));
}

TEST_F(LobbyPages_, PagesThatAreGoneAreNotCalledByTheirTimersOrButtons) {
    // Pages over the lobby's layout that go while the lobby stays, with the change of hostess still to come.
    auto other = std::make_unique<LobbyPages>(lobby(), lobby().bar().bottomButtons());
    other->onShowThirdPage(GDMJ);
    other.reset();
    advance(500ms);
    ASSERT_NE(pages().girlAnimType(), GDMJ);
    if (GrilEnterAnim* asked = Hostesses::getInstance().forType(GDMJ)) {
        EXPECT_TRUE(asked->onDismiss());
    }
}

TEST_F(LobbyPages_, TheHostessFollowsTheRuleSetAndStandsWhereThePageWantsHer) {
    Hostesses& hostesses = Hostesses::getInstance();
    auto& holder = find("LobbyLayout/view_enteranim");
    setLastTypes(GDMJ, GBMJ);
    pages().onShowFirstPage();
    advance(500ms);
    EXPECT_FALSE(hostesses.forType(GBMJ)->onDismiss());
    EXPECT_FLOAT_EQ(holder.getPos().x, LobbyPages::kHolderHomeX);
    pages().onShowThirdPage(GDMJ);
    advance(500ms);
    EXPECT_EQ(pages().girlAnimType(), GDMJ);
    EXPECT_TRUE(hostesses.forType(GBMJ)->onDismiss());
    EXPECT_FLOAT_EQ(holder.getPos().x, LobbyPages::kHolderOtherX);
    // Quick changes leave exactly one on the stage.
    pages().onShowThirdPage(GBMJ);
    advance(70ms);
    pages().onShowThirdPage(GDMJ);
    advance(70ms);
    pages().onShowThirdPage(GBMJ);
    advance(500ms);
    EXPECT_FALSE(hostesses.forType(GBMJ)->onDismiss());
    if (GrilEnterAnim* other = hostesses.forType(GDMJ)) {
        EXPECT_TRUE(other->onDismiss());
    }

    // Back from a table, the lobby is built anew on the page it left, and she shows again.
    visitTable();
    EXPECT_EQ(page(), LobbyPage::RoomLevels);
    EXPECT_FALSE(hostesses.forType(GBMJ)->onDismiss());
}

TEST_F(LobbyPages_, QuickChangesBetweenAllRuleSetsLeaveOneHostessAndNoTimerOfAnother) {
    Hostesses& hostesses = Hostesses::getInstance();
    const auto& holder = find("LobbyLayout/view_enteranim");
    const auto shownOnStage = [&holder] {
        return std::ranges::count_if(holder.getChildren(),
                                     [](const DrawingBase* child) { return child->getName() == "hostess"; });
    };
    hostesses.releaseAll();
    advance(100ms);
    // What the lobby runs without a hostess.
    const int quiet = Scheduler::getInstance().runningCount();

    std::mt19937 chance(26);
    GameType last = GBMJ;
    for (int change = 0; change < 120; ++change) {
        last = kGameTypes.at(chance() % kGameTypes.size());
        pages().onShowThirdPage(last);
        advance(Millis(chance() % 160));
        // The one that goes may still be fading while the next enters.
        ASSERT_LE(shownOnStage(), 2) << "change " << change;
    }
    advance(500ms);
    GrilEnterAnim* own = hostesses.forType(last);
    ASSERT_NE(own, nullptr) << "every rule set has her hostess";
    EXPECT_EQ(shownOnStage(), 1);
    for (const GameType type : kGameTypes) {
        GrilEnterAnim* hostess = hostesses.forType(type);
        ASSERT_NE(hostess, nullptr) << static_cast<int>(type);
        EXPECT_EQ(hostess->onDismiss(), hostess != own) << static_cast<int>(type);
        // The Changsha film's timer is its own, and goes with it.
        EXPECT_EQ(hostess->film() != nullptr, hostess == own && own == hostesses.forType(CSMJ))
            << static_cast<int>(type);
        if (hostess != own) {
            EXPECT_EQ(hostess->root(), nullptr) << static_cast<int>(type);
        }
    }
    // A full cycle of the one that shows, then none: every timer of theirs has gone with them.
    advance(5s);
    hostesses.releaseAll();
    advance(100ms);
    EXPECT_EQ(Scheduler::getInstance().runningCount(), quiet);
}

} // namespace
} // namespace mj
