// Wuhan and Changsha played by taps alone: from the lobby's page of every rule set to a level, a won hand, its result
// and the next hand.
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "standin/room/rooms.h"
#include "support/journey/game_test.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// One rule set: the type the room must report, the name of its button on the lobby's second page,
// and the wall that deals a hand one tile short of winning.
struct Case {
    GameType type;
    const char* button;
    standin::ChosenWall wall;
};

// GoogleTest finds this by the argument's namespace, so it has to stand beside Case; without it a
// failure would print raw bytes.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.button;
}

class TappedToAResult : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(TappedToAResult, FromTheLobbyToTheResultAndTheNextHand) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && MyLevelConfigData->init.get(); }));
    advance(1s);
    closeLobbyPopups();
    advance(1s);
    // Chosen before the table is entered, so that the first hand is dealt from it.
    server.rooms().chooseWall(GetParam().wall);

    tap("first_mahjong_view/btn_more_game");
    advance(1s);
    tap(std::string("second_mahjong_view/") + GetParam().button);
    advance(1s);
    tap("third_mahjong_view/card_1/entrance_btn");
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 5s));
    EXPECT_EQ(G_RoomCfg->gameType.get(), GetParam().type);
    tapWhenShown("readyBtn");

    // The first draw completes the hand.
    ASSERT_TRUE(advanceUntil([] { return tryFind("operatePanel/huBtn") && isShown("operatePanel/huBtn"); }, 30s));
    tap("operatePanel/huBtn");
    tapWhenShown("gameOverWinPopu/img_bg/btn_view/again_btn", 15s);
    ASSERT_TRUE(
        advanceUntil([] { return !WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu); }, 2s));
    EXPECT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s)) << "again readies for the next hand";
}

// Each hand has thirteen tiles, four runs and a single tile, and the first draw pairs the single:
// 9s with 9s, 5s with 5s. Wuhan's wildcard 5s is in neither the hand nor the draw. The button
// names double as test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    WuhanAndChangsha, TappedToAResult,
    testing::Values(Case{GameType::WHMJ, "whmj", {.mine = "123m 456m 789m 123p 9s", .myDraws = "9s", .wild = "5s"}},
                    Case{GameType::CSMJ, "csmj", {.mine = "123m 456m 789p 234s 5s", .myDraws = "5s"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.button); });

} // namespace
} // namespace mj
