/*
 * Runs the whole game against a server that pushes what other players ask, and checks the boxes
 * that open and the packet an accepted invitation leads to. The fixture signs in and waits for the
 * lobby's data; a test then pushes, taps, and waits for the outcome with advanceUntil, since the
 * answers take time.
 */
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/room_entry.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text_view.h"

namespace mj {
namespace {

/// The real game signed in at the stand-in, which pushes what other players ask.
class FriendPushes : public GameTest {
protected:
    FriendPushes() {
        // Connected before the game starts, so the packets of the sign-in are recorded too.
        server.requested.connect(scope, [this](const Packet& packet) { sent.push_back(packet); });
        startGame();
        // Both are needed: the login alone does not bring the levels that the invitation test
        // picks from.
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get() && !MyLevelConfigData->getData().empty(); }));
        advance(2s);
    }

    std::vector<Packet> sent;
};

TEST_F(FriendPushes, AnInvitationOpensABoxWhoseAcceptTakesThePlayerToTheTable) {
    const UserId me = MyUserData->id.get();
    std::optional<LevelConfig> entry;
    // Finds a level the player's coins allow, the last one that fits. An uppermost of 0 means no
    // upper limit.
    for (const LevelConfig& row : MyLevelConfigData->getData())
        if (row.require <= MyUserData->money.get() && (!row.uppermost || MyUserData->money.get() <= row.uppermost))
            entry = row;
    ASSERT_TRUE(entry);
    server.push(me, Friend_A_Invite_B_Tell_B{.iFromId = UserId{9001},
                                             .iUserId = me,
                                             .iFromStr = R"({"nickName":"红中"})",
                                             .table = {.iGameType = entry->gameType,
                                                       .iRoomId = 4242,
                                                       .iLevel = entry->level,
                                                       .iGameName = entry->name}});
    tapWhenShown("InviteGamePopu/right_btn");
    ASSERT_TRUE(advanceUntil([this] { return lastOf<QuickLoginRoomByIdReq>(sent) != nullptr; }));
    EXPECT_EQ(lastOf<QuickLoginRoomByIdReq>(sent)->iRoomId, 4242);
}

TEST_F(FriendPushes, ARequestWhileABoxIsOpenWaitsForIt) {
    const UserId me = MyUserData->id.get();
    // The first request opens a box and the second has to wait; closing the first brings up 9102.
    // The pieces join to {"nickName":"发财9102"}, which gives each asker a name of their own.
    for (const int asker : {9101, 9102})
        server.push(me, Friend_A_Add_B_Tell_B{.iFromId = UserId{asker},
                                              .iUserId = me,
                                              .iFromStr = R"({"nickName":"发财)" + std::to_string(asker) + R"("})"});
    tapWhenShown("AddFriendPopu/close_btn");
    ASSERT_TRUE(advanceUntil([] { return isShown("AddFriendPopu/img_bg"); }));
    EXPECT_EQ(find<TextView>("AddFriendPopu/content_text").getText(), "发财9102 请求添加您为麻友，是否接受？");
}

} // namespace
} // namespace mj
