#include "app/app.h"
#include "app/room_loading.h"
#include "base/log.h"
#include "engine/state_machine.h"
#include "model/economy/item_data.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/welfare_info_data.h"
#include "net/php_manager.h"
#include "support/journey/game_test.h"
#include "ui/overlays/game_loading.h"

namespace mj {
namespace {

/// The whole game against the stand-in: what the player has once the lobby login's requests are answered.
class SignInJourney : public GameTest {
protected:
    SignInJourney() {
        // A test build logs all the way, so every line can be looked at.
        launch.startValues.set("isTest", 1);
        DEBUG_MODE = true;
        listenToLog(logging, [this](std::string_view line) { log.emplace_back(line); });
    }

    std::vector<std::string> log;
    /// Declared after the log, so that the game's last lines, written as the test ends, find it still there.
    Scope logging;
};

TEST_F(SignInJourney, TheRequestsAfterTheLoginFillTheModelsAndLeaveNoShade) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    ASSERT_TRUE(advanceUntil([] { return MyLevelConfigData->init.get() && !GameLoading::getInstance().isPlaying(); }));
    advance(1s);

    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
    EXPECT_TRUE(ShieldData::getInstance().init.get());
    EXPECT_TRUE(MyBaseInfoData->init.get());
    EXPECT_TRUE(MySignAwardData->init.get());
    EXPECT_TRUE(ItemConfig->init.get());
    EXPECT_TRUE(MyFriendData->init.get()) << "the online states completed the friend list";
    EXPECT_TRUE(WelfareInfoData::getInstance().inited.get()) << "every reward has reported";

    // The session key and the channel's key travel with the requests, and no log line holds them.
    const std::string session = MyUserData->sessionId.get();
    ASSERT_FALSE(session.empty());
    ASSERT_FALSE(log.empty());
    for (const std::string& secret : {session, PhpManager::getInstance().appkey}) {
        for (const std::string& line : log) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(SignInJourney, ARoomEntryWhoseConnectionIsLostIsGivenUpAtOnce) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    // The request goes down with the link.
    machine.network.link().cut();
    advance(100ms);
    EXPECT_FALSE(GlobalRoomLoading->isPlaying());
    // Connected and signed in again, the player is still in the lobby and may ask again.
    advance(3s);
    EXPECT_NE(StateChange::currentState(), States::Room);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    EXPECT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 5s));
}

} // namespace
} // namespace mj
