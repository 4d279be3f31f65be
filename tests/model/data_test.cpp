/*
 * Drives the data models directly, with no pages and no server, and checks what later reads and
 * bound observers see. The DataList tests stand alone; the others use the ModelTest fixture and
 * the models reached through globals such as MyUserData and MyFriendData. Those models act on one
 * another: making a friend changes the unread count of the chats, and the room's settings change
 * which coins a seated player shows. The order of calls within a test therefore matters, as state
 * set by one step decides the result of the next.
 */
#include "base/json_fields.h"
#include "model/economy/red_packet_data.h"
#include "model/economy/shop_data.h"
#include "model/friend_room/bill_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/social/rank_data.h"
#include "model/social/world_chat.h"
#include "model/table/game_data.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/lobby_news.h"
#include "model/welfare/welfare_info_data.h"
#include "model_test.h"
#include "protocol/packets/seating.h"

namespace mj {
namespace {

using Data = ModelTest;

TEST(DataList, AnnouncesEachChangeAfterMakingItUntilItsFollowerEnds) {
    DataList<int> list;
    std::vector<std::tuple<ListChange::Kind, std::size_t, std::size_t, std::size_t>> heard;
    auto follower = std::make_unique<Scope>();
    // The fourth number is the list's own count, read inside the callback, so the expected rows
    // prove that the change came before its announcement: the first add is heard with a count of
    // 1, not 0.
    list.follow(*follower, [&](const ListChange& change) {
        heard.emplace_back(change.kind, change.position, change.count, list.count());
    });
    using enum ListChange::Kind;
    list.add(5);
    list.insert(0, 3);
    // Position 9 lies past the end of two items, so the 8 is appended and announced at position 2.
    list.insert(9, 8);
    list.update(1, [](int& value) { value = 6; });
    // The list holds three items, so position 3 does not exist: nothing changes and nothing is
    // announced. The same goes for remove(7) below.
    list.update(3, [](int& value) { value = 0; });
    list.removeBy(std::identity{}, 3);
    list.remove(7);
    // A sort, like assign and clear after it, is announced as one Reset that carries the new count
    // instead of a change for each item.
    list.sort(std::greater{});
    EXPECT_EQ(list.getData(), (std::vector{8, 6}));
    list.assign({1, 2, 3});
    list.clear();
    EXPECT_EQ(heard, (decltype(heard){{Inserted, 0, 1, 1},
                                      {Inserted, 0, 1, 2},
                                      {Inserted, 2, 1, 3},
                                      {Updated, 1, 1, 3},
                                      {Removed, 0, 1, 2},
                                      {Reset, 0, 2, 2},
                                      {Reset, 0, 3, 3},
                                      {Reset, 0, 0, 0}}));
    // Ending the scope drops the callback, so the add that follows leaves the eight entries as
    // they are.
    follower.reset();
    list.add(1);
    EXPECT_EQ(heard.size(), 8u);
}

/// A loaded list of one record, cleared under a view that follows its `init`.
template <class List>
void expectClearedAndNotLoaded(auto record, const char* name) {
    List list;
    list.add(std::move(record));
    list.init.set(true);
    Scope view;
    std::vector<bool> heard;
    // Binding does not report the current value: the `true` set above goes unheard, and the single
    // `false` expected below comes from clear().
    list.init.bind(view, [&heard](bool loaded) { heard.push_back(loaded); });
    list.clear();
    EXPECT_EQ(list.count(), 0u) << name;
    // Else the page that asks for a list only while it is not loaded would show it empty from then on.
    EXPECT_EQ(heard, std::vector<bool>{false}) << name;
}

TEST(DataList, ClearingEmptiesAListAndMarksItNotLoadedAlsoWhereAModelClearsMore) {
    expectClearedAndNotLoaded<DataList<int>>(1, "a plain list");
    expectClearedAndNotLoaded<FriendRoomBillData>(std::make_shared<FriendRoomBillInfo>(), "friend-room records");
    expectClearedAndNotLoaded<RankData>(std::make_shared<Rank>(), "a rank board");
    expectClearedAndNotLoaded<MailData>(std::make_shared<Mail>(), "the mail");
    expectClearedAndNotLoaded<RedPacketHistoryData>(std::make_shared<RedPacketHistory>(), "red packets");
    expectClearedAndNotLoaded<ContactData>(ContactInfo{}, "the contacts");
}

TEST_F(Data, LoginFillsThePlayerAndLogoutLeavesNoSecretOrUnreadCount) {
    UserData& me = *MyUserData;
    // The id comes as text and still reads as a number, and the empty bimg makes the avatar fall
    // back to simg.
    me.initUserInfo(
        fromJson<LoginRecord>(Json::decode(R"({"mid": "7", "money": 300, "sex": 0, "bimg": "", "simg": "http://h/s.png",
        "wintimes": 2, "losetimes": 1, "sess_id": "key", "extend": {"account": "a", "name": "n", "accesstoken": "t"}})")));
    EXPECT_EQ(me.id.get(), UserId{7});
    EXPECT_EQ(me.headUrl.get(), "http://h/s.png");
    EXPECT_EQ(me.headName.get(), "common/male.png");
    EXPECT_EQ(me.thirdId.get(), "a");
    // Two wins in three games make 66.7%. The record has no drawtimes, which counts as 0 in the
    // line below.
    EXPECT_EQ(me.getZhanjiRate(), "66.7%");
    EXPECT_EQ(me.packFriendInfo().playstr, "2胜0平1负");
    // 300 - 500 would be -200, but the coins stop at zero.
    me.addMoney(-500);
    EXPECT_EQ(me.money.get(), 0);
    auto mate = std::make_shared<Friend>();
    mate->id = UserId{8};
    // The sender has to be a friend before the message arrives for it to count as unread at once.
    MyFriendData->add(mate);
    MyPersonalChatData->add({.senderId = UserId{8}, .receiverId = UserId{7}});
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 1);

    Models::clearForLogout();
    EXPECT_FALSE(me.isLogin.get());
    // Joined into one string, the four fields compare equal to "" just when each of them is empty.
    EXPECT_EQ(me.sessionId.get() + me.thirdToken.get() + me.thirdId.get() + me.thirdName.get(), "");
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 0);
}

TEST_F(Data, ASeatInAFriendRoomTakesItsCoinsFromThePlayersOwnRecord) {
    // The seat carries two amounts: 900 in the player's own record and 12 at the table. The same
    // seat is read twice, and the room's settings alone decide which amount is taken.
    const SeatedPlayer seated{.iUserId = UserId{3}, .iUserInfo = {.money = 900}, .iMoney = 12};
    UserData player;
    player.initPlayerInfo(seated);
    EXPECT_EQ(player.money.get(), 12);
    // The room has to be told that it is a friend room before the seat is read, as initPlayerInfo
    // looks at the settings at that moment.
    G_RoomCfg->initInfo({.iFriendRoomInfo = FriendRoomInfo{}});
    player.initPlayerInfo(seated);
    EXPECT_EQ(player.money.get(), 900);
}

/// The text of `record`, which must also read back as `record`.
template <class Record>
std::string sentText(const Record& record) {
    const std::string text = toJson(record).encode();
    EXPECT_EQ(fromJson<Record>(Json::decode(text)), record) << text;
    return text;
}

TEST_F(Data, WhatThePlayerTellsOthersKeepsItsExactText) {
    UserData& me = *MyUserData;
    me.initUserInfo(fromJson<LoginRecord>(Json::decode(R"({"mid": 7, "nick": "阿明", "money": 300, "sex": 0,
        "level": 4, "simg": "http://h/s.png", "wintimes": 2, "losetimes": 1, "drawtimes": 3})")));
    // No bimg was received, so both picture fields carry the address of simg, and drawtimes goes
    // out as deuceCount. The comparison covers the order of the keys too.
    EXPECT_EQ(sentText(me.packPlayerInfo()),
              R"({"nickName":"阿明","sex":0,"money":300,"level":4,"winCount":2,"loseCount":1,"deuceCount":3,)"
              R"("bimg":"http://h/s.png","simg":"http://h/s.png"})");
    EXPECT_EQ(sentText(me.packFriendInfo()),
              R"({"nickName":"阿明","money":300,"sex":0,"level":4,"playstr":"2胜3平1负",)"
              R"("bimg":"http://h/s.png","simg":"http://h/s.png"})");
    // The suffix is added to the device id, so "d" becomes "d_x" in both sitemid and imei.
    GameConfig::getInstance().lastSuffix = "_x";
    EXPECT_EQ(sentText(me.getActivityData({.versionName = "1.6.0", .api = 9, .appid = "1110", .deviceId = "d"})),
              R"({"mid":7,"version":"1.6.0","api":9,"appid":"1110","sitemid":"d_x","userType":)" +
                  std::to_string(static_cast<int>(me.userType.get())) + R"(,"imei":"d_x","socket":)" +
                  std::to_string(static_cast<int>(HallConfig::getInstance().serverType)) + "}");
}

TEST_F(Data, AFriendIsReadFromItsPacketAndSentBackAsItsCard) {
    Friend other;
    other.id = UserId{5};
    // As another player's game sends it: the level is a number, and the server adds the remark.
    other.initFriendInfo(fromJson<FriendInfo>(Json::decode(
        R"({"nickName": "红中", "money": "1200", "sex": 0, "level": 3, "playstr": "1胜0平0负", "bimg": "",
            "simg": "http://h/5.png", "remark": "老五"})")));
    EXPECT_EQ(other.getShowName(), "老五");
    EXPECT_EQ(other.money.get(), 1200);
    EXPECT_EQ(other.headUrl.get(), "http://h/5.png");
    // The types differ from what came in: the money arrived as text and leaves as a number, while
    // the level arrived as a number and leaves as text. The remark is received as "remark" but
    // sent as "remarkName".
    EXPECT_EQ(sentText(other.packFriendInfo()),
              R"({"nickName":"红中","money":1200,"sex":0,"level":"3","playstr":"1胜0平0负",)"
              R"("bimg":"http://h/5.png","simg":"http://h/5.png","remarkName":"老五"})");
    // Information that does not decode resets the friend to the defaults.
    other.initFriendInfo(fromJson<FriendInfo>(Json::decode("not json")));
    EXPECT_EQ(other.getShowName(), "");
    EXPECT_EQ(other.sex.get(), sexOf(1));
}

TEST_F(Data, AnAvatarShowsWhenTheDownloadOfItsCurrentAddressEnds) {
    Friend other;
    std::string shown;
    other.bindHead(other, [&](const std::string& file) { shown = file; });
    // None of these starts a download: an empty address, one that is not for the web, and a web
    // address whose file name stands for the default picture.
    for (const char* url : {"", "file:///etc/passwd", "http://h/default_man_v1.png"}) other.setHeadUrl(url);
    EXPECT_TRUE(host.downloads.empty());

    other.setHeadUrl("http://h/old.png");
    other.setHeadUrl("http://h/new.png");
    ASSERT_EQ(host.downloads.size(), 2u);
    // This address was replaced before its download ended, so the finished file must not be shown
    // and the built-in picture stays.
    host.finishDownload(0);
    EXPECT_EQ(shown, "common/female.png");
    host.finishDownload(1);
    EXPECT_EQ(shown, "head_images/" + other.md5Name());
    // Showing the finished file must not ask for it again.
    EXPECT_EQ(host.downloads.size(), 2u);

    // The update address refuses the file scheme as well and stays empty.
    MyUpdateData->setUrl("file:///bin/sh");
    EXPECT_EQ(MyUpdateData->url(), "");
}

TEST_F(Data, SwitchesFollowOnlyTheirOwnPlatformsOneKeyAndOnlyTheNumberOne) {
    ShieldData& shield = ShieldData::getInstance();
    // "rank" carries the text "1", which does not switch it on, while "box" carries the number 1,
    // which does. The Apple key leaves the friend flag off.
    shield.initData(fromJson<ShieldSwitches>(Json::decode(R"({"appleOneKey": 1, "rank": "1", "box": 1})")));
    EXPECT_FALSE(shield.friendFlag.get());
    EXPECT_FALSE(shield.rankFlag.get());
    EXPECT_TRUE(shield.boxFlag.get());
    // The Android key turns the friend flag on by itself, but the rank flag still needs its own
    // switch.
    shield.initData(fromJson<ShieldSwitches>(Json::decode(R"({"androidOneKey": 1})")));
    EXPECT_TRUE(shield.friendFlag.get());
    EXPECT_FALSE(shield.rankFlag.get());
}

TEST_F(Data, LevelsAreSuggestedByCoinsAndRuleSetsByPreference) {
    LevelConfigData& levels = *MyLevelConfigData;
    levels.add({.gameType = GameType::GBMJ, .level = 1, .require = 1000, .uppermost = 50000});
    levels.add({.gameType = GameType::GBMJ, .level = 2, .require = 20000, .uppermost = 500000});
    for (const int type : {22, 27, 99}) levels.add({.gameType = static_cast<GameType>(type)});
    // Both ends of a level's range belong to it, and where ranges overlap the higher level wins:
    // 20000 coins fit levels 1 and 2 and give 2. With 500 or 500001 coins no level fits, and
    // value_or supplies a default record whose level is 0.
    for (const auto& [coins, level] : {std::pair{500, 0}, {10000, 1}, {20000, 2}, {500000, 2}, {500001, 0}}) {
        EXPECT_EQ(levels.getSuggestLevelConfigVarMoney(coins, GameType::GBMJ).value_or(LevelConfig{}).level, level);
    }
    GameConfig::getInstance().suggestGameType = GameType::GDMJ;
    // Type 99 is unknown and left out, GBMJ is listed once despite its two levels, and the
    // suggested type comes first although GBMJ was added before it.
    EXPECT_EQ(levels.getSupportGameTypeTb(), (std::vector{GameType::GDMJ, GameType::SCXZMJ, GameType::GBMJ}));
}

TEST_F(Data, GoodsAreFoundByPriceAndByCoins) {
    ShopData& shop = *MyPayData;
    shop.assign(
        {{1, fenOfYuan(30), 30000}, {2, fenOfYuan(98), 20000}, {3, fenOfYuan(6), 6000}, {4, fenOfYuan(31), 30000}});
    // Until `init` is set the list counts as not loaded, and a lookup finds nothing even though
    // the goods are there.
    EXPECT_FALSE(shop.getGoodsInfoByPamount(fenOfYuan(30)));
    shop.init.set(true);
    // 30.01 yuan is dearer than the 30 yuan pack, by one fen.
    for (const auto& [price, id] :
         {std::pair{fenOfYuan(30), 1}, {fenOfYuan(20), 1}, {fenOfYuan(5), 3}, {fenOfYuan(120), 2}, {Fen{3001}, 4}}) {
        EXPECT_EQ(shop.getGoodsInfoByPamount(price)->goods.id, id) << price.value;
    }
    // Packs 1 and 4 both give 30000 coins, and the answer is the later, dearer one. No pack
    // reaches the 50000 asked for next, and then the dearest pack is given, though it does not
    // hold the most coins.
    EXPECT_EQ(shop.getGoodsInfoBySuggestMoney(25000)->position, 3u);
    EXPECT_EQ(shop.getGoodsInfoBySuggestMoney(50000)->goods.id, 2);
    EXPECT_EQ(shop.getIndexByPamount(fenOfYuan(31)), 3);

    MyMoneyRecommendData->assign({{fenOfYuan(30), 10000, 50000}, {fenOfYuan(6), 0, 10000}});
    MyMoneyRecommendData->init.set(true);
    // The two ranges meet at 10000, which goes to the row that starts there. The upper end of
    // 50000 still belongs to its row.
    for (const auto& [coins, price] : {std::pair{9999, 6}, {10000, 30}, {50000, 30}}) {
        EXPECT_EQ(MyMoneyRecommendData->getPamountByMoney(coins), fenOfYuan(price));
    }
}

TEST_F(Data, FriendsSortByPresenceChatCoinsAndId) {
    for (int id = 1; id <= 5; ++id) {
        auto record = std::make_shared<Friend>();
        record->id = UserId{id};
        record->money.set(id == 4 ? 100 : 0);
        // With `false` as second argument the add leaves `changed` alone, so the flag seen at the
        // end comes from the steps below.
        MyFriendData->add(record, false);
    }
    EXPECT_FALSE(MyFriendData->changed.get());
    MyPersonalChatData->add({.senderId = UserId{1}, .msgTime = 90});
    MyPersonalChatData->add({.senderId = UserId{5}, .msgTime = 50});
    MyFriendData->updateOnlineFriends({UserId{2}, UserId{3}, UserId{4}, UserId{5}});

    std::vector<int> order;
    for (const FriendPtr& record : MyFriendData->getData()) order.push_back(record->id.value);
    // Friend 1 has the newest chat but is offline, so it comes last. Among those online, 5 has a
    // chat, 4 has more coins, and 2 and 3 are equal in both and fall back to their ids.
    EXPECT_EQ(order, (std::vector{5, 4, 2, 3, 1}));
    EXPECT_TRUE(MyFriendData->changed.get());
}

// A stranger's message is kept, but only friends have a row that can clear their count, so only they count; a
// stranger who becomes a friend counts from then on, and one who goes no longer does.
TEST_F(Data, OnlyFriendsChatsCountAsUnread) {
    MyPersonalChatData->add({.senderId = UserId{8}, .receiverId = MyUserData->id.get(), .msgTime = 10});
    // One message makes two rows, as a time stamp goes in before it.
    EXPECT_EQ(MyPersonalChatData->getChatNodeListById(UserId{8})->count(), 2u);
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 0);

    auto mate = std::make_shared<Friend>();
    mate->id = UserId{8};
    MyFriendData->addFirst(mate);
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 1);
    MyPersonalChatData->add({.senderId = UserId{8}, .receiverId = MyUserData->id.get(), .msgTime = 20});
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 2);
    MyFriendData->removeFriendById(UserId{8});
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 0);
}

TEST_F(Data, ChatsKeepTheirLatestMessagesAndStampPauses) {
    PersonalChatNodeList chat(UserId{2});
    // The gaps, 179 here and 121 to the messages added below, are too short for a second time
    // stamp.
    for (const Timestamp time : {600, 779}) chat.add({.msgTime = time});
    EXPECT_EQ(chat.timeCount(), 1);
    for (int more = 0; more < 29; ++more) chat.add({.msgTime = 900});
    EXPECT_EQ(chat.timeCount(), 1);
    // 31 messages went in; the 31 rows left are thirty messages and one stamp. The message from
    // 600 has gone, so the list now begins at 779.
    EXPECT_EQ(chat.count(), 31u);
    EXPECT_EQ(chat.get(0)->msgTime, 779);

    WorldChatHistory& world = WorldChatHistory::getInstance();
    // This adds 51 lines, one more than are kept, so the line of time 0 falls out and removeFlag
    // tells of it.
    for (int line = 0; line <= 50; ++line) world.add({.time = line});
    EXPECT_EQ(world.get(0)->time, 1);
    EXPECT_TRUE(world.removeFlag.get());
}

TEST_F(Data, ContactsAreSearchedLiterallyAndDropFriends) {
    ContactData& contacts = *MyContactData;
    contacts.assign({{"Li (work)", "138"}, {"No 13", "555"}, {"Wu", "+77"}});
    // The bracket is found as a plain character, not read as part of a pattern. "13" finds both
    // the number 138 and the name "No 13", so names and numbers are searched alike.
    for (const auto& [text, found] : {std::pair{"", 3u}, {"(", 1u}, {"13", 2u}, {"+7", 0u}}) {
        contacts.searchContact(text);
        EXPECT_EQ(contacts.searchList->size(), found) << text;
    }
    contacts.updateContactInfo({.tel = "138", .id = UserId{4}, .isFriend = true});
    contacts.updateContactInfo({.tel = "555", .id = UserId{5}});
    // The contact who became a friend has left the list and gives an empty name, so the joined
    // text is the other contact's name alone.
    EXPECT_EQ(contacts.getContactNameById(UserId{4}) + contacts.getContactNameById(UserId{5}), "No 13");
}

TEST_F(Data, BillsRefuseShortRowsAndCountOnlyNewSeries) {
    const auto bill = [](std::string id) {
        auto made = std::make_shared<FriendRoomBillInfo>();
        made->id = std::move(id);
        return made;
    };
    const BillPtr first = bill("a");
    first->addScores(BillRow{10, -10, 0, 0});
    first->addScores(BillRow{5, 5, -5, -5});
    // A row of two scores does not fit the four players: it is refused whole, and the totals below
    // hold the first two rows alone, as in 10 + 5 = 15.
    EXPECT_FALSE(first->addScores(std::vector<Coins>{1, 2}));
    EXPECT_EQ(first->totalScores(), (BillRow{15, -5, -5, -5}));

    MyFriendRoomBillData->addPage({first}, true);
    MyFriendRoomBillData->addPage({bill("a"), bill("b")}, false);
    // The second page repeats "a", which is already held, so "b" is the one new series it brings.
    EXPECT_EQ(MyFriendRoomBillData->insertNum.get(), 1);
}

TEST_F(Data, ATieForFirstPlaceShowsNoWinnerButCountsAsHighest) {
    MyUserData->id.set(UserId{4});
    FriendRoomOverResultData& result = *MyFriendRoomOverResultData;
    // Players 2 and 4 share the top score of 30, and the player is number 4.
    for (const auto& [id, score] : {std::pair{1, -20}, {2, 30}, {3, -40}, {4, 30}}) {
        result.add(std::make_shared<FriendRoomResult>(FriendRoomResult{UserId{id}, "", score}));
    }
    result.sort();
    EXPECT_FALSE(result.shouldShowWinner());
    EXPECT_TRUE(result.isSelfTheHighestScore());
}

TEST_F(Data, WelfareRemindsOnceEveryKindHasReported) {
    WelfareInfoData& welfare = WelfareInfoData::getInstance();
    // Five reports arrive but the last repeats kind 4, and a repeat does not stand for a missing
    // kind. Until the sign-in kind reports as well, the lookup returns nothing.
    for (const int kind : {1, 2, 3, 4, 4}) welfare.add(std::make_shared<WelfareInfo>(static_cast<WelfareType>(kind)));
    EXPECT_FALSE(welfare.getWelfareData(WelfareType::WT_BANKRUPT));
    welfare.add(std::make_shared<WelfareInfo>(WelfareType::WT_SIGN));

    const auto aid = welfare.getWelfareData(WelfareType::WT_BANKRUPT);
    ASSERT_TRUE(aid);
    aid->money = 2000;
    aid->watchCoins();
    // One coin below the 2000 of the bankrupt aid is enough to raise the reminder.
    MyUserData->setMoney(1999);
    EXPECT_EQ(welfare.remindNum.get(), 1);
    aid->getTime = 1;
    // The amount is the same as before; setting it again has the reminder worked out anew, now
    // with getTime at 1.
    MyUserData->setMoney(1999);
    EXPECT_EQ(welfare.remindNum.get(), 0);
}

TEST_F(Data, ABoxsProgressStaysWithinOneAndIsNoneWithoutAGoal) {
    BoxInfo box;
    // More than the goal is capped at 1.0, and a goal of zero gives 0.0 instead of a division by
    // zero.
    for (const auto& [now, goal, progress] : {std::tuple{5, 10, 0.5}, {12, 10, 1.0}, {0, 0, 0.0}, {3, 0, 0.0}}) {
        box.now.set(now);
        box.goal.set(goal);
        EXPECT_EQ(box.getProgress(), progress);
    }
}

TEST_F(Data, TheRoomAnswersForItsWallWindsAndRules) {
    RoomConfig& room = *G_RoomCfg;
    Scope table;
    int tips = 0;
    room.onHuangFanGuide.connect(table, [&] { ++tips; });
    room.initInfo({.iCurQuan = 1}, ServerSeat{3});
    room.ju.set(2);
    // Both numbers count the winds from 0 as east, south, west, north: round 1 is south (南) and
    // hand 2 is west (西).
    EXPECT_EQ(room.getFengju(), "南风西局");
    // The player sits on server seat 3, so server seat 0 is the next one round the table: (0 - 3 +
    // 4) % 4 = 1 step on.
    EXPECT_EQ(room.getLocalSeatId(ServerSeat{0}), SEAT_2);
    room.remainNum.set(8);
    room.reduceRemainNum(1);
    // Seven tiles are left at this point, so taking nine stops at zero. The guide signal fires
    // once over both reductions.
    room.reduceRemainNum(9);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(room.remainNum.get(), 0);

    room.gameType.set(GameType::WHMJ);
    EXPECT_FALSE(room.isWhLaiZi(kGreenDragon));
    // Both flags are set, but the room's rule set decides which one counts: in a WHMJ room the
    // first makes the green dragon a LaiZi, while the Sichuan flag has no effect.
    room.playType.set(WhmjPlayType::FacaiGang | ScmjPlayType::DingQue);
    EXPECT_TRUE(room.isWhLaiZi(kGreenDragon));
    EXPECT_FALSE(room.getIsDingQue());

    GameData seat;
    seat.setIsMyTurn(true);
    EXPECT_TRUE(seat.getIsMyTurn());
    // The turn set above still stands, but isHaiDi hides it from getIsMyTurn.
    seat.isHaiDi.set(true);
    EXPECT_FALSE(seat.getIsMyTurn());

    room.setPlayerFinder(table, [](UserId) { return MyUserData.get(); });
    EXPECT_TRUE(room.getPlayerInRoomById(UserId{1}));
    // The finder is tied to the table's scope, so once that ends the room forgets it and finds
    // nobody, instead of calling into a table that has gone.
    table.destroy();
    EXPECT_FALSE(room.getPlayerInRoomById(UserId{1}));
}

} // namespace
} // namespace mj
