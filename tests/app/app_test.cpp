#include "app/app.h"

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
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>()) sent.push_back(request->cmd);
        });
    }

    void connect() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
        sent.clear();
    }

    void logInAgain() {
        sent.clear();
        app->onLoginLobbySuccess();
        advance(100ms);
    }

    std::vector<WebCommand> sent;
};

TEST_F(AppTest, TheGameConnectsToTheListedGateAndWaitsForTheSignIn) {
    connect();
    EXPECT_EQ(machine.network.link().port, kGatePort);
    EXPECT_EQ(find<Text>("title/text_player").getText(), "正在登录…");
}

TEST_F(AppTest, EveryLobbyLoginSendsTheBurstAndTellsTheServerOfAnUpdateOnce) {
    connect();
    Dict update(App::kUpdateDict);
    update.setString(App::kVersionKey, "1.5.0");
    update.save();
    logInAgain();
    const std::vector<WebCommand> first{ONEKEY_HIDE_PHP_REQUEST,     NOTIFY_UPDATE_AWARD_PHP_REQUEST,
                                        GET_BASECONFIG_PHP_REQUEST,  GET_BASEINFO_PHP_REQUEST,
                                        FIRST_PAY_BAG_PHP_REQUEST,   ROOM_CONFIG_PHP_REQUEST,
                                        PAY_RECOMMEND_PHP_REQUEST,   ITEM_LIST_PHP_REQUEST,
                                        GET_FRIEND_LSIT_PHP_REQUEST, FRIEND_SHENQING_LIST_REQUEST};
    EXPECT_EQ(sent, first);
    logInAgain();
    EXPECT_EQ(std::ranges::count(sent, NOTIFY_UPDATE_AWARD_PHP_REQUEST), 0);
}

TEST(CheckResponseOk, NeedsStatusOneAndData) {
    struct Case {
        const char* reply;
        bool accepted;
    };
    for (const auto& [reply, accepted] :
         {Case{R"({"status": 1, "data": {}})", true}, Case{R"({"status": 1, "data": 0})", true},
          Case{R"({"status": 1})", false}, Case{R"({"status": 1, "data": false})", false},
          Case{R"({"status": 0, "data": {}})", false}}) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(App::checkResponseOk(Json::decode(reply), true), accepted);
    }
}

} // namespace
} // namespace mj
