/*
 * Plays against the offline table without a network: requests go out as console events on the
 * dispatcher, and the server's answers come back over the same dispatcher and are kept in order.
 * The tests advance the clock past the server's delays, then count or read the answers by type.
 * They pin down the seating, the deal, the robots' turn order, the halt while the player has a
 * tile to discard, and the end of pending answers when the server node is removed.
 */
#include "net/offline/game_server.h"

#include "base/json.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"
#include "support/scene_test.h"
#include "tools/props/sample_models.h"

namespace mj {
namespace {

constexpr UserId kMe{77};

/// The offline table on a bare stage, with every packet that it answers recorded in order.
class OfflineTable : public SceneTest {
protected:
    OfflineTable() {
        globals.create<EventDispatcher>();
        createSampleModels(globals);
        MyUserData->id.set(kMe);
        // Registered before the server is added, so no answer is missed. Requests travel inside
        // Event::ConsoleSocket, which is another event type, and so do not land in this list.
        EventDispatcher::getInstance().on<Packet>(scope, [this](const Packet& packet) { m_answers.push_back(packet); });
        m_server = root().add<GameServer>();
    }

    template <class P>
    void request(P packet) {
        EventDispatcher::getInstance().dispatch(Event::ConsoleSocket{Packet(P::command, std::move(packet))});
    }

    template <class P>
    std::vector<P> answered() const {
        std::vector<P> found;
        // as gives null for a packet of another type. The matches keep their order of arrival, and
        // they are copies, so a list taken earlier does not grow when more answers come.
        for (const Packet& packet : m_answers)
            if (const P* record = packet.as<P>()) found.push_back(*record);
        return found;
    }

    Handle<GameServer> m_server;
    std::vector<Packet> m_answers;
};

TEST_F(OfflineTable, SeatsThePlayerDealsAndPlaysTurnsThatWaitForTheDiscard) {
    request(JoinGameReq{.iGameType = GameType::GBMJ});
    // Stops one frame short of the delay, where nothing may have come yet. The two frames that
    // follow end one frame past it, when the room must be there.
    advance(GameServer::kRoomDelay - kFrame);
    EXPECT_TRUE(m_answers.empty());
    advance(2 * kFrame);
    const auto rooms = answered<LoginRoomRsp>();
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].iConfig.iGameType, GameType::GBMJ);
    EXPECT_EQ(rooms[0].iConfig.iDi, 100);
    EXPECT_EQ(rooms[0].iMySeatId, ServerSeat(0));
    // Only the three robots are listed; the player learns the own seat from iMySeatId. Robot i = 0
    // has user id 1 and seat 1, so id and seat number agree for all three.
    ASSERT_EQ(rooms[0].iPlayersInfo.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rooms[0].iPlayersInfo[i].iUserId, UserId(i + 1));
        EXPECT_EQ(rooms[0].iPlayersInfo[i].iSeatId, ServerSeat(i + 1));
        EXPECT_EQ(rooms[0].iPlayersInfo[i].iUserInfo.nickName, "玩家" + std::to_string(i + 1));
    }
    EXPECT_FALSE(rooms[0].iPlayersInfo[2].iIsReady);

    request(ReadyReq{});
    advance(GameServer::kStartDelay + 10ms);
    ASSERT_EQ(answered<UserReadyBd>().size(), 1u);
    EXPECT_EQ(answered<UserReadyBd>()[0].iUserId, kMe);
    const auto starts = answered<GameReadyStartBd>();
    const auto deals = answered<DealCardBd>();
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(deals.size(), 1u);
    const int banker = deals[0].iBankSeatId.value;
    EXPECT_EQ(starts[0].iBankSeatId.value, banker);
    EXPECT_EQ(deals[0].iHandCards.size(), 13u);
    // Both totals leave the same remainder by four, so either one points to the banker's seat.
    // Banker 2, for example, allows 7 or 11, and over the four seats the totals run from 5 to 12,
    // within the reach of two dice.
    EXPECT_TRUE(deals[0].iShaiziNum == banker + 5 || deals[0].iShaiziNum == banker + 9);
    ASSERT_EQ(answered<GameStartBd>().size(), 1u);
    EXPECT_EQ(answered<GameStartBd>()[0].iHuaInfos[0].iUserId, kMe);

    // The robots draw and discard in turn until the player draws; then all waits for the player's discard.
    ASSERT_TRUE(advanceUntil([&] { return !answered<OwnGrabCardBd>().empty(); }, 20s));
    // Turns climb from the banker's seat round to seat 0, the player's. Banker 1 lets three robots
    // go first and banker 3 one; for banker 0 the remainder turns 4 into 0, as the player draws at
    // once.
    const auto robotsBefore = (4 - banker) % 4;
    EXPECT_EQ(answered<OtherGrabCardBd>().size(), static_cast<std::size_t>(robotsBefore));
    EXPECT_EQ(answered<OutCardBd>().size(), static_cast<std::size_t>(robotsBefore));
    for (const OutCardBd& discard : answered<OutCardBd>()) EXPECT_NE(discard.iUserId, kMe);
    const std::size_t waiting = m_answers.size();
    // Robots act on timers and need no request, so a turn that did not wait for the player would
    // add an answer during this time.
    advance(30s);
    EXPECT_EQ(m_answers.size(), waiting) << "nothing happens until the player discards";

    // The tile just drawn is sure to be in the hand whatever was dealt, which makes it a discard
    // that fits any banker and any deal.
    const Tile drawn = *answered<OwnGrabCardBd>()[0].iCard;
    request(RequestOutCard{.iCard = drawn});
    advance(GameServer::kDiscardDelay + kFrame);
    ASSERT_EQ(answered<OutCardBd>().back().iUserId, kMe);
    EXPECT_EQ(answered<OutCardBd>().back().iCard, drawn);
    // Round the table once more, back to the player.
    ASSERT_TRUE(advanceUntil([&] { return answered<OwnGrabCardBd>().size() == 2; }, 20s));
    // The first lap began at the banker and may have been partial, while this one passes all three
    // robots. With banker 3 that makes 1 + 3 = 4 draws.
    EXPECT_EQ(answered<OtherGrabCardBd>().size(), static_cast<std::size_t>(robotsBefore + 3));
    const auto grabs = answered<OtherGrabCardBd>();
    EXPECT_EQ(grabs[grabs.size() - 3].iUserId, UserId(1));
    EXPECT_EQ(grabs.back().iUserId, UserId(3));
}

TEST_F(OfflineTable, EchoesChatAndFacesAtOnceAndIgnoresOtherRequests) {
    request(SendChat{.iChatInfo = "快点吧"});
    request(SendFace{.iFaceType = 7});
    request(LogoutRoomReq{});
    // The clock has not moved since the requests, so the chat and the face were answered during
    // the dispatch itself. The logout request adds nothing, now or in the ten seconds below.
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(answered<UserChat>()[0].iUserId, kMe);
    EXPECT_EQ(answered<UserChat>()[0].iChatInfo, "快点吧");
    EXPECT_EQ(answered<UserFace>()[0].iFaceType, 7);
    advance(10s);
    EXPECT_EQ(m_answers.size(), 2u);
}

TEST_F(OfflineTable, RemovingItCancelsTheAnswersStillToCome) {
    request(JoinGameReq{.iGameType = GameType::GBMJ});
    // The room answer is still waiting out its delay here. It has to end with the node, since
    // otherwise it would still arrive after the server is gone.
    m_server->destroy();
    advance(2s);
    EXPECT_TRUE(m_answers.empty());
}

} // namespace
} // namespace mj
