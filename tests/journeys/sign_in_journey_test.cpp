#include "model/player/user_data.h"
#include "protocol/packets/web_tunnel.h"
#include "support/journey/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace mj {
namespace {

using SignIn = GameTest;

TEST_F(SignIn, TheStandinKnowsEveryRequestThatTheGameSendsAtSignIn) {
    Scope scope;
    std::set<std::string> asked;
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
}

} // namespace
} // namespace mj
