/*
 * Feeds web replies as JSON to the game and checks what they leave in the models, which messages
 * they raise and which toast the player sees. reply() hands a body to the handler of its command,
 * and listen() catches the messages meant for the pages. Many tests send a failed or incomplete
 * reply next to a good one, to show what must stay unchanged. Replies build on one another through
 * the shared models: a mail has to be listed before it can be opened, and a bill before its hands
 * can be stored.
 */
#include "app/replies/reply_messages.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/friend_room/bill_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "ui/windows/window_manager.h"

#include <limits>

namespace mj {
namespace {

using enum WebCommand;

// Signs in player 7 with 10000 coins, the base for the sums below, and counts two messages that
// carry no content the tests need.
class SocialReplies : public ReplyTest {
protected:
    SocialReplies() {
        signIn(7, 10000);
        listen<MailListResponse>(scope, [this] { ++mailLists; });
        listen<RedPacketSent>(scope, [this] { ++redPacketsSent; });
    }

    // Lists two mails, the first of them with a gift. The answer itself raises one
    // MailListResponse, which a test that counts them has to include.
    static void loadMails() {
        reply(MAIL_LIST_PHP_REQUEST, R"({"status": 1, "data": [{"id": 1, "title": "奖励", "gift": 1},
                                                                 {"id": 2, "status": 1}]})");
    }

    int mailLists = 0;
    int redPacketsSent = 0;
};

// The count of 2 is one message for the good list and one for the failed answer. A mailbox waiting
// for its list hears of both, while the two mails already held stay.
TEST_F(SocialReplies, AFailedMailListKeepsTheMailsAndStillTellsTheMailbox) {
    loadMails();
    reply(MAIL_LIST_PHP_REQUEST, R"({"status": 0})");
    EXPECT_EQ(MyMailData->count(), 2u);
    EXPECT_EQ(toast(), "您的信件列表为空");
    EXPECT_EQ(mailLists, 2);
}

TEST_F(SocialReplies, AMailThatIsGoneMeanwhileOpensNothing) {
    loadMails();
    // No mail 9 was listed, so there is nothing to put the content in, and the player is told so.
    reply(MAIL_VIEW_PHP_REQUEST, R"({"status": 1, "data": {"id": 9}})");
    EXPECT_EQ(toast(), "该信件已不存在");
    // The gift arrives as an object whose keys are the award ids: "999" becomes awardId 999.
    reply(MAIL_VIEW_PHP_REQUEST, R"({"status": 1, "data": {"id": 1, "content": "内容", "giftArr": {"999": 500}}})");
    const auto mail = MyMailData->getMailById(1);
    EXPECT_TRUE(mail->detailInit);
    ASSERT_EQ(mail->awardInfo.size(), 1u);
    EXPECT_EQ(mail->awardInfo[0].awardId, 999);
}

// The entry "999" raises the coins from 10000 to 10500 and "22" adds two trumpets. The listener on
// coinsDropped stays at zero, so the coins are added without the animation's signal.
TEST_F(SocialReplies, AMailAwardAddsCoinsWithoutRainAndTrumpets) {
    loadMails();
    int drops = 0;
    MyUserData->coinsDropped.connect(scope, [&drops] { ++drops; });
    reply(MAIL_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"id": 1, "gift": {"999": 500, "22": 2, "9999": 1}}})");
    EXPECT_EQ(MyUserData->money.get(), 10500);
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 2);
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(MyMailData->getMailById(1)->award.get());
    // A gift as large as a full count, to a full count, stops there.
    MyPackageData->trumpetNum.set(std::numeric_limits<int>::max());
    reply(MAIL_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"id": 2, "gift": {"22": 2147483647}}})");
    EXPECT_EQ(MyPackageData->trumpetNum.get(), std::numeric_limits<int>::max());
}

TEST_F(SocialReplies, ADeletedMailLeavesTheListAndIsNotReportedAsFailed) {
    loadMails();
    reply(MAIL_DEL_PHP_REQUEST, R"({"status": 1, "data": {"id": 2}})");
    EXPECT_FALSE(MyMailData->getMailById(2));
    EXPECT_EQ(toast(), "删除成功");
}

// The list alone is not enough for init, which stays false until the online states have come; the
// reply sends the request for them. The reply names no limit, and maxCount reads 50. A friend's
// alias goes before the nick.
TEST_F(SocialReplies, TheFriendListWaitsForTheOnlineStates) {
    reply(GET_FRIEND_LSIT_PHP_REQUEST,
          R"({"status": 1, "data": {"list": [{"mid": 3, "nick": "老王", "alias": "王哥"}]}})");
    EXPECT_EQ(MyFriendData->maxCount, 50);
    EXPECT_FALSE(MyFriendData->init.get());
    EXPECT_EQ(MyFriendData->getFriendShowName(UserId{3}), "王哥");
    ASSERT_EQ(sentPackets().size(), 1u) << "the online states are asked for";
}

// A list of one counts as none: the player gets a toast and init stays false. Two entries are
// enough.
TEST_F(SocialReplies, OneSuggestionIsNoList) {
    reply(FRIEND_SUGGEST_LIST_REQUEST, R"({"status": 1, "data": [{"mid": 4}]})");
    EXPECT_EQ(toast(), "暂无推荐好友");
    EXPECT_FALSE(MyFriendSuggestData->init.get());
    reply(FRIEND_SUGGEST_LIST_REQUEST, R"({"status": 1, "data": [{"mid": 4}, {"mid": 5}]})");
    EXPECT_TRUE(MyFriendSuggestData->init.get());
}

// Each collection takes away the entry named by its fmid and sendtime. After the first, one gift
// remains and changeFlag stays true; after the second none does and it falls to false. Twice 100
// on 10000 coins makes 10200.
TEST_F(SocialReplies, CollectingFriendGiftsCountsWhetherAnyRemain) {
    reply(GET_FRIEND_AWARD_PHP_REQUEST,
          R"({"status": 1, "data": {"list": [{"mid": 3, "time": 10}, {"mid": 4, "time": 20}]}})");
    reply(AWARD_FRIEND_GIFT_MONEY_REQUEST, R"({"status": 1, "data": {"fmid": 3, "sendtime": 10, "money": 100}})");
    EXPECT_TRUE(MyFriendAwardData->changeFlag.get());
    reply(AWARD_FRIEND_GIFT_MONEY_REQUEST, R"({"status": 1, "data": {"fmid": 4, "sendtime": 20, "money": 100}})");
    EXPECT_FALSE(MyFriendAwardData->changeFlag.get());
    EXPECT_EQ(MyUserData->money.get(), 10200);
}

TEST_F(SocialReplies, KnownContactsLeaveTheBookAndEveryBatchIsCountedAnswered) {
    MyContactData->add({.name = "妈妈", .tel = "139"});
    MyContactData->add({.name = "同事", .tel = "138"});
    // Stands for two batches on their way. The failed one is counted too, or init would wait for
    // ever for an answer that has already come.
    MyContactData->idRequestNum = 2;
    reply(CONTACTS_ID_DATA_REQUEST, R"({"status": 0, "msg": "查询失败"})");
    EXPECT_EQ(toast(), "查询失败");
    EXPECT_FALSE(MyContactData->init.get());
    // 139 is a friend already and leaves the book. 138 stays and receives the id 6, by which its
    // name in the book can then be found.
    reply(CONTACTS_ID_DATA_REQUEST, R"({"status": 1, "data": {"139": {"mid": 5, "isfriend": 1}, "138": {"mid": 6}}})");
    EXPECT_EQ(MyContactData->count(), 1u);
    EXPECT_EQ(MyContactData->getContactNameById(UserId{6}), "同事");
    EXPECT_TRUE(MyContactData->init.get());
}

// Two commands with similar data have to reach different listeners. Face-to-face members arrive
// keyed by id, and a profile found by a search comes in a message of its own, so that open player
// cards do not take it for theirs.
TEST_F(SocialReplies, TheAddPagesProfilesAndFaceToFaceMembersComeAsTheirOwnMessages) {
    std::vector<FaceMembersDescribed> described;
    std::vector<PlayerProfileLoaded> found;
    int cards = 0;
    listen<FaceMembersDescribed>(scope, [&](const FaceMembersDescribed& each) { described.push_back(each); });
    listen<FriendProfileLoaded>(scope, [&](const FriendProfileLoaded& each) { found.push_back(each.profile); });
    listen<PlayerProfileLoaded>(scope, [&] { ++cards; });

    // "12" is the one key that reads as an id. "x" is no number and "-3" is negative, so both are
    // left out without failing the reply.
    reply(USER_INFO_BY_ID_REQUEST, R"({"status": 1, "msg": "ok", "data": {"12": {"nick": "甲", "sex": 0, "simg": "a"},
                                                                          "x": {"nick": "乙"}, "-3": {"nick": "丙"}}})");
    ASSERT_EQ(described.size(), 1U);
    ASSERT_EQ(described[0].members.size(), 1U) << "keys that are no ids are passed over";
    EXPECT_EQ(described[0].members[0].id, UserId{12});
    EXPECT_EQ(described[0].members[0].nick, "甲");
    EXPECT_EQ(described[0].msg, "ok");
    reply(USER_INFO_BY_ID_REQUEST, R"({"status": 0, "msg": "查询失败"})");
    EXPECT_FALSE(described[1].succeeded);
    EXPECT_EQ(toast(), "") << "the page shows the message";

    reply(USERINFO_FRIEND_PHP_REQUEST, R"({"status": 1, "data": {"mid": 42, "nick": "丁", "wintimes": 3}})");
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].id, UserId{42});
    EXPECT_EQ(found[0].wins, 3);
    EXPECT_EQ(cards, 0) << "a search's profile is not the cards'";
}

// Both refusals count as not sent, but -99 alone switches red packets off; after -1 they remain
// open.
TEST_F(SocialReplies, ARedPacketRefusedAsSwitchedOffClosesRedPackets) {
    RedPacketConfig::getInstance().open.set(true);
    reply(SEND_RED_PACKET_PHP_REQUEST, R"({"status": -1})");
    EXPECT_TRUE(RedPacketConfig::getInstance().open.get());
    reply(SEND_RED_PACKET_PHP_REQUEST, R"({"status": -99})");
    EXPECT_EQ(toast(), "发送失败");
    EXPECT_FALSE(RedPacketConfig::getInstance().open.get());
    EXPECT_EQ(redPacketsSent, 0);
    // The answer has no coins in it, so the 10000 stay as they are instead of falling to zero.
    reply(SEND_RED_PACKET_PHP_REQUEST, R"({"status": 1, "data": {}})");
    EXPECT_EQ(MyUserData->money.get(), 10000);
    EXPECT_EQ(toast(), "发送成功");
    EXPECT_EQ(redPacketsSent, 1);
}

// The reply holds the new total, not a gain: 10000 becomes 30000, not 40000. It arrives as text
// and is read as a number.
TEST_F(SocialReplies, ThePeakAwardSetsTheCoinsAndClearsTheAward) {
    MyBaseInfoData->rankAward.set(1);
    reply(RANK_DIANFENG_GET_AWARD_PHP_REQUEST, R"({"status": 1, "data": {"money": "30000"}})");
    EXPECT_EQ(MyUserData->money.get(), 30000);
    EXPECT_EQ(MyBaseInfoData->rankAward.get(), 0);
}

// The same fields come as text or as numbers, and both must be read: "1001" and 1002 are both ids,
// "1200" becomes 1200, and the level 3 becomes the text "3". The pages are stored in the order of
// the replies, so index 0 is the record board, 1 the wealth board and 2 the failed answer.
TEST_F(SocialReplies, EachBoardHearsItsOwnPageWithPlacesReadAsNumbers) {
    std::vector<RankPageLoaded> pages;
    listen<RankPageLoaded>(scope, [&pages](const RankPageLoaded& page) { pages.push_back(page); });
    reply(RANK_ZHANSHEN_PHP_REQUEST, R"({"status": 1, "data": {"hours": "20261229", "pstart": "11", "next": 1,
        "info": {"mid": 7, "rank": "0", "nick": "我", "Bimg": "http://a/b.png"},
        "list": [{"mid": "1001", "rank": "11", "nick": "老李头", "winstr": "1200", "level": 3},
                 {"mid": 1002, "rank": "第十二", "nick": "小茉莉"}]}})");
    reply(RANK_TUHAO_PHP_REQUEST, R"({"status": 1, "data": {"list": []}})");
    // The failed reply carries a row on purpose: it must not show up in the list.
    reply(RANK_DIANFENG_PHP_REQUEST, R"({"status": 0, "msg": "忙", "data": {"list": [{"mid": 1}]}})");
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages[0].board, RankBoard::Record);
    EXPECT_EQ(pages[0].hours, "20261229");
    EXPECT_EQ(pages[0].pstart, 11);
    ASSERT_TRUE(pages[0].info);
    EXPECT_EQ(pages[0].info->bimg, "http://a/b.png");
    ASSERT_EQ(pages[0].list.size(), 2U);
    EXPECT_EQ(pages[0].list[0].id, UserId{1001});
    EXPECT_EQ(pages[0].list[0].rank, 11);
    EXPECT_EQ(pages[0].list[0].winstr, 1200);
    EXPECT_EQ(pages[0].list[0].level, "3");
    EXPECT_EQ(pages[0].list[1].rank, 0) << "a place that is no number is no place";
    EXPECT_EQ(pages[1].board, RankBoard::Wealth);
    EXPECT_EQ(pages[1].pstart, 1) << "a page without a start is the first";
    EXPECT_FALSE(pages[1].info);
    EXPECT_FALSE(pages[2].succeeded);
    EXPECT_TRUE(pages[2].list.empty());
}

// The profile is for 1003 while the player is 7, so it goes out as a message and the own nick
// stays. A refusal is passed on as well, with its text, so that a waiting card gets an answer.
TEST_F(SocialReplies, AnotherPlayersProfileGoesToTheCardsAndLeavesTheOwnData) {
    std::vector<PlayerProfileLoaded> profiles;
    listen<PlayerProfileLoaded>(scope, [&profiles](const PlayerProfileLoaded& loaded) { profiles.push_back(loaded); });
    MyUserData->nick.set("自己");
    reply(USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"mid": "1003", "nick": "大漠孤烟", "wintimes": 12,
        "drawtimes": 3, "losetimes": 5, "level": 9, "simg": "http://s", "bimg": ""}})");
    reply(USERINFO_PHP_REQUEST, R"({"status": -2, "msg": "该玩家不存在"})");
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_TRUE(profiles[0].succeeded);
    EXPECT_EQ(profiles[0].id, UserId{1003});
    EXPECT_EQ(profiles[0].wins, 12);
    EXPECT_EQ(profiles[0].level, "9");
    EXPECT_EQ(profiles[0].simg, "http://s");
    EXPECT_EQ(MyUserData->nick.get(), "自己");
    EXPECT_FALSE(profiles[1].succeeded);
    EXPECT_EQ(profiles[1].msg, "该玩家不存在");
}

// Adds a first page of bills to the signed-in player, who is the "me" of each bill.
class BillReplies : public SocialReplies {
protected:
    // Of the three bills just "b1" can be kept: "short" names one other player where three are
    // needed, and "unknown" has a type that is not taken. Its order of players, 7, 3, 4, 5, is the
    // order of columns in the hands below.
    static void firstPage() {
        reply(FRIEND_ROOM_BILL_LIST_REQUEST, R"({"status": 1, "data": {"list": [
            {"bid": "b1", "type": 9, "me": {"mid": 7, "nick": "我"},
             "play": [{"mid": 3, "nick": "老王"}, {"mid": 4, "nick": "四"}, {"mid": 5, "nick": "五"}]},
            {"bid": "short", "type": 9, "me": {"mid": 7}, "play": [{"mid": 3}]},
            {"bid": "unknown", "type": 3, "me": {"mid": 7}, "play": [{"mid": 3}, {"mid": 4}, {"mid": 5}]}]}})");
    }
};

TEST_F(BillReplies, ABillNamesFriendsByTheirRemarkAndSkipsIncompleteOnesAndUnknownRuleSets) {
    // The friend list goes first, so that the alias is known when the bill takes its names. Player
    // 3 then appears as 王哥, although the bill itself says 老王.
    reply(GET_FRIEND_LSIT_PHP_REQUEST,
          R"({"status": 1, "data": {"list": [{"mid": 3, "nick": "老王", "alias": "王哥"}]}})");
    firstPage();
    const FriendRoomBillData& bills = *MyFriendRoomBillData;
    ASSERT_EQ(bills.count(), 1u);
    EXPECT_EQ(bills.get(0)->nicks, (std::array<std::string, 4>{"我", "王哥", "四", "五"}));
    EXPECT_TRUE(bills.init.get());
}

// "b1" is there already and is not added twice. One bill and two new ones make 3, while insertNum
// counts the new ones, 2.
TEST_F(BillReplies, AFurtherPageCountsOnlyItsNewBills) {
    firstPage();
    reply(FRIEND_ROOM_BILL_LIST_REQUEST, R"({"status": 1, "data": {"list": [
        {"bid": "b1", "type": 9, "me": {}, "play": [{}, {}, {}]}, {"bid": "b2", "type": 5, "me": {}, "play": [{}, {}, {}]},
        {"bid": "b3", "type": 4, "me": {}, "play": [{}, {}, {}]}]}})");
    EXPECT_EQ(MyFriendRoomBillData->count(), 3u);
    EXPECT_EQ(MyFriendRoomBillData->insertNum.get(), 2);
}

// The hand lists its players as 7, 5, 3, 4, but the bill's order is 7, 3, 4, 5, so the scores 30,
// -50, 30, -10 are stored as 30, 30, -10, -50. The second hand names player 9, who is not in the
// bill, and is dropped whole. Sending the same detail twice shows that the hands are replaced:
// adding them up would give 2 hands and a total of 60 for the player.
TEST_F(BillReplies, HandsAreStoredInTheBillsOrderAndReplacedByALaterAnswer) {
    firstPage();
    const char* detail = R"({"status": 1, "data": {"bid": "b1", "list": [
        {"me": {"mid": 7, "money": 30}, "play": [{"mid": 5, "money": -50}, {"mid": 3, "money": 30}, {"mid": 4, "money": -10}]},
        {"me": {"mid": 7, "money": 1}, "play": [{"mid": 9, "money": -1}, {"mid": 3}, {"mid": 4}]}]}})";
    reply(FRIEND_ROOM_BILL_INFO_REQUEST, detail);
    reply(FRIEND_ROOM_BILL_INFO_REQUEST, detail);
    const BillPtr bill = MyFriendRoomBillData->getBillInfoById("b1");
    ASSERT_EQ(bill->count(), 1u) << "a stranger's hand is left out, and the second answer replaces the first";
    EXPECT_EQ(*bill->get(0), (BillRow{30, 30, -10, -50}));
    EXPECT_EQ(bill->totalScores(), (BillRow{30, 30, -10, -50}));
}

// The number of rounds is held between 0 and kMostRounds: 2000000000 is cut to the upper end and
// -3 raised to 0. The bills themselves are kept.
TEST_F(BillReplies, ASeriesOfAbsurdlyManyRoundsIsCutToWhatASheetCanDraw) {
    reply(FRIEND_ROOM_BILL_LIST_REQUEST, R"({"status": 1, "data": {"list": [
        {"bid": "huge", "type": 9, "total": 2000000000, "me": {}, "play": [{}, {}, {}]},
        {"bid": "negative", "type": 9, "total": -3, "me": {}, "play": [{}, {}, {}]}]}})");
    ASSERT_EQ(MyFriendRoomBillData->count(), 2u);
    EXPECT_EQ(MyFriendRoomBillData->getBillInfoById("huge")->roundNum, FriendRoomBillInfo::kMostRounds);
    EXPECT_EQ(MyFriendRoomBillData->getBillInfoById("negative")->roundNum, 0);
}

// A missing "money" must not be read as zero, so the 5000 coins stay. When it is there it is the
// new total, 4200. Either way the tip was accepted, and a packet tells the table.
TEST_F(BillReplies, AnAcceptedTipWithoutCoinsKeepsThePlayersCoinsAndIsAnnounced) {
    MyUserData->setMoney(5'000, false);
    reply(FRIEND_ROOM_REWARD_MASTER_REQUEST, R"({"status": 1, "data": {}})");
    EXPECT_EQ(MyUserData->money.get(), 5'000);
    reply(FRIEND_ROOM_REWARD_MASTER_REQUEST, R"({"status": 1, "data": {"money": 4200}})");
    EXPECT_EQ(MyUserData->money.get(), 4'200);
    const auto sent = sentPackets();
    EXPECT_EQ(std::ranges::count(sent, Command::FriendPacketBd, &Frame::command), 2) << "both tips are announced";
}

// The same command that describes face-to-face members also fills the series' end. Player 3 is in
// both the series and the reply and gets userInfo. 99 is in no row, "x3" and the empty key are no
// ids, and 7 is not in the reply, so its userInfo stays null.
TEST_F(BillReplies, TheNameLookupGivesAvatarsToTheSeriesPlayersAndPassesOverOthers) {
    FriendRoomOverResultData& bill = *MyFriendRoomOverResultData;
    // The model is shared, so rows from elsewhere would upset the final count of 2.
    bill.clear();
    for (int id : {7, 3}) {
        auto row = std::make_shared<FriendRoomResult>();
        row->id = UserId{id};
        row->nick = "原名";
        bill.add(row);
    }
    reply(USER_INFO_BY_ID_REQUEST, R"({"status": 1, "data": {
        "3": {"nick": "新名", "sex": 0, "simg": "http://img/3.png"}, "99": {"nick": "路人"}, "x3": {}, "": {}}})");
    const FriendPtr found = bill.getResultById(UserId{3})->userInfo.get();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, UserId{3});
    EXPECT_EQ(found->simg, "http://img/3.png");
    EXPECT_EQ(found->sex.get(), Sex::Man);
    EXPECT_EQ(bill.getResultById(UserId{3})->nick, "原名") << "the bill's names stay";
    EXPECT_EQ(bill.getResultById(UserId{7})->userInfo.get(), nullptr);
    EXPECT_EQ(bill.count(), 2u);
}

// Even the reply's own msg is not shown when its bill is not in the list.
TEST_F(BillReplies, ADetailForAnUnknownBillSaysNothing) {
    reply(FRIEND_ROOM_BILL_INFO_REQUEST, R"({"status": 1, "msg": "好的", "data": {"bid": "nope", "list": []}})");
    EXPECT_EQ(toast(), "");
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// The command decides whether a page belongs to the received or the sent log. A failed request
// still brings a page, with succeeded false, so three replies make three pages.
TEST_F(SocialReplies, ARedPacketLogPageComesAsEntriesAndASentPacketNobodyGrabbedSaysSo) {
    std::vector<RedPacketLogPage> pages;
    listen<RedPacketLogPage>(scope, [&pages](const RedPacketLogPage& page) { pages.push_back(page); });
    reply(RED_PACKET_GETLOG_PHP_REQUEST, R"({"status": 1, "data": {"list": [{"nick": "老茶客", "sex": 0,
        "time": "12-29 10:00", "money": 25, "icon": ""}], "next": 1, "num": 11, "money": 300}})");
    reply(RED_PACKET_SENDLOG_PHP_REQUEST, R"({"status": 1, "data": {"list": [{"id": 7, "msg": "恭喜发财",
        "time": "12-29 11:00", "money": 800}], "next": 0, "num": 1, "money": 800}})");
    reply(RED_PACKET_SENDLOG_PHP_REQUEST, R"({"status": -1})");
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages[0].log, RedPacketLog::Received);
    EXPECT_EQ(pages[0].next, 1);
    EXPECT_EQ(pages[0].num, 11);
    EXPECT_EQ(pages[0].entries.at(0)->nick, "老茶客");
    EXPECT_EQ(pages[0].entries.at(0)->sex.get(), Sex::Man);
    EXPECT_EQ(pages[1].log, RedPacketLog::Sent);
    EXPECT_EQ(pages[1].entries.at(0)->packetId, 7);
    EXPECT_EQ(pages[1].entries.at(0)->nick, "恭喜发财") << "a sent packet is named by its blessing";
    EXPECT_FALSE(pages[2].succeeded) << "so that the log may ask again";

    // An empty list of takers is a good answer, not a failure, and gets a toast of its own.
    reply(RED_PACKET_SENDDETAIL_PHP_REQUEST, R"({"status": 1, "data": []})");
    EXPECT_EQ(toast(), "这个红包还没有人领取哦");
}

} // namespace
} // namespace mj
