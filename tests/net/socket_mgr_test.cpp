/*
 * Takes the connection manager through opening, heartbeat, loss, retry, timeout and giving up on a
 * fake network. A test chooses how the network answers a connect, cuts or closes the link, and
 * advances the clock; then it compares the manager's state, the player's toast and the calls noted
 * in host. The number of links tells whether another attempt was made, since a refused one adds a
 * link too.
 */
#include "model/settings/game_setting.h"
#include "net_test.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/web_tunnel.h"

namespace mj {
namespace {

using Connection = NetTest;

TEST_F(Connection, ConnectsToTheGateInUseAndStartsTheHeartbeat) {
    connect();
    EXPECT_EQ(link().host, "127.0.0.1");
    EXPECT_EQ(link().port, kPort);
    EXPECT_EQ(host.connects, 1);
    EXPECT_TRUE(socket().isHeartBeating());
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(Connection, EveryPacketSaysItComesFromAnAndroidDevice) {
    connect();
    socket().sendMsg(LobbyOnlineReq{});
    // Long enough for one heartbeat, which the manager sends by itself, so both ways of sending
    // are checked. The frames are taken from the link directly because sent would leave the beat
    // out.
    advance(20s);
    const std::vector<Frame> frames = link().takeFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, Command::LobbyOnlineReq);
    EXPECT_EQ(frames[1].command, Command::HeatBeatReq);
    for (const Frame& frame : frames) {
        EXPECT_EQ(frame.deviceType, kDeviceTypeANDROID);
        EXPECT_EQ(frame.version, kProtocalVersion);
    }
}

TEST_F(Connection, ARefusedFirstConnectionGoesBackToTheLobbyWithoutARetry) {
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    socket().openSocket();
    // Leaves ample time for a retry, which after a drop comes one second later. The count of links
    // stays at one, since a connection that never stood is not tried again.
    advance(3s);
    EXPECT_EQ(links(), 1u);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_EQ(host.reports, std::vector{NetErrorState::ConnectFailed});
    EXPECT_EQ(host.backToLobby, 1);
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(Connection, AnUnansweredConnectIsGivenUpAfterItsWait) {
    machine.network.answer = MemoryNetwork::Answer::Ignore;
    socket().openSocket();
    EXPECT_TRUE(socket().isSocketOpening());
    // A second call while the first is under way opens no further link and only tells the player
    // that connecting goes on.
    socket().openSocket();
    EXPECT_EQ(toast(), "正在连接服务器");
    advance(5500ms);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_EQ(toast(), "无法连接到服务器");
    EXPECT_EQ(host.backToLobby, 1);
    EXPECT_EQ(links(), 1u);
}

TEST_F(Connection, ADropIsRetriedOnceASecondLaterAndTheCountStartsAfreshOnSuccess) {
    connect();
    link().cut();
    advance(50ms);
    EXPECT_EQ(host.reports, std::vector{NetErrorState::Dropped});
    EXPECT_TRUE(socket().isRetryPending());
    // This ends 950 ms after the cut, with still a single link. The next 100 ms reach 1050 ms,
    // just past the wait of one second.
    advance(900ms);
    EXPECT_EQ(links(), 1u);
    advance(100ms);
    ASSERT_EQ(links(), 2u);
    advance(50ms);
    EXPECT_TRUE(socket().isSocketOpen());
    EXPECT_EQ(host.connects, 2);

    // Retried again, but a retry that fails as well gives up.
    link().cut();
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    // Covers the wait of one second and the refused attempt. The success in between cleared the
    // count of retries; otherwise this second drop would get none and the links would stay at two.
    advance(1100ms);
    EXPECT_EQ(links(), 3u);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_FALSE(socket().isRetryPending());
    EXPECT_EQ(host.backToLobby, 1);
    EXPECT_EQ(host.reports,
              (std::vector{NetErrorState::Dropped, NetErrorState::Dropped, NetErrorState::ConnectFailed}));
}

TEST_F(Connection, WithTheNetworkDownOnlyATableRetries) {
    for (const bool inRoom : {true, false}) {
        SCOPED_TRACE(inRoom);
        // Each round begins with zero counts and the network up again. The manager uses this same
        // object, so it sees the new values without another setHost.
        host = {};
        host.inRoom = inRoom;
        connect();
        host.network = false;
        link().cut();
        advance(1100ms);
        // At a table the player stays while the connection is retried; elsewhere a missing network
        // leads back to the lobby. Neither case is reported as an error.
        EXPECT_EQ(host.backToLobby, inRoom ? 0 : 1);
        EXPECT_TRUE(host.reports.empty());
        // With false the connection is closed and not opened again, so the next round's connect
        // starts from a closed one.
        socket().closeSocketSync(false);
        machine.network.answer = MemoryNetwork::Answer::Accept;
    }
}

TEST_F(Connection, AfterASignInElsewhereNothingIsRetriedUntilAConnectionSucceeds) {
    connect();
    // With this flag set, a close by the server leads neither to a retry nor back to the lobby.
    GameSetting::getInstance().disableReconn.set(true);
    link().close();
    advance(3s);
    EXPECT_EQ(links(), 1u);
    EXPECT_EQ(host.backToLobby, 0);
    EXPECT_TRUE(socket().isSocketClosed());

    // Opening by request still works while the flag is set, and its success clears the flag.
    socket().openSocket();
    advance(50ms);
    EXPECT_FALSE(GameSetting::getInstance().disableReconn.get());
}

TEST_F(Connection, ASilentServerTimesOutTenSecondsAfterABeatWithoutARetry) {
    connect();
    // The steps add up from here: no beat at 19.9 s, one by 20.1 s, still open at 29.9 s and
    // closed by 30.2 s. That places the beat at 20 s and the timeout ten seconds after it.
    advance(19900ms);
    EXPECT_TRUE(link().takeFrames().empty());
    advance(200ms);
    EXPECT_EQ(link().takeFrames().size(), 1u);
    advance(9800ms);
    EXPECT_TRUE(socket().isSocketOpen());
    advance(300ms);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_EQ(host.logOuts, 1);
    advance(5s);
    EXPECT_EQ(links(), 1u);
    EXPECT_EQ(host.backToLobby, 0);
}

TEST_F(Connection, AtATableATimedOutConnectionIsOpenedAgainAtOnce) {
    host.inRoom = true;
    connect();
    // Takes in the beat at 20 s and ten seconds of silence. The player is signed out as in the
    // lobby, but a new link opens at once.
    advance(30100ms);
    EXPECT_EQ(host.logOuts, 1);
    EXPECT_EQ(links(), 2u);
    EXPECT_TRUE(socket().isSocketOpen());
    EXPECT_EQ(host.connects, 2);
}

TEST_F(Connection, AnyPacketAnswersTheHeartbeat) {
    connect();
    for (int beat = 0; beat < 3; ++beat) {
        advance(20s);
        // An ordinary packet, not a reply to the beat, yet it ends the wait. Without that, the
        // connection would close ten seconds after the first beat, before the second was due.
        serverSends(LobbyOnlineRsp{});
    }
    advance(5s);
    EXPECT_TRUE(socket().isSocketOpen());
    EXPECT_EQ(link().takeFrames().size(), 3u);
}

TEST_F(Connection, ARestartedHeartbeatCountsAfreshAndABeatCanBeSentAlone) {
    connect();
    advance(15s);
    // Throws away the 15 s already counted. After another 15 s the connection is 30 s old, but no
    // beat has gone out because the new count has not reached 20 s.
    socket().startHeartBeat();
    advance(15s);
    EXPECT_TRUE(link().takeFrames().empty());
    socket().stopHeartBeat();
    // Sends one beat without the timer that was just stopped. The beat still starts its own wait
    // for an answer, so the silent server costs the connection ten seconds later.
    socket().onHeartBeat();
    advance(50ms);
    EXPECT_EQ(link().takeFrames().size(), 1u);
    advance(10s);
    EXPECT_TRUE(socket().isSocketClosed());
}

TEST_F(Connection, AReconnectRequestClosesSignsOutAndOpensAtOnce) {
    connect();
    // With true the connection is opened again within the same call, without the wait that follows
    // a drop. The close was wanted, so nothing is reported as an error.
    socket().closeSocketSync(true);
    EXPECT_EQ(host.logOuts, 1);
    EXPECT_TRUE(socket().isSocketOpening());
    advance(50ms);
    EXPECT_EQ(links(), 2u);
    EXPECT_EQ(host.connects, 2);
    EXPECT_TRUE(host.reports.empty());
}

TEST_F(Connection, AFailedReconnectTellsThePlayer) {
    connect();
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    socket().closeSocketSync(true);
    // The refusal is told to the player within these 50 ms; the return to the lobby is looked for
    // only after a further 1100 ms.
    advance(50ms);
    EXPECT_EQ(toast(), "连接服务器失败");
    advance(1100ms);
    EXPECT_EQ(host.backToLobby, 1);
}

TEST_F(Connection, ASendWhileClosedIsDroppedAndOpensTheConnection) {
    // False means that the packet is lost and not queued: the connection opened by this call
    // succeeds, and still sent finds nothing on it.
    EXPECT_FALSE(socket().sendMsg(LobbyOnlineReq{}));
    EXPECT_EQ(toast(), "正在连接服务器...");
    EXPECT_TRUE(socket().isSocketOpening());
    advance(50ms);
    EXPECT_TRUE(socket().isSocketOpen());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Connection, ABodyThatBreaksALimitEndsTheConnectionLikeALoss) {
    connect();
    // A compressed string flagged as zlib data that is none.
    std::string body = std::string("\0\1\0\1", 4) + "\1" + std::string("\0\0\0\4", 4) + "junk";
    // The lengths given for the strings above keep their zero bytes, at which a plain literal
    // would end. The frame arrives whole but its body cannot be read, and this counts as a drop:
    // one report, and a retry pending.
    link().send(Frame{.command = Command::PHP_CMD_RESPONSE, .body = body});
    advance(50ms);
    EXPECT_TRUE(socket().isSocketClosed());
    EXPECT_TRUE(socket().isRetryPending());
    EXPECT_EQ(host.reports, std::vector{NetErrorState::Dropped});
}

TEST_F(Connection, AnotherGateChosenAfterAnErrorIsConnectedTo) {
    connect();
    // The new gate has to be in place before the signal, because the reconnect goes to the gate
    // set at that time. link then gives the newest connection, with the new host.
    HallConfig::getInstance().gate = {"127.0.0.2", kPort};
    HallConfig::getInstance().reconnectWanted.emit();
    advance(50ms);
    EXPECT_EQ(link().host, "127.0.0.2");
    EXPECT_TRUE(socket().isSocketOpen());
}

} // namespace
} // namespace mj
