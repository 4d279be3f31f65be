#include "model/player/user_data.h"
#include "model/settings/guide_config.h"
#include "screens/common/hostess/hostess.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// A guest who registers on this device meets the rule-set chooser in the lobby once; after it has gone, no lobby of
// any later run offers it again.
TEST_F(GameTest, ANewPlayerMeetsTheChooserOnceAndNeverAfterARestart) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    ASSERT_TRUE(MyUserData->isRegister.get());
    ASSERT_TRUE(advanceUntil([] { return isShown("windowManager/GuidePopu"); }, 5s));
    EXPECT_EQ(GuideConfig::getInstance().guidePopued, 0);
    // The lobby's hostess stands behind it.
    ASSERT_TRUE(Hostesses::getInstance().forType(GameType::GBMJ));
    EXPECT_FALSE(Hostesses::getInstance().forType(GameType::GBMJ)->onDismiss());

    EXPECT_TRUE(WindowManager::getInstance().onKeyBack());
    advance(1s);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::GuidePopu));
    EXPECT_EQ(GuideConfig::getInstance().guidePopued, 1);

    restartGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    EXPECT_FALSE(MyUserData->isRegister.get());
    advance(5s);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::GuidePopu));
}

} // namespace
} // namespace mj

#include "app/app.h"
#include "engine/state_machine.h"
#include "model/table/room_config.h"
#include "protocol/packets/play.h"
#include "screens/guide/guide_manager.h"

namespace mj {
namespace {

// At a Guobiao table the player's first discard of the hand brings the guide's tip, counted for him.
TEST_F(GameTest, TheFirstDiscardAtATableBringsTheGuidesTip) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(1s);
    WindowManager::getInstance().closeWindowByTag(WindowTag::GuidePopu);
    advance(500ms);
    ASSERT_EQ(GuideConfig::getInstance().isFinish, 0);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 3s));
    const UserId me = MyUserData->id.get();
    standin::Table& table = *server.rooms().tableOf(me);
    ASSERT_TRUE(advanceUntil([&table] { return table.hand() && !table.hand()->state()[ServerSeat{0}].tiles.empty(); }));
    advance(5s);
    ASSERT_FALSE(GuideManager::getInstance().tipLayout());
    // A discard that the player chose, as the server confirms it.
    const Tile tile = table.hand()->state()[table.seatOf(me)].tiles.front();
    server.push(me, OutCardBd{.iUserId = me, .iCard = tile});
    advance(100ms);
    ASSERT_TRUE(GuideManager::getInstance().tipLayout());
    EXPECT_EQ(GuideConfig::getInstance().count("firstOutCardGbmj"), 1);
    EXPECT_NE(find<Text>("guideManager/newGuide/tip_bg/tip_text").getText().find("国标麻将"), std::string::npos);
}

} // namespace
} // namespace mj
