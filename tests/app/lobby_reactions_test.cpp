/*
 * Pushes server packets at the lobby and checks how coins, badges, friends, chats, red packets and
 * the room settings follow. A test builds a packet, hands it to push(), and then reads the shared
 * models, the toast or notice on show, and whatever was sent back. Room refusals are the
 * exception: roomRefusal() turns an error into a bundle directly, without a packet. Several pushes
 * in one test build on each other, so balances and lists carry over from one step to the next.
 */
#include "app/processers/lobby_reactions.h"
#include "app/reply_test.h"
#include "app/room_loading.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/social/world_chat.h"
#include "model/table/room_config.h"
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// The player is number 7 with 10000 coins; the expected balances below start from that, and
// packets that name another user are not for him.
class LobbyReactions : public ReplyTest {
protected:
    LobbyReactions() { signIn(7, 10000); }

    // The information a packet carries about a player, as JSON text.
    static std::string friendInfo(std::string_view nick) { return Json::object({{"nickName", nick}}).encode(); }
};

TEST_F(LobbyReactions, ARoomRefusalNamesItsReasonAndTheCodeWhereItHelps) {
    struct Case {
        LoginRoomErr err;
        const char* text;
        bool reLogin;
    };
    using enum LoginRoomErrType;
    // The code is added to the text for 3 and 99 but not where the sentence explains itself, as
    // for 28. Waiting times drop what is left over: 150 seconds are 2 minutes, and 3725 are 1 hour
    // and 125 seconds, so 1 hour 2 minutes. Under a minute the seconds are given, and a full hour
    // still names its 0 minutes.
    const Case cases[] = {
        {{.iErrType = LoginRoomErrType{3}}, "您的账号在别处登录，请重新登录！\n\nerrorCode = 3", true},
        {{.iErrType = NOT_ENOUGH_MONEY, .iNeedMoney = 5000}, "您的金币数不足5000，无法进入房间！", false},
        {{.iErrType = LoginRoomErrType{99}}, "加入房间异常，请您重试！\n\nerrorCode = 99", false},
        {{.iErrType = LoginRoomErrType{28}}, "房间已解散！", false},
        {{.iErrType = FANG_CHEN_MI, .iTime = std::chrono::seconds(45)},
         "亲，您还需要45秒才可以进入游戏，请合理安排学习生活时间",
         false},
        {{.iErrType = FANG_CHEN_MI, .iTime = std::chrono::seconds(150)},
         "亲，您还需要2分钟才可以进入游戏，请合理安排学习生活时间",
         false},
        {{.iErrType = FANG_CHEN_MI, .iTime = std::chrono::seconds(3600)},
         "亲，您还需要1小时0分钟才可以进入游戏，请合理安排学习生活时间",
         false},
        {{.iErrType = FANG_CHEN_MI, .iTime = std::chrono::seconds(3725)},
         "亲，您还需要1小时2分钟才可以进入游戏，请合理安排学习生活时间",
         false},
    };
    for (const Case& refusal : cases) {
        // Names the case in a failure, as the checks of the loop share their lines.
        SCOPED_TRACE(refusal.text);
        const LobbyBundle bundle = roomRefusal(refusal.err);
        EXPECT_EQ(bundle.type, StateEvent::LoginRoomError);
        EXPECT_EQ(bundle.msgTip, refusal.text);
        EXPECT_EQ(bundle.reLogin, refusal.reLogin);
    }
}

TEST_F(LobbyReactions, APlayTimeSentenceFollowsThePlayersAge) {
    // With -1 the sentence ends by asking the player to fill in the form, and not by the advice on
    // dividing the day. The 60 seconds also mark the edge where minutes take over from seconds.
    MyUserData->isAult.set(-1);
    EXPECT_EQ(roomRefusal({.iErrType = LoginRoomErrType::FANG_CHEN_MI, .iTime = std::chrono::seconds(60)}).msgTip,
              "亲，您还需要1分钟才可以进入游戏，请填写防沉迷信息");
}

TEST_F(LobbyReactions, CoinPushesForThePlayerSetTheCoinsAndSayWhatTheyAsk) {
    // Meant for player 8, so the coins of player 7 must not move.
    push(FreshMoneyBd{.iUserId = UserId{8}, .iInfoTb = Json::object({{"money", 1}})});
    EXPECT_EQ(MyUserData->money.get(), 10000);
    // The amount may come as a string. It replaces the balance and is not added to it: 10000
    // becomes 1200.
    push(FreshMoneyBd{.iUserId = UserId{7},
                      .iInfoTb = Json::object({{"money", "1200"}, {"msg", "到账"}, {"titleflag", 1}})});
    EXPECT_EQ(MyUserData->money.get(), 1200);
    EXPECT_EQ(toast(), "到账");
    // A titleflag of 2 puts the message in a notice where 1 used a toast, and type 204 marks the
    // first payment. With no "money" in it the balance stays at 1200.
    push(FreshMoneyBd{.iUserId = UserId{7},
                      .iInfoTb = Json::object({{"msg", "首充"}, {"titleflag", 2}, {"type", 204}})});
    EXPECT_EQ(MyUserData->money.get(), 1200);
    EXPECT_EQ(notice(), "首充");
    EXPECT_TRUE(MyBaseInfoData->firstPay.get());

    int rains = 0;
    MyUserData->coinsDropped.connect(scope, [&rains] { ++rains; });
    // The flag alone lets no coins rain; the amount turned over must be above zero too.
    push(FreshMoneyBd{.iUserId = UserId{7}, .iInfoTb = Json::object({{"coinflag", 1}, {"turnmoney", 0}})});
    EXPECT_EQ(rains, 0);
    push(FreshMoneyBd{.iUserId = UserId{7}, .iInfoTb = Json::object({{"coinflag", 1}, {"turnmoney", 300}})});
    EXPECT_EQ(rains, 1);
}

TEST_F(LobbyReactions, TheWebSidesPushesSetBadgesAndItems) {
    // The act may be a string or a number. In act 4 the data go by item id: 999 is the coins, set
    // to 500 outright, and 22 the trumpets.
    push(TramissionBd{.iInfoTb = Json::object({{"act", "4"}, {"data", Json::object({{"999", 500}, {"22", 3}})}})});
    EXPECT_EQ(MyUserData->money.get(), 500);
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 3);
    push(TramissionBd{.iInfoTb = Json::object({{"act", 2}, {"num", 4}})});
    EXPECT_EQ(MyMailData->numTip.get(), 4);
    // No "num" comes with it, which reads as 0.
    push(TramissionBd{.iInfoTb = Json::object({{"act", 6}})});
    EXPECT_EQ(MyUserData->huaFee.get(), 0);
}

TEST_F(LobbyReactions, AGlobalNoticeIsQueuedAsOftenAsItIsToPlay) {
    MsgQueue& queue = MsgQueue::getInstance();
    // The queue is shared, so it is emptied first for the counts to be right.
    queue.clean();
    push(GlobalNotice{.iType = 2, .iPlayTimes = 3, .iPriority = 1, .iJsonStr = R"({"msg": "维护通知"})"});
    // A text that is not JSON queues nothing in spite of its 2 plays, and a count of 0 queues
    // nothing either. The 3 entries all come from the first notice.
    push(GlobalNotice{.iType = 2, .iPlayTimes = 2, .iJsonStr = "不是JSON"});
    push(GlobalNotice{.iType = 2, .iPlayTimes = 0, .iJsonStr = "{}"});
    ASSERT_EQ(queue.getCount(), 3u);
    EXPECT_EQ(queue.messages()[2].msg, "维护通知");
    EXPECT_EQ(queue.messages()[2].time, host.now());
    queue.clean();
    // Without the bound this count would put two billion entries in the queue.
    push(GlobalNotice{.iType = 2, .iPlayTimes = 2'000'000'000, .iJsonStr = "{}"});
    EXPECT_EQ(queue.getCount(), 20u) << "a count from outside is bounded";
}

TEST_F(LobbyReactions, AGrabbedRedPacketCreditsItsShareAndShowsTheResult) {
    MsgQueue::getInstance().clean();
    // The text cannot be read as JSON, and the packet is announced all the same with a general
    // title and the name 玩家.
    push(RedPacketBd{.iUserId = UserId{7},
                     .iCmd = RedPacketCommand::RedPacketNew,
                     .iFromId = UserId{3},
                     .iPacketId = 11,
                     .iJsonStr = "坏了"});
    ASSERT_EQ(MsgQueue::getInstance().getCount(), 1u);
    EXPECT_EQ(MsgQueue::getInstance().messages()[0].title, "红包");
    EXPECT_EQ(MsgQueue::getInstance().messages()[0].name, "玩家");
    // Names packet 11 again, so the one filed above changes its status. The share is added to the
    // balance here: 10000 + 88 = 10088.
    push(RedPacketBd{.iUserId = UserId{7},
                     .iCmd = RedPacketCommand::RedPacketAwardSuccess,
                     .iFromId = UserId{3},
                     .iPacketId = 11,
                     .iMoney = 88});
    const auto packet = RedPacketData::getInstance().getPacketById(11);
    EXPECT_EQ(packet->status, RedPacketStatus::Grabbed);
    EXPECT_EQ(packet->money, 88);
    EXPECT_EQ(MyUserData->money.get(), 10088);
    push(RedPacketBd{.iUserId = UserId{7}, .iCmd = RedPacketCommand::RedPacketNotExist, .iPacketId = 12});
    EXPECT_EQ(toast(), "红包不存在！");
}

TEST_F(LobbyReactions, AcceptedFriendsJoinTheListWithTheirContactName) {
    // Player 3 is known from the address book as 表哥. That name wins as his remark over the nick 老三
    // he sends, and the contact is dropped once he is a friend.
    MyContactData->add({.name = "表哥", .tel = "137", .id = UserId{3}});
    push(Friend_A_Add_B_Rsp_A{
        .iFromId = UserId{7}, .iUserId = UserId{3}, .iUserStr = friendInfo("老三"), .iIsOnline = true});
    const FriendPtr added = MyFriendData->getFriendById(UserId{3});
    ASSERT_TRUE(added);
    EXPECT_EQ(added->remark.get(), "表哥");
    EXPECT_EQ(toast(), "成功添加好友");
    EXPECT_EQ(MyContactData->count(), 0u);
    const auto sent = sentWeb();
    ASSERT_EQ(sent.size(), 2u);
    // The remark goes to the server before the list is asked for.
    EXPECT_EQ(sent[0].command, WebCommand::MODIFY_REMARK_REQUEST);
    EXPECT_EQ(sent[0].api["param"]["alias"].asString(), "表哥");
    // Then the list, which tells whether coins went to him today already.
    EXPECT_EQ(sent[1].command, WebCommand::GET_FRIEND_LSIT_PHP_REQUEST);

    // A status of -8 is no refusal: the other side has yet to confirm.
    push(Friend_A_Add_B_Rsp_A{.iFromId = UserId{7}, .iUserId = UserId{4}, .iStatus = -8});
    EXPECT_EQ(toast(), "等待对方确认");
}

// The first asker gets the box. Asking again adds no second entry, while another asker is filed as
// waiting and opens no second window.
TEST_F(LobbyReactions, AFriendRequestWaitsWhileAnotherPlayersBoxIsOpen) {
    const auto ask = [this](int from) {
        push(Friend_A_Add_B_Tell_B{.iFromId = UserId{from}, .iUserId = UserId{7}, .iFromStr = friendInfo("甲")});
    };
    ask(3);
    ask(3);
    EXPECT_FALSE(MyFriendAddData->getFriendById(UserId{3})->isAddShow) << "the box shows this asker already";
    ask(4);
    EXPECT_TRUE(MyFriendAddData->getFriendById(UserId{4})->isAddShow);
    EXPECT_EQ(MyFriendAddData->count(), 2u);
    EXPECT_EQ(WindowManager::getInstance().windows().size(), 1u);
}

TEST_F(LobbyReactions, ARefusedDeletionKeepsTheFriend) {
    // Makes player 3 a friend first, since a deletion needs one to act on.
    push(Friend_A_Add_B_Rsp_A{.iFromId = UserId{7}, .iUserId = UserId{3}, .iUserStr = friendInfo("老三")});
    push(Friend_A_Del_B_Rsp_A{.iFromId = UserId{7}, .iUserId = UserId{3}, .iStatus = -1});
    EXPECT_EQ(toast(), "系统忙，请稍后");
    EXPECT_TRUE(MyFriendData->getFriendById(UserId{3}));
    // Without a status the deletion counts as done: the friend goes, and the toast takes his name
    // from the packet.
    push(Friend_A_Del_B_Rsp_A{.iFromId = UserId{7}, .iUserId = UserId{3}, .iUserStr = friendInfo("老三")});
    EXPECT_EQ(toast(), "您和 老三 解除好友关系");
    EXPECT_FALSE(MyFriendData->getFriendById(UserId{3}));
}

// The order of the reasons matters: with no table, level 280 tells of a private game and another
// level of a friend who is not seated. With a table, 4 players make it full.
TEST_F(LobbyReactions, TrackingAFriendExplainsWhyNoTableCanBeEntered) {
    push(Friend_Track_Friend_Rsp{.iUserId = UserId{7}, .iTableId = 0, .iLevel = 280});
    EXPECT_EQ(toast(), "麻友在和其他好友约局，无法追踪进入该房间哦");
    push(Friend_Track_Friend_Rsp{.iUserId = UserId{7}, .iTableId = 0, .iLevel = 1});
    EXPECT_EQ(toast(), "该麻友没有进入牌桌");
    push(Friend_Track_Friend_Rsp{.iUserId = UserId{7}, .iTableId = 5, .iPlayerNum = 4, .iLevel = 1});
    EXPECT_EQ(toast(), "牌桌已满，无法进入");
}

// Players 21 and 22 are not in the friend list. They count as candidates, but the list of friends
// stays empty.
TEST_F(LobbyReactions, InviteCandidatesAreOnlineFriendsOrElseOtherPlayers) {
    push(FriendOnlineRsp{.iUserId = UserId{7}, .iPlayerList = {UserId{21}, UserId{22}}});
    EXPECT_EQ(MyFriendInviteData->count(), 2u);
    EXPECT_TRUE(MyFriendInviteData->friendList.empty());
}

// One message comes from player 3 and the other goes to him, and both belong in the same chat. A
// filing by sender would split them.
TEST_F(LobbyReactions, ChatsAreFiledUnderTheOtherPlayer) {
    push(Friend_Chat_A_Send_B_Rep_B{
        .iSenderId = UserId{3}, .iReceiverId = UserId{7}, .iMsgTime = 5, .iMsgContent = "在吗"});
    push(Friend_Chat_A_Send_B_Rep_A{
        .iSenderId = UserId{7}, .iReceiverId = UserId{3}, .iMsgTime = 6, .iMsgContent = "在", .iStatus = 0});
    const auto chat = MyPersonalChatData->getChatNodeListById(UserId{3});
    const auto& messages = chat->getData();
    // The chat may hold more than these two, so the checks look at the last message.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.back().msgContent, "在");
    // A status of 0 in the answer to the sender means that the message went out while the friend
    // was offline.
    EXPECT_EQ(messages.back().status, ChatDelivery::FriendOffline);
}

TEST_F(LobbyReactions, TheFinalBillSortsTheScoresAndCompletesTheSeries) {
    // Five of eight hands were played when the bill came, which keeps the two counts checked at
    // the end apart.
    FriendRoomInfo room{.iRoundNum = 8, .iRoundCount = 5};
    G_RoomCfg->friendRoomInfo.set(room);
    FriendRoomBillResultResp bill{.iStatus = 1, .iRoundNum = 8};
    // The seats are out of order on purpose, and 7 and 5 share a score of 30. The result puts 5
    // before 7, so a tie does not keep the order of the seats.
    const std::array<std::pair<int, Coins>, 4> scores{{{7, 30}, {3, -10}, {5, 30}, {9, -50}}};
    for (std::size_t seat = 0; seat < scores.size(); ++seat) {
        bill.iPlayerScores[seat] = {.id = UserId{scores[seat].first}, .battleScore = scores[seat].second};
    }
    push(bill);
    std::vector<int> order;
    for (const auto& row : MyFriendRoomOverResultData->getData()) order.push_back(row->id.value);
    EXPECT_EQ(order, (std::vector{5, 7, 3, 9}));
    // The bill closes the series, so the count is raised to the full 8.
    EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRoundCount, 8);
    EXPECT_EQ(G_RoomCfg->friendRoomInfo.get()->iRealRoundCount, 5) << "the hands that were really played";
}

TEST_F(LobbyReactions, ASeatThatNoEntryWaitsForOrThatTheClientCannotPlayIsLeft) {
    // The loading object exists, but no entry was started on it, so the seat that is given belongs
    // to nobody's request.
    globals.create(GlobalRoomLoading);
    push(LoginRoomRsp{.iConfig = {.iGameType = GameType::SHMJ, .iPlayType = 3}});
    // The settings of the table are taken over even though the seat is then left.
    EXPECT_EQ(G_RoomCfg->gameType.get(), GameType::SHMJ);
    EXPECT_EQ(G_RoomCfg->playType.get(), 3);
    // Takes the packets out, so that the count after the second push is that push's own.
    auto left = sentPackets();
    ASSERT_EQ(left.size(), 1u) << "the entry had been given up";
    EXPECT_EQ(left[0].command, Command::LogoutRoomReq);

    // A rule set the client does not know is explained by a toast and the seat is given back, or
    // the player would keep a place he cannot play.
    push(LoginRoomRsp{.iConfig = {.iGameType = GameType{77}}});
    EXPECT_EQ(toast(), "暂不支持该玩法");
    left = sentPackets();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].command, Command::LogoutRoomReq);
}

TEST_F(LobbyReactions, ARefusedTableChangeEndsTheQuickStart) {
    G_RoomCfg->isQuickStart.set(true);
    // A result of 0 keeps its message to itself, but the quick start ends all the same.
    push(ChangeDeskErr{.iRect = 0, .iMsg = "不显示"});
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(G_RoomCfg->isQuickStart.get());
    push(ChangeDeskErr{.iRect = -1, .iMsg = "换桌失败"});
    EXPECT_EQ(toast(), "换桌失败");
}

} // namespace
} // namespace mj
