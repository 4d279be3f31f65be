/*
 * Runs a mahjong table as a chain of timers that put packets on the bus. A join request fills
 * `m_users`, and a ready request schedules the deal, the start and the first draw. From then on
 * `draw` and `onOutCardBd` schedule each other, until seat 1 comes up and the chain waits for the
 * player's discard. The join has to come first, because the later steps read the user ids it
 * stored.
 */
#include "net/offline/game_server.h"

#include "base/json.h"
#include "engine/event_dispatcher.h"
#include "engine/game_random.h"
#include "model/player/user_data.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"

namespace mj {
namespace {

template <class P>
void answer(P packet) {
    EventDispatcher::getInstance().dispatch(std::move(packet));
}

Tiles tiles(std::initializer_list<int> values) {
    Tiles result;
    for (const int value : values) result.push_back(Tile(value));
    return result;
}

// User data must exist by the time a request arrives, as the pointer is used without a check.
UserId ownId() {
    return MyUserData->id.get();
}

} // namespace

void GameServer::initView() {
    EventDispatcher::getInstance().on<Event::ConsoleSocket>(
        *this, [this](const Event::ConsoleSocket& event) { onSocketReceive(event.request); });
}

void GameServer::onSocketReceive(const Packet& request) {
    // `ReadyReq` is told by its command, the others by the record they carry. A request that
    // matches none gets no answer.
    if (const auto* join = request.as<JoinGameReq>())
        onLoginRoomRsp(join->iGameType);
    else if (request.command() == Command::ReadyReq)
        onUserReadyBd();
    else if (const auto* discard = request.as<RequestOutCard>())
        onOutCardBd(ownId(), discard->iCard);
    else if (const auto* chat = request.as<SendChat>())
        answer(UserChat{.iUserId = ownId(), .iChatInfo = chat->iChatInfo});
    else if (const auto* face = request.as<SendFace>())
        answer(UserFace{.iUserId = ownId(), .iFaceType = face->iFaceType});
}

void GameServer::onLoginRoomRsp(GameType gameType) {
    // The index is also the server seat: the player is at 0 and users 1 to 3 sit at the seats of
    // their own number.
    m_users = {ownId(), UserId(1), UserId(2), UserId(3)};
    m_seat = 1;
    after(kRoomDelay, [gameType] {
        LoginRoomRsp room{.iConfig = {.iGameType = gameType,
                                      .iDi = 100,
                                      .iTai = 100,
                                      .iTotalQuan = 4,
                                      .iOutTime = std::chrono::seconds(10),
                                      .iOpTime = std::chrono::seconds(10),
                                      .iStandard = 0},
                          .iMySeatId = ServerSeat(0),
                          .iMyMoney = 1111};
        const struct {
            int id;
            bool ready;
            Coins shown;
            Coins money;
        } players[] = {{1, true, 11111, 1111}, {2, true, 11111, 2222}, {3, false, 33333, 3333}};
        for (const auto& player : players) {
            room.iPlayersInfo.push_back({.iUserId = UserId(player.id),
                                         .iSeatId = ServerSeat(player.id),
                                         .iIsReady = player.ready,
                                         .iUserInfo = {.nickName = "玩家" + std::to_string(player.id),
                                                       .sex = GameRandom->between(0, 2),
                                                       .money = player.shown},
                                         .iMoney = player.money});
        }
        answer(std::move(room));
    });
}

void GameServer::onUserReadyBd() {
    // Chosen once and copied into the timers below, so that the ready notice, the deal and the
    // first draw agree on the banker.
    const int banker = GameRandom->between(0, 3);
    // These delays all count from the ready request: 150 ms, 1 s, 3 s and 6 s. The first draw is
    // timed from the start, so it comes at 7 s. A changed delay must keep that order.
    after(kReadyEchoDelay, [] { answer(UserReadyBd{.iUserId = ownId()}); });
    after(kReadyStartDelay, [banker] { answer(GameReadyStartBd{.iBankSeatId = ServerSeat(banker)}); });
    after(kDealDelay, [banker] {
        // The sum, counted round the four seats from server seat 0, ends on the banker: for banker
        // 2 and a factor of 1 it is 7, and (7 - 1) % 4 is 2. It stays between 5 and 12, which two
        // dice can show.
        answer(DealCardBd{.iShaiziNum = banker + 1 + 4 * GameRandom->between(1, 2),
                          .iCurQuan = 0,
                          .iBankSeatId = ServerSeat(banker),
                          .iHandCards =
                              tiles({0x31, 0x32, 0x33, 0x34, 0x41, 0x42, 0x43, 0x04, 0x04, 0x06, 0x09, 0x09, 0x09}),
                          .iBuhuaCards = tiles({0x02, 0x03, 0x04})});
    });
    after(kStartDelay, [this, banker] {
        answer(GameStartBd{.iHuaInfos = {HuaInfo{m_users[0], tiles({0x51, 0x52, 0x53})},
                                         HuaInfo{m_users[1], tiles({0x55, 0x54})},
                                         HuaInfo{m_users[2], tiles({0x56, 0x57, 0x58})}, HuaInfo{m_users[3], {}}}});
        // The player sits at server seat 0, so that the banker's local seat is its server seat plus one; the first
        // draw advances to it.
        m_seat = banker;
        after(kFirstDrawDelay, [this] { draw(); });
    });
}

// Handles the discards of the player and of the made-up players alike. Each call schedules one
// draw, so it has to run once per turn to keep a single chain going.
void GameServer::onOutCardBd(UserId user, Tile tile) {
    after(kDiscardDelay, [this, user, tile] {
        answer(OutCardBd{.iUserId = user, .iCard = tile});
        after(kNextDrawDelay, [this] { draw(); });
    });
}

// A tile's value has its kind in the high four bits and its number in the low four: 2 * 16 + 5 is
// 0x25, and 4 * 16 + 3 is 0x43. The first random number chooses between kinds 0 to 2, numbered to
// 9, and kinds 3 and 4, numbered to 3.
Tile GameServer::randomTile() {
    if (GameRandom->between(0, 1) == 0) return Tile(GameRandom->between(0, 2) * 16 + GameRandom->between(1, 9));
    return Tile(GameRandom->between(3, 4) * 16 + GameRandom->between(1, 3));
}

void GameServer::draw() {
    // Goes 1, 2, 3, 4 and back to 1. After a start with banker 2, the 2 becomes 3, and
    // `m_users[2]` is user 2, the banker. With banker 0 it becomes 1, the player.
    m_seat = m_seat % 4 + 1;
    const UserId user = m_users[m_seat - 1];
    const Tile tile = randomTile();
    if (m_seat == 1) {
        // The player's turn: nothing more happens until the player discards.
        answer(OwnGrabCardBd{.iHuaCards = GameRandom->between(1, 31) < 16 ? tiles({0x51, 0x52, 0x53}) : Tiles{},
                             .iCard = tile});
        return;
    }
    // The drawn tile is not put in this packet; it becomes known with the discard.
    OtherGrabCardBd grab{.iUserId = user};
    if (GameRandom->between(1, 50) < 16) grab.iHuaCards = {Tile(GameRandom->between(0x51, 0x58))};
    answer(grab);
    // A made-up player discards the very tile it drew, so no hand has to be kept for it. Its turn
    // takes 3.1 s: 1.5 s to the discard, 0.1 s to the announcement and 1.5 s to the next draw.
    after(kRobotDiscardDelay, [this, user, tile] { onOutCardBd(user, tile); });
}

} // namespace mj
