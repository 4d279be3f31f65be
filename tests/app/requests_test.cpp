/*
 * Checks what the client sends, and what it declines to send, when the player asks for something
 * or a login method answers. Each test sets the models to a state, calls the request function or
 * dispatches the device's event, and then reads the toast and the frames collected by ReplyTest.
 * Reading those frames empties them, so every check covers only what came after the one before it.
 */
#include "app/login_method.h"
#include "app/native/native_event.h"
#include "app/platform/plugin_util.h"
#include "app/reply_test.h"
#include "app/requests/friend_requests.h"
#include "app/requests/lobby_requests.h"
#include "app/requests/room_requests.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/record_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/welfare/box_info_data.h"
#include "net/http_module.h"
#include "platform/native/native_names.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/pushes.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

using enum WebCommand;

class Requests : public ReplyTest {
protected:
    // Player 7, called "阿明" by signIn(), is the sender that the packets below must name.
    Requests() { signIn(7, 10000); }

    // The other player's details as JSON text, in the form that the friend functions take.
    static constexpr char kInfo[] = R"({"nickName": "老三"})";
};

// Four attempts, of which one may send: without details, accepted, repeated at once, and with a
// full list. The single packet at the end proves that the refused ones only showed a toast.
TEST_F(Requests, AFriendRequestNeedsBothPartsRoomAndPatience) {
    EXPECT_FALSE(globalRequestAddFriend(UserId{3}, std::nullopt));
    EXPECT_EQ(toast(), "信息异常，添加失败");

    GameConfig::getInstance().addFriendDiff = 10;
    EXPECT_TRUE(globalRequestAddFriend(UserId{3}, kInfo));
    // No time passes between the two calls, so the whole wait of addFriendDiff is left and the
    // toast names 10 seconds.
    EXPECT_FALSE(globalRequestAddFriend(UserId{3}, kInfo));
    EXPECT_EQ(toast(), "添加请求过于频繁，请再等候10s后添加");

    // A limit of 0 makes even an empty list full. The request goes to player 4, as player 3 is
    // still within the wait and would be refused for that reason.
    MyFriendData->maxCount = 0;
    EXPECT_FALSE(globalRequestAddFriend(UserId{4}, kInfo));
    EXPECT_EQ(toast(), "您的麻友列表已满，无法添加");

    const auto packets = sentPackets();
    ASSERT_EQ(packets.size(), 1u);
    const auto sent = decode<Friend_A_Add_B_A_Req>(packets[0].body);
    EXPECT_EQ(sent.iFromId, UserId{7});
    EXPECT_EQ(sent.iUserId, UserId{3});
    // The text sent along describes the sender, not the player in kInfo.
    EXPECT_EQ(Json::decode(sent.iFromStr)["nickName"].asString(), "阿明");
}

// Tries both sides of the limit: an invitation 5 seconds old still blocks the next one, one of 6
// seconds does not. The times are written straight into the table, so the clock need not move.
TEST_F(Requests, ASecondInvitationWaitsMoreThanFiveSeconds) {
    (*GlobalFriendInviteTable)[UserId{3}] = host.now() - 5;
    EXPECT_FALSE(globalRequestInviteFriend(UserId{3}, kInfo));
    EXPECT_EQ(toast(), "不要那么急啦");
    (*GlobalFriendInviteTable)[UserId{3}] = host.now() - 6;
    EXPECT_TRUE(globalRequestInviteFriend(UserId{3}, kInfo));
    EXPECT_EQ(sentPackets().size(), 1u);
}

TEST_F(Requests, ListsAreAskedForOnlyWhenThereIsSomethingToAsk) {
    // Without a bill id there is nothing to ask about, and an item list already marked as received
    // is not fetched again. Neither call sends.
    globalRequestFriendRoomBillInfo(std::nullopt);
    ItemConfig->init.set(true);
    globalRequestItemList();
    EXPECT_TRUE(sentWeb().empty());
    // True asks for the list even though it is already there.
    globalRequestItemList(true);
    globalRequestFriendRoomBillInfo("b1");
    const auto sent = sentWeb();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].api["bid"].asString(), "b1");
    // The command travels inside the parameters as well as beside them.
    EXPECT_EQ(sent[1].api["cmd"].asInt(), static_cast<int>(FRIEND_ROOM_BILL_INFO_REQUEST));
}

// Of the two contacts only 5 is sent, since 6 is a friend already. The second call comes within
// the same week and adds no packet.
TEST_F(Requests, ContactsAreAddedAtMostOnceAWeek) {
    MyContactData->add({.name = "妈妈", .tel = "139", .id = UserId{5}});
    MyContactData->add({.name = "朋友", .tel = "138", .id = UserId{6}, .isFriend = true});
    MyContactData->init.set(true);
    globalAddPhoneFriend();
    globalAddPhoneFriend();
    const auto packets = sentPackets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(decode<Friend_Add_Phone_Friend>(packets[0].body).iContactList, std::vector{UserId{5}});
}

TEST_F(Requests, ARedPacketIsGrabbedOnlyWhenItWasNotTriedYet) {
    globalAwardRedPacket(std::nullopt, UserId{3});
    EXPECT_EQ(toast(), "红包信息异常");
    auto tried = std::make_shared<RedPacket>();
    tried->packetId = 4;
    // Any status that shows an earlier try would do; this one says that nothing was left.
    tried->status = RedPacketStatus::AllGone;
    RedPacketData::getInstance().add(tried);
    globalAwardRedPacket(4, UserId{3});
    EXPECT_TRUE(sentPackets().empty());
    // Packet 5 is not in RedPacketData, so nothing speaks against trying it.
    globalAwardRedPacket(5, UserId{3});
    const auto packets = sentPackets();
    ASSERT_EQ(packets.size(), 1u);
    const auto grab = decode<RedPacketGrabReq>(packets[0].body);
    EXPECT_EQ(grab.iPacketId, 5);
    EXPECT_EQ(grab.iUserId, UserId{7});
}

TEST_F(Requests, ABoxOpensAtOnceWhenEarnedOrFreeAndAsksBeforeItCostsCoins) {
    BoxInfoData::getInstance().time = 40;
    auto earned = std::make_shared<BoxInfo>();
    earned->id = 1;
    // The fee is ten times the player's 10,000 coins, so the box can only open because it was
    // earned, not because it could be paid.
    earned->fee = 100'000;
    earned->giftRight.set(BoxRight::CanOpen);
    global_box_award_func(*earned);
    const auto sent = sentWeb();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].api["act"].asString(), "award");
    // The time kept with the box list goes back to the server with the claim.
    EXPECT_EQ(sent[0].api["time"].asInt(), 40);

    // The player could afford 500, yet the box is not claimed at once: a message box opens and
    // nothing is sent until it is answered.
    BoxInfo costly;
    costly.id = 2;
    costly.fee = 500;
    global_box_award_func(costly);
    EXPECT_TRUE(sentWeb().empty());
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox));
}

class Login : public ReplyTest {
protected:
    // The event only points at the decoded data, which ends with this function, so listeners must
    // read it during the dispatch.
    static void answer(const std::string& text) {
        const Json data = Json::decode(text);
        dispatch(Event::Call{.name = native::kMutiLogin, .data = &data, .text = text});
    }
};

// Success needs both status "1" and the plugin of the way last chosen. Status "0", an empty one
// and a missing one all count as failures and show the toast.
TEST_F(Login, OnlyASuccessOfTheChosenWaySignsIn) {
    GameConfig::getInstance().lastUserType = UserType::Visitor;
    for (const char* failure :
         {R"({"pluginId": 999, "status": "0"})", R"({"pluginId": 999, "status": ""})", R"({"pluginId": 999})"}) {
        AlarmTip::stop();
        answer(failure);
        EXPECT_EQ(toast(), "登录失败") << failure;
    }
    // Carries no data at all, so the listener must cope with a null pointer.
    dispatch(Event::Call{.name = native::kMutiLogin});
    EXPECT_EQ(toast(), "登录失败") << "a login that the device could not run";
    EXPECT_TRUE(sentWeb().empty());

    // Choosing another way makes plugin 999 the wrong sender: even its success neither signs in
    // nor shows anything.
    GameConfig::getInstance().lastUserType = UserType::QQ;
    AlarmTip::stop();
    answer(R"({"pluginId": 999, "status": "1"})");
    EXPECT_EQ(toast(), "") << "an answer for a way given up is dropped quietly";
    EXPECT_TRUE(sentWeb().empty());

    const int qq = PluginUtil::convertLoginId2Plugin(UserType::QQ);
    // Doubled braces are fmt's way to write single ones; only the lone pair takes the plugin
    // number.
    answer(fmt::format(R"({{"pluginId": {}, "status": "1", "openid": "o", "access_token": "t"}})", qq));
    const auto sent = sentWeb();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, LOGIN_PHP_REQUEST);
    EXPECT_EQ(sent[0].api["openid"].asString(), "o");
}

// An HTTP success is not enough: the first answer arrives but holds an error code in place of the
// token. The second never arrives, and both end in the same toast without a login request.
TEST_F(Login, WeChatsTokenNeedsBothItsParts) {
    dispatch(HttpResult{
        .command = HttpCommand::WeChatAccessToken, .success = true, .data = Json::object({{"errcode", 40029}})});
    EXPECT_EQ(toast(), "登录微信失败");
    AlarmTip::stop();
    dispatch(HttpResult{.command = HttpCommand::WeChatAccessToken, .success = false});
    EXPECT_EQ(toast(), "登录微信失败");
    EXPECT_TRUE(sentWeb().empty());
}

TEST_F(Login, SigningOutTwiceLeavesTheSameEmptyModels) {
    signIn(9, 500);
    MyRecordData->addRecord({.iTurnMoney = 20}, true);
    LoginMethod::getInstance().logOut();
    // The second call meets models that are already empty and must neither fail nor bring anything
    // back.
    LoginMethod::getInstance().logOut();
    EXPECT_TRUE(MyRecordData->getAllRecord().empty()) << "the last player's records stay with him";
    EXPECT_FALSE(MyUserData->isLogin.get());
    EXPECT_FALSE(MyUserData->id->valid());
    EXPECT_EQ(MyUserData->sessionId.get(), "");
}

} // namespace
} // namespace mj
