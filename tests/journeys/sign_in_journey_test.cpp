/*
 * Signs in against the in-process server and checks what passes between the two at that time. The
 * first test records the method key of web requests from before the game starts, then compares the
 * record with the methods the server can answer and with the user data the replies fill. The
 * second checks that no picture page had to be read at the moment of drawing.
 */
#include "engine/pictures.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/daily_gifts.h"
#include "protocol/packets/web_tunnel.h"
#include "support/journey/game_test.h"
#include "support/screenshot.h"

#include <gmock/gmock.h>

#include <set>

namespace mj {
namespace {

using SignIn = GameTest;

TEST_F(SignIn, TheStandinKnowsEveryRequestThatTheGameSendsAtSignIn) {
    Scope scope;
    std::set<std::string> asked;
    // Connected before startGame, so the earliest requests are caught too. An envelope with m
    // "login" and p "index" is kept as "login#index"; repeats collapse in the set.
    server.requested.connect(scope, [&](const Packet& packet) {
        if (const auto* request = packet.as<PhpRequest>()) {
            asked.insert(request->envelope["m"].asString() + "#" + request->envelope["p"].asString());
        }
    });
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(5s);

    EXPECT_THAT(asked, testing::IsSupersetOf({"login#index", "apple#check", "basecfg#index", "baseinfo#index",
                                              "friend#friend_list", "friend#require_list"}));
    for (const std::string& method : asked) EXPECT_TRUE(server.web().has(method)) << method;

    // What the replies fill.
    EXPECT_EQ(MyUserData->money.get(), standin::kStartingCoins);
    EXPECT_TRUE(MyLevelConfigData->init.get());
    EXPECT_TRUE(MySignAwardData->init.get());
    EXPECT_EQ(MySignAwardData->count(), 5u);
    EXPECT_TRUE(MyFriendAddData->init.get());
}

TEST_F(SignIn, TheStartScreenAndTheFirstFrameOfTheLobbyFindTheirPagesReadAhead) {
    startGame();
    advance(16ms);
    screenshot();
    // No further advance follows, so the second screenshot comes as soon as the lobby is the
    // current state.
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && StateChange::currentState() == States::Lobby; }));
    screenshot();
    EXPECT_EQ(Pictures::getInstance().pagesReadWhenDrawn(""), 0);
}

} // namespace
} // namespace mj
