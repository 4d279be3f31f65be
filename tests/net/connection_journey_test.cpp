#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "net/socket_mgr.h"
#include "support/journey/game_test.h"
#include "ui/overlays/game_loading.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

/// The whole game against the stand-in: the connection as the player meets it.
class ConnectionJourney : public GameTest {
protected:
    static SocketMgr& socket() { return *GameSocketMgr; }
    std::size_t links() const { return machine.network.links().size(); }

    void startConnected() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return GameSocketMgr && GameSocketMgr->isSocketOpen(); }, 5s));
    }
};

TEST_F(ConnectionJourney, TheGameConnectsToTheGateThatTheServerLists) {
    startConnected();
    EXPECT_EQ(machine.network.link().port, kGatePort);
    // The connection signs in, and the answers to the requests after the login leave no shade standing.
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(ConnectionJourney, ARefusedConnectionIsNotTriedAgainOnItsOwn) {
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    startGame();
    ASSERT_TRUE(advanceUntil([this] { return links() > 0; }, 5s));
    advance(5s);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_FALSE(socket().isRetryPending());
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(ConnectionJourney, ADropIsFollowedByOneRetryThatConnects) {
    startConnected();
    machine.network.link().cut();
    advance(500ms);
    EXPECT_TRUE(socket().isRetryPending());
    advance(700ms);
    EXPECT_EQ(links(), 2u);
    EXPECT_TRUE(socket().isSocketOpen());
}

TEST_F(ConnectionJourney, ASilentServerIsGivenUpHalfAMinuteLater) {
    startConnected();
    machine.network.stalled = true;
    advance(29s);
    EXPECT_TRUE(socket().isSocketOpen());
    advance(2s);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_EQ(links(), 1u);
}

TEST_F(ConnectionJourney, ALostConnectionEndsTheWaitForItsRequestsWithTheNewestOnesTip) {
    startConnected();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    GameLoading& loading = GameLoading::getInstance();
    socket().sendMsg(WebCommand::RANK_DIANFENG_PHP_REQUEST);
    ASSERT_TRUE(loading.isCommandRequest(WebCommand::RANK_DIANFENG_PHP_REQUEST));
    // The request goes down with the link, before any answer.
    machine.network.link().cut();
    advance(100ms);
    EXPECT_FALSE(loading.isPlaying());
    EXPECT_EQ(find<Text>("alarmTip/text").getText(), "获取排行信息超时");
    // The retry's connect wait shows the shade again, and the new sign-in leaves none.
    ASSERT_TRUE(advanceUntil([this] { return socket().isSocketOpen(); }, 3s));
    advance(3s);
    EXPECT_FALSE(loading.isPlaying());
}

} // namespace
} // namespace mj
