#include "anim/keyframe/atom_anim_node.h"
#include "app/native/native_event.h"
#include "engine/drawing/stage.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/game_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/dealer.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/seating.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class SeatingJourney : public TableJourney {
protected:
    // Entering does not promise a running hand; a test that needs one waits for isPlaying itself.
    void sitAtGuobiao() { enterRoom(GameType::GBMJ); }

    /// The players as the stand-in seats them, by local seat.
    std::array<UserId, PLAYER_COUNT> seatedUsers() {
        std::array<UserId, PLAYER_COUNT> users{};
        // Read from the client's seat models, whose users are followed without a check, so all
        // four seats must be taken before the call. The result is indexed by local seat:
        // users[SEAT_2.index()] is the person drawn at the right.
        for (LocalSeat seat : kLocalSeats) users[seat.index()] = room()->seatModel(seat).user->id.get();
        return users;
    }

    // Stays 0 unless countLeaves() has run.
    int leaves = 0;

    void countLeaves() {
        // as<>() gives null for a packet of another type, so only a LogoutRoomReq adds one.
        // Requests made before this call are not counted.
        server.requested.connect(scope, [this](const Packet& packet) { leaves += packet.as<LogoutRoomReq>() ? 1 : 0; });
    }
};

TEST_F(SeatingJourney, AQuickStartSeatsThePlayerWithThreeBotsAndDealsAFullWall) {
    startGame();
    signIn();
    // The wall is chosen before sitting down, because the deal draws on it. The tiles named are a
    // whole starting hand: four runs of three and a single, 13 in all.
    server.rooms().chooseWall({.mine = "123m 456m 789m 123p 4p"});
    sitAtGuobiao();
    const RoomConfig& config = *G_RoomCfg;
    EXPECT_EQ(config.gameType.get(), GameType::GBMJ);
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    // Every seat is taken, each by whom the stand-in put there.
    for (LocalSeat seat : kLocalSeats) {
        const UserId user = room()->seatModel(seat).user->id.get();
        EXPECT_TRUE(user.valid()) << seat.value;
        EXPECT_EQ(room()->_converUserToSeat(user), seat);
        EXPECT_EQ(config.getLocalSeatId(table().seatOf(user)), seat);
    }
    // Once dealt, the wall the table shows is the stand-in's.
    ASSERT_TRUE(advanceUntil(
        [this] {
            const int remain = G_RoomCfg->remainNum.get();
            // A count below 0, or of 144 and more, keeps the wait going, as does a deal that is
            // still being shown.
            return !room()->dealer().dealing() && remain >= 0 && remain < 144;
        },
        10s));
    advance(100ms);
    EXPECT_EQ(config.remainNum.get(), table().hand()->state().wall.size());
}

TEST_F(SeatingJourney, AHandPlaysToItsEndAndTheRecordNamesEverySeat) {
    startGame();
    signIn();
    sitAtGuobiao();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    // The hand's flags outlive the room's reset at its end in the record.
    G_RoomCfg->kaiBao.set(1);
    // Left alone, the player is played for by the server once his clock has run out.
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
    // The wait above has established that the pointer is not null.
    const HandRecord& record = *room()->handEnding().lastRecord();
    EXPECT_TRUE(record.kaiBao);
    // The record says true while the room is back at -1, so the flag has to be taken into the
    // record before the room is reset.
    EXPECT_EQ(G_RoomCfg->kaiBao.get(), -1);
    EXPECT_EQ(record.gameType, GameType::GBMJ);
    EXPECT_EQ(record.players.size(), 4u);
    ASSERT_NE(record.mine(), nullptr);
    // Compares addresses: the record points at the player's own data object, not at a copy with
    // equal contents.
    EXPECT_EQ(record.mine()->iUserData.get(), &*MyUserData);
    EXPECT_FALSE(G_RoomCfg->isPlaying.get());
}

/// At a table of each kind of rules: where a winner stops, as in the blood battle, only a win lets him go mid-hand.
class SeatingByRules : public SeatingJourney, public testing::WithParamInterface<GameType> {};

TEST_P(SeatingByRules, BackBetweenHandsLeavesAndDuringAHandBackAndAChangeOfTableAreRefused) {
    startGame();
    signIn();
    countLeaves();
    int changes = 0;
    server.requested.connect(scope, [&](const Packet& packet) { changes += packet.as<ChangeDeskReq>() != nullptr; });
    enterRoom(GetParam());
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    advance(5s);
    // A precondition of the refusals below: under blood-battle rules a player who has already won
    // may leave mid-hand.
    ASSERT_FALSE(room()->seatModel(SEAT_1).game->isHu.get());
    room()->onBack();
    EXPECT_EQ(shownToast(), "请在游戏结束后退出房间");
    room()->seating().requestChangeDesk(std::nullopt);
    EXPECT_EQ(shownToast(), "请在游戏结束后进行");
    // Gives a request that was wrongly sent the time to arrive; without this the two zero counts
    // would prove nothing.
    advance(100ms);
    EXPECT_EQ(StateChange::currentState(), States::Room);
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 900s));
    // The same call that was refused above now leads to the lobby, the end of the hand being the
    // only difference.
    room()->onBack();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 2s));
    advance(100ms);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(G_RoomCfg->gameType.get(), GameType{});
}

INSTANTIATE_TEST_SUITE_P(GuobiaoAndTheBloodBattle, SeatingByRules, testing::Values(GameType::GBMJ, GameType::SCXZMJ));

TEST_F(SeatingJourney, AChangeOfTableKeepsTheRoomAndSeatsThePlayerAgain) {
    startGame();
    signIn();
    sitAtGuobiao();
    // Waits for the room's level and not for isPlaying, since a change of table is refused during
    // a hand.
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->level.get() > 0; }, 5s));
    RoomController* before = room();
    room()->seating().requestChangeDesk(std::nullopt);
    advance(2s);
    // The controller is the same object, so a change of table must reset its state in place and
    // not build a new room.
    EXPECT_EQ(room(), before);
    EXPECT_EQ(room()->enterType(), EnterType::ET_NORMAL);
    EXPECT_EQ(room()->_converUserToSeat(MyUserData->id.get()), SEAT_1);
}

TEST_F(SeatingJourney, TheToolbarOpensAndItsQuitButtonLeavesBetweenHands) {
    startGame();
    signIn();
    countLeaves();
    sitAtGuobiao();
    // The shade of the room's loading fades.
    advance(1s);
    EXPECT_FALSE(isShown("tool_node/tool_clip/tool_view"));
    tap("tool_node/expand_btn");
    advance(300ms);
    ASSERT_TRUE(isShown("tool_node/tool_clip/tool_view"));
    tap("tool_node/expand_btn");
    advance(300ms);
    EXPECT_FALSE(isShown("tool_node/tool_clip/tool_view"));

    // A popup and its shade lie over the toolbar.
    WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "?"});
    advance(500ms);
    // Asks the router what a touch at the button's middle would hit. Null would mean that nothing
    // there takes touches, which is not the same as being covered, hence the separate check.
    const DrawingBase* hit = Stage::getInstance().router().touchableAt(centerOf(find("tool_node/expand_btn")));
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->getName(), "expand_btn");
    WindowManager::getInstance().closeWindowByTag(WindowTag::MessageBox);
    advance(1s);

    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
    // The second tap above folded the toolbar, so a single tap opens it again and brings the quit
    // button within reach.
    tap("tool_node/expand_btn");
    advance(300ms);
    tap("tool_node/tool_clip/tool_view/quit_btn");
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 2s));
    advance(100ms);
    EXPECT_EQ(leaves, 1);
    // The toolbar went with the table.
    EXPECT_EQ(stageRoot().tryFind("tool_node"), nullptr);
}

TEST_F(SeatingJourney, TheSeatsShowTrusteeshipChatAndTheDealtFlowers) {
    startGame();
    signIn();
    // One flower and twelve other tiles make up the 13 dealt, so the flower comes with the deal
    // itself and its animation can be awaited at the player's seat.
    server.rooms().chooseWall({.mine = "1f 123m 456m 789m 123p"});
    sitAtGuobiao();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    RoomSeat& me = *room()->getPlayer(SEAT_1);
    RoomSeat& right = *room()->getPlayer(SEAT_2);
    ASSERT_TRUE(advanceUntil([&] { return !below<AtomAnimNode>(me).empty(); }, 10s)) << "the dealt flower";

    // Nobody is on auto-play yet: no badge is made.
    EXPECT_TRUE(below<AnimAi>(me).empty());
    EXPECT_TRUE(below<AnimRobot>(right).empty());
    const auto users = seatedUsers();
    // The first argument is who receives the packet, iUserId whom it is about. The player's own
    // seat answers with an AnimAi, another seat with an AnimRobot.
    server.push(MyUserData->id.get(), UserAiBd{.iUserId = users[SEAT_2.index()], .iAiType = true});
    server.push(MyUserData->id.get(), UserAiBd{.iUserId = users[SEAT_1.index()], .iAiType = true});
    advance(500ms);
    ASSERT_EQ(below<AnimRobot>(right).size(), 1u);
    EXPECT_TRUE(below<AnimRobot>(right).front()->getVisible());
    ASSERT_EQ(below<AnimAi>(me).size(), 1u);
    // The reference is used again after auto-play ends: the badge is then hidden, not removed from
    // the seat.
    AnimAi& badge = *below<AnimAi>(me).front();
    EXPECT_TRUE(badge.getVisible());

    // The badge asks for the hand back, and goes when the table gives it.
    bool askedBack = false;
    server.requested.connect(scope, [&](const Packet& packet) {
        // Only a request with iAiType false counts, and once seen it stays seen, whatever packets
        // follow.
        if (const auto ask = packet.as<RequestAi>()) askedBack = askedBack || !ask->iAiType;
    });
    tap(*badge.getChildren().front());
    ASSERT_TRUE(advanceUntil([&] { return askedBack; }, 2s));
    server.push(MyUserData->id.get(), UserAiBd{.iUserId = users[SEAT_1.index()], .iAiType = false});
    server.push(MyUserData->id.get(), UserAiBd{.iUserId = users[SEAT_2.index()], .iAiType = false});
    advance(500ms);
    EXPECT_FALSE(badge.getVisible());
    EXPECT_FALSE(below<AnimRobot>(right).front()->getVisible());

    // A newer chat bubble at a seat replaces the older.
    server.push(MyUserData->id.get(), UserChat{.iUserId = users[SEAT_2.index()], .iChatInfo = "你好"});
    // Sent with no time between the two, so the second must replace a bubble that has only just
    // come or is still to be shown.
    server.push(MyUserData->id.get(), UserChat{.iUserId = users[SEAT_2.index()], .iChatInfo = "快点吧"});
    advance(200ms);
    const auto bubbles = below<AnimChat>(right);
    ASSERT_EQ(bubbles.size(), 1u);
    const auto words = below<Text>(*bubbles.front());
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front()->getText(), "快点吧");
    // The right seat's bubble is moved in from the screen's edge, whole.
    const DrawingBase& bubble = *bubbles.front()->getChildren().front();
    // The right edge is the left edge plus the width: on a stage 1280 wide, a bubble 200 wide may
    // start at 1080 at the furthest.
    EXPECT_LE(bubble.getAbsolutePos().x + bubble.getSize().width, Stage::getInstance().size().width);
    advance(5s);
    EXPECT_TRUE(below<AnimChat>(right).empty()) << "the bubble goes by itself";

    // A chat face plays at the seat once the faces' pack is there, a newer one in its place, and goes when it has
    // played.
    ASSERT_EQ(PhpManager::getInstance().faceCanUse, 0);
    server.push(MyUserData->id.get(), UserFace{.iUserId = users[SEAT_2.index()], .iFaceType = 3});
    advance(200ms);
    EXPECT_TRUE(below<AnimFace>(right).empty()) << "no faces without their pack";
    // faceCanUse is 0 without the pack, 2 while it is on its way and 1 once it can be used. The
    // download is started directly here, so the test sets the 2 itself.
    PhpManager::getInstance().faceCanUse = 2;
    NativeEvent::getInstance().downloadFile(NativePack::Faces);
    ASSERT_TRUE(advanceUntil([] { return PhpManager::getInstance().faceCanUse == 1; }, 10s));
    server.push(MyUserData->id.get(), UserFace{.iUserId = users[SEAT_2.index()], .iFaceType = 3});
    server.push(MyUserData->id.get(), UserFace{.iUserId = users[SEAT_2.index()], .iFaceType = 14});
    advance(200ms);
    EXPECT_EQ(below<AnimFace>(right).size(), 1u);
    advance(5s);
    EXPECT_TRUE(below<AnimFace>(right).empty()) << "the face goes by itself";
}

TEST_F(SeatingJourney, ALostConnectionComesBackToTheSameHandAndRebuildsIt) {
    startGame();
    signIn();
    sitAtGuobiao();
    ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 10s));
    advance(3s);
    RoomController* before = room();
    machine.network.link().cut();
    // isPlaying was already true before the cut and cannot tell when the player is back; the entry
    // type can. The check of room() covers a moment without a controller.
    ASSERT_TRUE(advanceUntil([this] { return room() && room()->enterType() == EnterType::ET_RECONN; }, 10s));
    EXPECT_EQ(room(), before);
    EXPECT_EQ(StateChange::currentState(), States::Room);
    EXPECT_TRUE(G_RoomCfg->isPlaying.get());
    // The rebuilt table is the stand-in's: its wall and who sits where.
    EXPECT_EQ(G_RoomCfg->remainNum.get(), table().hand()->state().wall.size());
    for (LocalSeat seat : kLocalSeats) {
        const UserId user = room()->seatModel(seat).user->id.get();
        EXPECT_EQ(G_RoomCfg->getLocalSeatId(table().seatOf(user)), seat);
    }
    // The hand goes on to its end.
    ASSERT_TRUE(advanceUntil([this] { return room()->handEnding().lastRecord() != nullptr; }, 600s));
}

} // namespace
} // namespace mj
