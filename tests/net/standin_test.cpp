/*
 * Runs the client's connection against a server object in the same process, with time that passes
 * only when a test advances it. Each frame lets the server's clock move, carries bytes between the
 * two sides and then runs the client's own frame. Sign-in replies and kick-outs are collected as
 * they arrive, and the tests read them together with the number of links and what the host has
 * recorded.
 */
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "net_test.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/web_tunnel.h"
#include "support/journey/standin_plug.h"

namespace mj {
namespace {

/// The connection against the stand-in's own server, joined by the in-memory network.
class AgainstStandin : public NetTest {
protected:
    AgainstStandin() {
        socket().phpProcesser().onWeb(scope, WebCommand::LOGIN_PHP_REQUEST,
                                      [this](const Json& reply) { logins.push_back(reply); });
        socket().commonProcesser().passThrough<LoginLobbyRsp>();
        socket().commonProcesser().passThrough<LobbyKickOutBd>();
        listen<LobbyKickOutBd>(scope, [this] { ++kickOuts; });
    }

    // The carrying comes between the two sides' turns, so that what the server has ready is on the
    // network before the client's frame looks for it.
    void runFrame(Millis elapsed) override {
        server.advance(elapsed);
        m_plug.carry();
        NetTest::runFrame(elapsed);
    }

    void signIn() {
        connect();
        socket().sendMsg(WebCommand::LOGIN_PHP_REQUEST, PhpManager::getInstance().getLoginParam());
        ASSERT_TRUE(advanceUntil([this] { return !logins.empty(); }, 2s));
    }

    // Declared before the plug, which is built from it: members are initialised in the order of
    // their declaration and destroyed in the reverse.
    standin::Server server;
    std::vector<Json> logins;
    int kickOuts = 0;

private:
    StandinPlug m_plug{server, machine.network};
};

TEST_F(AgainstStandin, SignsInAsAGuestOfThisDevice) {
    signIn();
    EXPECT_EQ(logins[0]["status"].asInt(), 1);
    EXPECT_GT(logins[0]["data"]["mid"].asInt(), 0);
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(AgainstStandin, ASignInElsewherePutsThisOneOutAndNothingIsRetried) {
    signIn();
    // The same device id from another connection.
    const auto other = server.connect();
    Json envelope = *PhpManager::getInstance().getBasic(WebCommand::LOGIN_PHP_REQUEST);
    // The block is taken out, given the command's id and put back, since the change is made to a
    // separate `Json`.
    Json api = envelope["api"];
    api.set("cmd", static_cast<int>(WebCommand::LOGIN_PHP_REQUEST));
    envelope.set("api", api);
    server.receive(*other, encodeFrame(encode(PhpRequest{.cmd = WebCommand::LOGIN_PHP_REQUEST, .envelope = envelope})));
    advance(100ms);
    EXPECT_EQ(kickOuts, 1);

    // What the lobby does about it: no reconnecting until the player signs in again.
    GameSetting::getInstance().disableReconn.set(true);
    socket().closeSocketSync(false);
    advance(3s);
    // Three seconds go well beyond the 1100 ms in which the next test sees a second link, so a
    // count of 1 means that no retry was made.
    EXPECT_EQ(links(), 1u);
    EXPECT_TRUE(host.reports.empty());
    EXPECT_EQ(host.backToLobby, 0);
}

TEST_F(AgainstStandin, AfterADropTheRetrySignsInAgain) {
    signIn();
    link().cut();
    advance(1100ms);
    EXPECT_EQ(links(), 2u);
    EXPECT_TRUE(socket().isSocketOpen());
    EXPECT_EQ(host.connects, 2);
    // Emptied so that the wait below ends on the reply to the new request, not on the one left
    // from the first sign-in.
    logins.clear();
    socket().sendMsg(WebCommand::LOGIN_PHP_REQUEST, PhpManager::getInstance().getLoginParam());
    ASSERT_TRUE(advanceUntil([this] { return !logins.empty(); }, 2s));
    EXPECT_EQ(logins[0]["data"]["register"].asInt(), 0);
}

} // namespace
} // namespace mj
