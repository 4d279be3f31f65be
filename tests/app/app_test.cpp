/*
 * The whole game runs against a test server, and the tests record which web requests reach it.
 * They follow the connection and automatic login, then repeat the lobby login to check the burst
 * of requests it sends. A separate test covers when a web answer counts as accepted.
 */
#include "app/app.h"
#include "app/replies/reply_tools.h"

#include "engine/dict.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/web_tunnel.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

using enum WebCommand;

class AppTest : public GameTest {
protected:
    AppTest() {
        // Connected before the game starts, so the requests of the automatic login are recorded
        // too. Packets that are not web requests are passed over.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>()) sent.push_back(request->cmd);
        });
    }

    // A failed ASSERT leaves this function but not the test that called it.
    void connect() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
        // The automatic login and the requests that its answers bring.
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        // Lets the requests that follow the login arrive before the list is emptied, so that they
        // are not taken for those of a later login.
        advance(2s);
        sent.clear();
    }

    void logInAgain() {
        sent.clear();
        // Calls the handler directly, without a new connection.
        app->onLoginLobbySuccess();
        advance(100ms);
    }

    std::vector<WebCommand> sent;
};

TEST_F(AppTest, TheGameConnectsToTheListedGateAndSignsIn) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
    EXPECT_EQ(machine.network.link().port, kGatePort);
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    EXPECT_EQ(find<Text>("LobbyLayout/text_nick").getText(), MyUserData->nick.get());
}

TEST_F(AppTest, EveryLobbyLoginSendsTheBurstAndTellsTheServerOfAnUpdateOnce) {
    connect();
    // The saved version marks a finished update, which the next login reports to the server once.
    Dict update(App::kUpdateDict);
    update.setString(App::kVersionKey, "1.5.0");
    update.save();
    logInAgain();
    // The room levels, the recommended amounts and the items came with the first login, and stay.
    const std::vector<WebCommand> first{
        ONEKEY_HIDE_PHP_REQUEST,   NOTIFY_UPDATE_AWARD_PHP_REQUEST, GET_BASECONFIG_PHP_REQUEST,
        GET_BASEINFO_PHP_REQUEST,  PAY_CONFIG_PHP_REQUEST,          NEW_PAY_PHP_REQUEST,
        FIRST_PAY_BAG_PHP_REQUEST, GET_FRIEND_LSIT_PHP_REQUEST,     FRIEND_SHENQING_LIST_REQUEST};
    // The answers bring requests of their own after these.
    ASSERT_GE(sent.size(), first.size());
    // Just the beginning is compared, and the size check before it keeps the range inside the
    // list.
    EXPECT_EQ(std::vector(sent.begin(), sent.begin() + std::ssize(first)), first);
    logInAgain();
    // The first login used up the mark, so this one has no update to tell of.
    EXPECT_EQ(std::ranges::count(sent, NOTIFY_UPDATE_AWARD_PHP_REQUEST), 0);
}

// The data must be there and must not be false, yet 0 is accepted: a plain test for truth would
// refuse it.
TEST(WebAnswer, IsOkWithStatusOneAndData) {
    struct Case {
        const char* reply;
        bool accepted;
    };
    for (const auto& [reply, accepted] :
         {Case{R"({"status": 1, "data": {}})", true}, Case{R"({"status": 1, "data": 0})", true},
          Case{R"({"status": 1})", false}, Case{R"({"status": 1, "data": false})", false},
          Case{R"({"status": 0, "data": {}})", false}}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(readAnswer<NoFields>(Json::decode(reply)).ok(true), accepted);
    }
}

} // namespace
} // namespace mj
