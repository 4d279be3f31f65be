/*
 * Drives the boxes for friend requests, game invitations and votes on leaving a friend room, from
 * the text they show to the packet a tap sends. A test files the waiting entries first, opens a
 * box through its show function, lets the clock run so that the box is up, and taps a button. The
 * helpers then decode the packets sent since they were last asked. When a box goes, the next
 * waiting entry opens its own after a further advance, so a tap without that advance would come
 * too early.
 */
#include "app/friend_popups.h"

#include "app/app_windows.h"
#include "app/reply_test.h"
#include "model/friend_room/series_end.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/table/room_config.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/friend_room.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/request_boxes.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

// Base of all three groups here, signed in as player 1. The derived fixtures reuse boxText() and
// replace box() or add a decoder of their own.
class FriendRequests : public ReplyTest {
protected:
    FriendRequests() { signIn(1); }

    // Files a request as if it had been pushed. With waiting true the entry is due a box of its
    // own later; with false it stands for the one whose box the test opens itself.
    static void ask(int id, std::string nick, bool waiting) {
        auto asker = std::make_shared<Friend>();
        asker->id = UserId{id};
        asker->nick.set(std::move(nick));
        asker->isAddShow = waiting;
        MyFriendAddData->add(asker);
    }
    // Gives null when no such box is open, which the tests use to tell that nothing follows.
    static AddFriendPopu* box() {
        return dynamic_cast<AddFriendPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::AddFriendPopu));
    }
    static std::string boxText() { return find<TextView>("messageBox/content_text").getText(); }
    /// The answers sent, as (asker, answer).
    std::vector<std::pair<int, int>> answers() {
        std::vector<std::pair<int, int>> sent;
        // sentPackets() hands over what was sent since its last call, so a list compared later
        // holds just the newest answer. The frames are decoded without a look at their command, so
        // a test must have nothing else sent in between.
        for (const Frame& frame : sentPackets()) {
            const auto answer = decode<Friend_A_Add_B_B_Req>(frame.body);
            sent.emplace_back(answer.iFromId.value, answer.iStatus);
        }
        return sent;
    }
};

// Accepting sends status 0 and declining sends -1. Of the waiting requests the newest goes first:
// 23 was added after 22 and is shown before it.
TEST_F(FriendRequests, TheAnswerGoesBackAndTheNewestWaitingRequestFollows) {
    ask(21, "东风", false);
    ask(22, "南风", true);
    ask(23, "西风", true);
    showAddFriendPopu(UserId{21}, "东风", R"({"id":21})");
    advance(300ms);
    EXPECT_EQ(boxText(), "东风 请求添加您为麻友，是否接受？");
    EXPECT_EQ(find<Text>("messageBox/right_text").getText(), "欣然接受");
    tap("messageBox/right_btn");
    EXPECT_THAT(answers(), testing::ElementsAre(std::pair{21, 0}));
    // An answered request leaves the list, or it could come up again.
    EXPECT_FALSE(MyFriendAddData->getFriendById(UserId{21}));

    advance(300ms);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->getFromId(), UserId{23}); // the one added last
    EXPECT_EQ(boxText(), "西风 请求添加您为麻友，是否接受？");
    tap("messageBox/left_btn");
    EXPECT_THAT(answers(), testing::ElementsAre(std::pair{23, -1}));
    advance(300ms);
    EXPECT_EQ(box()->getFromId(), UserId{22});
    tap("messageBox/close_btn"); // sends nothing, and nothing waits any more
    advance(300ms);
    EXPECT_THAT(answers(), testing::IsEmpty());
    EXPECT_FALSE(box());
}

TEST_F(FriendRequests, AnAskerWhoIsAFriendAlreadyGetsNoAnswer) {
    auto known = std::make_shared<Friend>();
    known->id = UserId{31};
    MyFriendData->add(known);
    ask(31, "北风", false);
    // Neither a name nor the asker's information is given, so the sentence starts with the blank
    // that would follow the name.
    showAddFriendPopu(UserId{31}, std::nullopt, std::nullopt);
    advance(300ms);
    EXPECT_EQ(boxText(), " 请求添加您为麻友，是否接受？");
    tap("messageBox/right_btn");
    // Accepting someone who is in the friend list already ends in a toast and no packet, yet the
    // request is removed all the same.
    EXPECT_EQ(toast(), "对方已经是你的麻友了");
    EXPECT_THAT(answers(), testing::IsEmpty());
    EXPECT_FALSE(MyFriendAddData->getFriendById(UserId{31}));
}

// The room id follows from the inviter, 900 + 41 = 941, so a box that shows the wrong invitation
// is told by its room. A friendRoom of 0 means an ordinary table.
GameInvitation invitation(int from, std::string game, int friendRoom = 0) {
    return {.iFromId = UserId{from},
            .iFromStr = R"({"nickName":"白板"})",
            .fromInfo = FriendInfo{.nickName = "白板"},
            .table = {.iGameType = GameType::GBMJ,
                      .iRoomId = 900 + from,
                      .iGameName = std::move(game),
                      .iFriendRoomId = friendRoom}};
}

class Invitations : public FriendRequests {
protected:
    // Hides the box() of the base, so tests of this fixture look for the invitation box by its own
    // tag.
    static InviteGamePopu* box() {
        return dynamic_cast<InviteGamePopu*>(
            WindowManager::getInstance().containsWindowByTag(WindowTag::InviteGamePopu));
    }
    /// The refusals sent, by inviter.
    std::vector<int> refusals() {
        std::vector<int> sent;
        for (const Frame& frame : sentPackets()) {
            const auto refusal = decode<Friend_A_Invite_B_B_Req>(frame.body);
            // Acceptances are left out; just the status -1 counts as a refusal.
            if (refusal.iStatus == -1) sent.push_back(refusal.iFromId.value);
        }
        return sent;
    }
};

TEST_F(Invitations, TheTextNamesAFriendAndAFriendRoomAndWaitingOnesFollowOldestFirst) {
    auto known = std::make_shared<Friend>();
    known->id = UserId{41};
    MyFriendData->add(known);
    // An invitation without the inviter's information and without a table opens no box.
    EXPECT_EQ(showGameInvitePopu(GameInvitation{.iFromId = UserId{41}}), nullptr);

    // Both wait before the first box opens. Unlike friend requests they follow in the order they
    // were added: 42, then 43.
    GameInviteData::getInstance().add(invitation(42, "四川麻将"));
    GameInviteData::getInstance().add(invitation(43, "广东麻将", 808));
    showGameInvitePopu(invitation(41, "国标麻将"));
    advance(300ms);
    // Player 41 is in the friend list and is called 麻友; 42 and 43 are not and are called 玩家.
    EXPECT_EQ(boxText(), "您的麻友 白板 在 国标麻将 邀请您，是否前往？");
    EXPECT_EQ(box()->getRoomId(), 941);
    tap("messageBox/left_btn");
    EXPECT_THAT(refusals(), testing::ElementsAre(41));

    advance(300ms);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->getFromId(), UserId{42});
    EXPECT_EQ(boxText(), "玩家 白板 在 四川麻将 邀请您，是否前往？");
    WindowManager::getInstance().closeWindowByTag(WindowTag::InviteGamePopu); // gone without an answer
    advance(300ms);
    // The text names the friend room 808 and not the table's room id, which is 943 here.
    EXPECT_EQ(boxText(), "玩家 白板 在房间808 广东麻将 邀请您，是否前往？");
    EXPECT_THAT(refusals(), testing::IsEmpty());
}

class LeaveVotes : public FriendRequests {
protected:
    // The client sits in friend room 654321, whose master is player 51. That id decides the
    // wording: 51 asks to dissolve the room, anyone else asks to leave it.
    LeaveVotes() {
        G_RoomCfg->isFriendRoom.set(true);
        G_RoomCfg->friendRoomInfo.set(FriendRoomInfo{.iRoomId = 654321, .iUserId = UserId{51}});
    }
    /// The votes sent, as (asker, agreed).
    std::vector<std::pair<int, bool>> votes() {
        std::vector<std::pair<int, bool>> sent;
        for (const Frame& frame : sentPackets()) {
            const auto vote = decode<FriendLeaveRoomOpe>(frame.body);
            // The check sits in the helper so that every vote read by any test is also held to the
            // right room.
            EXPECT_EQ(vote.iRoomId, 654321);
            sent.emplace_back(vote.iOpId.value, vote.iOpt);
        }
        return sent;
    }
};

TEST_F(LeaveVotes, TheMasterAsksToDissolveAndEveryWayOutOfTheBoxVotes) {
    // Filed before the first box opens, so that it is there to follow once that box is answered.
    MyFriendRoomLeaveApplyData->add({.iUserId = UserId{52}, .iNick = "发财"});
    showFriendRoomLeaveApplyPopu({.iUserId = UserId{51}, .iNick = "红中"});
    advance(300ms);
    EXPECT_EQ(boxText(), "红中 申请解散房间，是否同意？");
    tap("messageBox/right_btn");
    EXPECT_THAT(votes(), testing::ElementsAre(std::pair{51, true}));

    // The one who waited comes next; closing the box says no.
    advance(300ms);
    EXPECT_EQ(boxText(), "发财 申请离开房间，是否同意？");
    tap("messageBox/close_btn");
    EXPECT_THAT(votes(), testing::ElementsAre(std::pair{52, false}));

    // The question makes sense in a friend room alone; outside one the call opens nothing and
    // returns null.
    G_RoomCfg->isFriendRoom.set(false);
    EXPECT_EQ(showFriendRoomLeaveApplyPopu({.iUserId = UserId{52}}), nullptr);
}

TEST_F(LeaveVotes, BackAndTheShadeWaitForTheAnswerAndPassItToNothingBeneath) {
    WindowManager& windows = WindowManager::getInstance();
    // A box beneath that Back and the shade would close.
    windows.open<UppermostDoor>();
    showFriendRoomLeaveApplyPopu({.iUserId = UserId{52}, .iNick = "发财"});
    advance(300ms);
    // Handles turn false once their window is gone, so they can be asked after the closing, where
    // a plain pointer would dangle.
    const Handle<GameWindow> vote = *windows.containsWindowByTag(WindowTag::FriendRoomLeaveApplyPopu);
    const Handle<GameWindow> beneath = *windows.containsWindowByTag(WindowTag::UppermostPopu);
    EXPECT_TRUE(windows.onKeyBack()) << "Back goes no further, not to the table";
    // A point near the corner, outside the box, lands on the shade. The wait after it gives a
    // closing window time to go, so that still being shown means something.
    tapAt({20, 20});
    advance(400ms);
    EXPECT_TRUE(vote && vote->isShown());
    EXPECT_TRUE(beneath && beneath->isShown());
    EXPECT_THAT(votes(), testing::IsEmpty());

    // The button is looked up inside the vote itself, so the window beneath cannot supply it.
    tap(vote->find("img_bg/left_btn"));
    EXPECT_THAT(votes(), testing::ElementsAre(std::pair{52, false}));
    EXPECT_FALSE(vote);
    EXPECT_TRUE(windows.onKeyBack());
    advance(400ms);
    EXPECT_FALSE(beneath) << "with the vote gone, Back reaches the box beneath";
}

} // namespace
} // namespace mj
