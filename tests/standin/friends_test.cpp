/*
 * Follows friendship between signed-in players, from the request through the answer to what
 * friends may do: chat, follow, invite and send coins. One player's packet goes through the
 * server, and the tests read what each side is told and what the accounts keep. Packets carry
 * their sender's id, and the server must act only when it is the id of the player on that
 * connection. Answers are told apart by iStatus, so tests call forget() where an earlier one could
 * be taken for the answer awaited.
 */
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

using testing::ElementsAre;

class Friendship : public StandinTest {
protected:
    /// Me and a friend, both online.
    void befriend() {
        // The request has to come first, because an answer to someone who never asked changes
        // nothing. The answer names the asker first and then the one who was asked.
        me.send(Friend_A_Add_B_A_Req{me.id, other.id});
        other.send(Friend_A_Add_B_B_Req{me.id, other.id, "", "", 0});
    }

    Peer other = signIn("other device");
};

TEST_F(Friendship, ARequestWaitsForTheAnswer) {
    // The two strings are the client's own account of the players. The server does not pass them
    // on: what the other player hears holds the nick from the account.
    me.send(Friend_A_Add_B_A_Req{me.id, other.id, "forged", "forged"});
    // -8 means that the request is waiting. The final answer comes later in the same packet type,
    // with 0 for yes or -5 for no.
    EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -8);
    const auto told = other.last<Friend_A_Add_B_Tell_B>();
    EXPECT_EQ(told.iFromId, me.id);
    EXPECT_EQ(Json::decode(told.iFromStr)["nickName"].asString(), account().nick);

    const Json asked = StandinTest::call("friend", "require_list")["data"]["list"];
    EXPECT_EQ(asked.size(), 0) << "the list is the asked one's";
    other.forget();
    other.request("friend", "require_list");
    EXPECT_EQ(other.last<PhpResponse>().data["data"]["list"][0]["mid"].asInt(), me.id.value);

    // Drops the -8, so that the packet read below can only be the final answer.
    me.forget();
    other.send(Friend_A_Add_B_B_Req{me.id, other.id, "", "", 0});
    EXPECT_EQ(other.last<Friend_A_Add_B_Rsp_B>().iStatus, 0);
    const auto accepted = me.last<Friend_A_Add_B_Rsp_A>();
    EXPECT_EQ(accepted.iStatus, 0);
    EXPECT_TRUE(accepted.iIsOnline);
    EXPECT_EQ(call("friend", "friend_list")["data"]["list"][0]["mid"].asInt(), other.id.value);
    me.send(Friend_Online_List_Req{me.id});
    EXPECT_THAT(me.last<Friend_Online_List_Rsp>().iOnlineFriends, ElementsAre(other.id));

    // Answering twice, or for someone who never asked, changes nothing.
    other.forget();
    other.send(Friend_A_Add_B_B_Req{me.id, other.id, "", "", 0});
    // The repeated answer brings not even an error.
    EXPECT_TRUE(other.packets().empty());
}

TEST_F(Friendship, ARefusalAndTheOtherOutcomes) {
    me.send(Friend_A_Add_B_A_Req{me.id, other.id});
    // A status of -1 refuses, and the asker hears of it as -5.
    other.send(Friend_A_Add_B_B_Req{me.id, other.id, "", "", -1});
    EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -5);
    EXPECT_TRUE(account().friends.empty());

    // Asking oneself and asking an id that no account has both end in -9 at once, with nothing
    // left waiting.
    me.send(Friend_A_Add_B_A_Req{me.id, me.id});
    EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -9);
    me.send(Friend_A_Add_B_A_Req{me.id, UserId{999'999}});
    EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -9);
}

TEST_F(Friendship, BotsThinkItOverAndSayYesNowAndThen) {
    int accepted = 0;
    int refused = 0;
    for (int bot = 1001; bot <= 1018; ++bot) {
        me.forget();
        me.send(Friend_A_Add_B_A_Req{me.id, UserId{bot}});
        EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -8);
        // A second request while the first still waits must not earn a second answer from the bot.
        me.send(Friend_A_Add_B_A_Req{me.id, UserId{bot}});
        // Both -8 replies go, or the wait below would end on them before the bot has decided.
        me.forget();
        runUntil([this] { return me.has<Friend_A_Add_B_Rsp_A>(); });
        const auto answers = me.all<Friend_A_Add_B_Rsp_A>();
        ASSERT_EQ(answers.size(), 1U) << "asking twice gets one answer";
        EXPECT_EQ(answers[0].iUserId, UserId{bot});
        const bool yes = answers[0].iStatus == 0;
        // The friends list has to agree with the answer, for a refusal as well as for a yes.
        EXPECT_EQ(account().friends.contains(UserId{bot}), yes);
        EXPECT_TRUE(yes || answers[0].iStatus == -5) << answers[0].iStatus;
        (yes ? accepted : refused) += 1;
    }
    // Of the 18 bots asked, at least four must say yes and at least four no, so that neither
    // answer is a rarity.
    EXPECT_GT(accepted, 3);
    EXPECT_GT(refused, 3);
}

TEST_F(Friendship, NobodySpeaksForAnotherAccount) {
    Peer third = signIn("third device");
    // A request in another's name, and answers and channel moves for another, change nothing.
    me.send(Friend_A_Add_B_A_Req{third.id, other.id});
    EXPECT_EQ(me.last<Friend_A_Add_B_Rsp_A>().iStatus, -9);
    EXPECT_FALSE(other.has<Friend_A_Add_B_Tell_B>());

    // A genuine request has to be waiting, or the false answer sent next would have nothing to
    // accept and the test would prove nothing.
    third.send(Friend_A_Add_B_A_Req{third.id, other.id});
    me.send(Friend_A_Add_B_B_Req{third.id, other.id, "", "", 0});
    EXPECT_TRUE(server.accounts().find(other.id)->friends.empty());
    // The request still waits: the false answer neither accepted it nor used it up.
    EXPECT_TRUE(server.accounts().find(other.id)->askedBy.contains(third.id));

    other.send(Friend_Enter_Friend_Channel{other.id, 123456});
    me.send(Friend_Enter_Friend_Channel{third.id, 123456});
    // Only the one who entered in person is listed; the entry sent in the third player's name did
    // not count.
    EXPECT_THAT(other.last<Friend_Enter_Friend_Channel_Rsp>().iMemberList, ElementsAre(other.id));
    me.send(Friend_Enter_Friend_Channel{me.id, 123456});
    third.send(Friend_Enter_Friend_Channel{third.id, 123456});
    me.send(Friend_Add_Channel_Friend{third.id, "", {other.id}});
    me.send(Friend_Leave_Friend_Channel{other.id, 123456});
    // Members are listed in the order they came. The first player is still among them, so the
    // leave sent in that player's name had no effect.
    EXPECT_THAT(other.last<Friend_Enter_Friend_Channel_Rsp>().iMemberList, ElementsAre(other.id, me.id, third.id));
    EXPECT_TRUE(server.accounts().find(other.id)->friends.empty());

    // A web call that names another player as its caller is refused; one that asks about another is not.
    for (const Json& params : {Json::object({{"mid", third.id.value}}),
                               Json::object({{"param", Json::object({{"mid", third.id.value}})}})}) {
        // The false id is tried both at the top of the request and inside `param`, since a caller
        // can be named in either place.
        EXPECT_EQ(call("friend", "require_list", params)["status"].asInt(), 0) << params.encode();
    }
    EXPECT_EQ(call("friend", "require_list", Json::object({{"mid", me.id.value}}))["status"].asInt(), 1);
    // Here `mid` names the player asked about, not the caller, so another's id is allowed.
    const Json profile = call("user", "getinfo", Json::object({{"mid", third.id.value}}));
    EXPECT_EQ(profile["data"]["mid"].asInt(), third.id.value);
}

TEST_F(Friendship, PhoneNumbersFindThePlayersWhoHaveThem) {
    server.accounts().bindPhone(*server.accounts().find(other.id), "13800000001");
    // The address book maps each number to the name the caller keeps for it. Only the first number
    // is bound to an account, so only that one comes back.
    const Json phones = Json::object({{"13800000001", "张三"}, {"13800000002", "李四"}});
    const Json asked = Json::object({{"param", Json::object({{"phone", phones}})}});
    Json found = call("phonebook", "detectPhone", asked)["data"];
    EXPECT_EQ(found.keys(), std::vector<std::string>{"13800000001"});
    EXPECT_EQ(found["13800000001"]["mid"].asInt(), other.id.value);
    EXPECT_EQ(found["13800000001"]["isfriend"].asInt(), 0);
    befriend();
    EXPECT_EQ(call("phonebook", "detectPhone", asked)["data"]["13800000001"]["isfriend"].asInt(), 1);
}

TEST_F(Friendship, FriendsSeeEachOtherComeAndGo) {
    befriend();
    // Losing the connection counts as logging out; no packet from the leaving player is needed.
    server.close(*server.connectionOf(other.id));
    EXPECT_EQ(me.last<Friend_Logout>().id, other.id);
    // The same device leads to the same account, which is why the news of the login carries the id
    // already known.
    Peer back = signIn("other device");
    EXPECT_EQ(me.last<Friend_Login>().id, other.id);
    EXPECT_EQ(back.id, other.id);
}

TEST_F(Friendship, PrivateChatReachesOnlyAFriend) {
    // Sends one message and gives the sender's status: 1 when it was delivered, 0 when the friend
    // is offline, and -1 when it was refused.
    const auto say = [this](const char* text) {
        me.send(Friend_Chat_A_Send_B{me.id, other.id, 1'750'000'000, text});
        return me.last<Friend_Chat_A_Send_B_Rep_A>().iStatus;
    };
    EXPECT_EQ(say("你好"), -1);
    EXPECT_FALSE(other.has<Friend_Chat_A_Send_B_Rep_B>());

    befriend();
    EXPECT_EQ(say("你好"), 1);
    const auto heard = other.last<Friend_Chat_A_Send_B_Rep_B>();
    EXPECT_EQ(heard.iSenderId, me.id);
    EXPECT_EQ(heard.iMsgContent, "你好");
    // The sender's time comes back just as it was sent.
    EXPECT_EQ(me.last<Friend_Chat_A_Send_B_Rep_A>().iClientTime, 1'750'000'000);
    // The two are friends by now, so this -1 is for the empty text.
    EXPECT_EQ(say(""), -1);

    server.close(*server.connectionOf(other.id));
    EXPECT_EQ(say("在吗"), 0);
}

TEST_F(Friendship, EndingItTellsBoth) {
    befriend();
    // Ending a friendship takes effect at once: the other side is told, not asked.
    me.send(Friend_A_Del_B_A_Req{me.id, other.id});
    EXPECT_EQ(me.last<Friend_A_Del_B_Rsp_A>().iStatus, 0);
    EXPECT_EQ(Json::decode(me.last<Friend_A_Del_B_Rsp_A>().iUserStr)["nickName"].asString(),
              server.accounts().find(other.id)->nick);
    EXPECT_EQ(other.last<Friend_A_Del_B_Tell_B>().iFromId, me.id);
    EXPECT_TRUE(server.accounts().find(other.id)->friends.empty());
    me.send(Friend_A_Del_B_A_Req{me.id, other.id});
    // With no friendship left to end, the second try gets -9.
    EXPECT_EQ(me.last<Friend_A_Del_B_Rsp_A>().iStatus, -9);
}

TEST_F(Friendship, AFriendCanBeFollowedAndInvitedToATable) {
    befriend();
    me.send(Friend_Track_Friend{me.id, other.id});
    // Table 0 means that the friend is not sitting anywhere.
    EXPECT_EQ(me.last<Friend_Track_Friend_Rsp>().iTableId, 0);

    join();
    other.send(Friend_Track_Friend{other.id, me.id});
    const auto found = other.last<Friend_Track_Friend_Rsp>();
    EXPECT_EQ(found.iTableId, table().id());
    // Just the one who joined is counted at this moment.
    EXPECT_EQ(found.iPlayerNum, 1);
    EXPECT_EQ(found.iLevel, 101);

    me.send(Friend_A_Invite_B_A_Req{me.id, other.id});
    const auto invited = other.last<Friend_A_Invite_B_Tell_B>();
    EXPECT_EQ(invited.table.iRoomId, table().id());
    EXPECT_EQ(invited.table.iGameName, "国标麻将新手场");
    // Declining an invitation works as with a friend request: -1 goes in, and -5 reaches the one
    // who invited.
    other.send(Friend_A_Invite_B_B_Req{me.id, other.id, "", "", -1});
    EXPECT_EQ(me.last<Friend_A_Invite_B_Rsp_A>().iStatus, -5);
}

TEST_F(Friendship, PeopleWhoMeetAddEachOtherInAChannel) {
    me.send(Friend_Enter_Friend_Channel{me.id, 4321});
    other.send(Friend_Enter_Friend_Channel{other.id, 4321});
    // Every entry sends the new list to those already there, so the first to come also sees the
    // second.
    EXPECT_THAT(me.last<Friend_Enter_Friend_Channel_Rsp>().iMemberList, ElementsAre(me.id, other.id));
    EXPECT_EQ(other.last<Friend_Enter_Friend_Channel_Rsp>().iRoomNum, 4321);

    // People in the same channel become friends without a request and an answer. The other player
    // is there and succeeds; 1002 never entered and fails.
    me.send(Friend_Add_Channel_Friend{me.id, "", {other.id, UserId{1002}}});
    const auto added = me.last<Friend_Add_Channel_Friend_Rsp>();
    EXPECT_THAT(added.iSuccessList, ElementsAre(other.id));
    EXPECT_THAT(added.iFailList, ElementsAre(UserId{1002}));
    // The nick was sent empty, so the one shown comes from the account.
    EXPECT_EQ(other.last<Friend_Add_Channel_Friend_Resp>().iNick, account().nick);

    other.send(Friend_Leave_Friend_Channel{other.id, 4321});
    EXPECT_TRUE(other.has<Friend_Leave_Friend_Channel_Rsp>());
    EXPECT_THAT(me.last<Friend_Enter_Friend_Channel_Rsp>().iMemberList, ElementsAre(me.id));

    // Channels are named by six digits.
    me.forget();
    // 1,000,000 is the first number with seven digits. It and the negative one are passed over
    // without any reply.
    me.send(Friend_Enter_Friend_Channel{me.id, 1'000'000});
    me.send(Friend_Enter_Friend_Channel{me.id, -1});
    EXPECT_FALSE(me.has<Friend_Enter_Friend_Channel_Rsp>());
}

// A list in a request is read no further than an honest client's could run, and names each one once.
TEST_F(Friendship, ListsInARequestAreReadOnlyAsFarAsAClientsCanRun) {
    befriend();
    me.send(FriendCreateRoomReq{.iLevel = 180, .iReady = true, .iRoundNum = 4, .iBasePoint = 2, .iExtend = {8}});
    const int room = me.last<LoginRoomRsp>().iConfig.iFriendRoomInfo.value().iRoomId;
    // Clears what came before, so that only the room invitations are counted.
    other.forget();
    me.send(FriendRoomInviteReq{
        .iFromId = me.id, .iRoomId = room, .iPlayers = std::vector(10'000, FriendRoomInvitee{other.id, ""})});
    // The same friend is named 10,000 times and is told once.
    EXPECT_EQ(other.all<Friend_A_Invite_B_Friend_Room_Tell_B>().size(), 1u);

    me.send(Friend_Enter_Friend_Channel{me.id, 4321});
    me.send(Friend_Add_Channel_Friend{me.id, "", std::vector(100'000, UserId{1002})});
    // Reading stops after eight entries, and each one read is reported, so the same id stands in
    // the list eight times.
    EXPECT_EQ(me.last<Friend_Add_Channel_Friend_Rsp>().iFailList.size(), 8u);

    // The people of a channel or of a bill, at most 16.
    Json ids = Json::array();
    for (int id = 1001; id <= 1016; ++id) ids.push(id);
    // Captures `ids` by reference, so the call made after the push below already asks for 17.
    const auto describe = [&] {
        return call("friend", "userinfo", Json::object({{"param", Json::object({{"mids", ids}})}}));
    };
    EXPECT_EQ(describe()["data"].size(), 16u);
    ids.push(1017);
    // Unlike the two lists above, one that is too long here is refused as a whole, with a message,
    // instead of being cut to 16.
    EXPECT_EQ(describe()["status"].asInt(), 0);
    EXPECT_FALSE(describe()["msg"].asString().empty());
}

TEST_F(Friendship, CoinsGoToAFriendOnceADay) {
    befriend();
    EXPECT_EQ(call("friend", "gift_money", Json::object({{"fmid", other.id.value}}))["status"].asInt(), 1);
    // The second gift on the same day to the same friend is refused, and gift_status in the friend
    // list shows that today's has gone.
    EXPECT_EQ(call("friend", "gift_money", Json::object({{"fmid", other.id.value}}))["status"].asInt(), 0);
    EXPECT_EQ(call("friend", "friend_list")["data"]["list"][0]["gift_status"].asInt(), 1);
    const auto push = other.last<TramissionBd>();
    EXPECT_EQ(push.iInfoTb["act"].asInt(), 5);
    EXPECT_EQ(push.iInfoTb["num"].asInt(), 1);

    other.forget();
    other.request("friend", "gift_list");
    const Json gift = other.last<PhpResponse>().data["data"]["list"][0];
    EXPECT_EQ(gift["mid"].asInt(), me.id.value);
    // A gift is known by its sender and the time it was sent, so the time from the list has to be
    // handed back.
    const Json params = Json::object({{"fmid", me.id.value}, {"sendtime", gift["time"]}});
    other.request("friend", "award_gift", params);
    // `money` in this reply is the gift's amount, not the new balance, which the next check reads
    // from the account.
    EXPECT_EQ(other.last<PhpResponse>().data["data"]["money"].asInt(), 1'000);
    EXPECT_EQ(server.accounts().find(other.id)->money, kStartingCoins + 1'000);
    // The same gift a second time gets status 0: once collected, it is used up.
    other.request("friend", "award_gift", params);
    EXPECT_EQ(other.last<PhpResponse>().data["status"].asInt(), 0);
}

} // namespace
} // namespace mj::standin
