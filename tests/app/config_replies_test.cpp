/*
 * Feeds the answers of web commands to the client as JSON text and checks what becomes of the
 * models, the stored settings and the commands sent in return. Each test passes a body to reply(),
 * which runs the reaction for that command, and then reads shared objects such as MyBaseInfoData
 * or MyLevelConfigData. Where a test gives several answers, their order matters, because a later
 * one is judged against the state the earlier one left. Refused, empty and unknown input is
 * covered along with the good.
 */
#include "app/reply_test.h"
#include "engine/dict.h"
#include "model/economy/item_data.h"
#include "model/economy/prop_data.h"
#include "model/economy/red_packet_data.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/social/invitations.h"
#include "model/social/mail_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/welfare_info_data.h"

#include <fmt/core.h>

namespace mj {
namespace {

using enum WebCommand;

class ConfigReplies : public ReplyTest {};

// The groups "s1" and "d1" carry entries under numeric keys. The values differ so that a crossed
// key shows: 512 brings 3 to the mail badge, 2048 brings 2 to the friend awards and 4096 brings 7
// to huaFee. Item 22 arrives as the string "5" and still counts as the number 5, and the unknown
// item 9999 does no harm.
TEST_F(ConfigReplies, TheBaseInformationFillsItsModelsAndAsksForTheOpenRewards) {
    reply(GET_BASEINFO_PHP_REQUEST, R"({"status": 1, "data": {
        "s1": {"1": "绑定送金币", "8": 1700000000, "256": {"title": "加好友", "desc": "来打牌", "logo": "http://h/l.png"}},
        "d1": {"8": 1, "256": {"22": "5", "9999": 1}, "512": 3, "1024": 1, "2048": 2, "4096": 7, "8192": 1,
               "16384": 0, "32768": 1}}})");
    const BaseInfoData& info = *MyBaseInfoData;
    EXPECT_EQ(info.bindTip.get(), "绑定送金币");
    EXPECT_EQ(info.brokenMoney.get(), 2000) << "an absent line is the default";
    EXPECT_EQ(MyPackageData->trumpetNum.get(), 5);
    EXPECT_EQ(MyMailData->numTip.get(), 3);
    EXPECT_EQ(MyFriendAwardData->numTip.get(), 2);
    EXPECT_EQ(MyUserData->huaFee.get(), 7);
    EXPECT_TRUE(info.boxAward.get());
    const AddFriendShareConfig& share = *MyAddFriendShareConfig;
    // Joining the four fields checks them in one go. The answer has no address to open, so the url
    // part after the last bar stays empty.
    EXPECT_EQ(share.title + "|" + share.content + "|" + share.icon + "|" + share.url, "加好友|来打牌|http://h/l.png|");
    // Gift and review are on and asked for; the share is off and closed here; the bankruptcy aid is always asked.
    EXPECT_EQ(sentCommands(),
              (std::vector{NEW_GIFT_INFO_PHP_REQUEST, BANKRUPT_INFO_PHP_REQUEST, COMMENT_INFO_PHP_REQUEST}));
}

TEST_F(ConfigReplies, ARefusedBaseInformationChangesNothingAndAsksForNothing) {
    // The preset is 5000 and not the default 2000, so a refusal that reset the field to its
    // default would be caught as well as one that read the body.
    MyBaseInfoData->brokenMoney.set(5000);
    reply(GET_BASEINFO_PHP_REQUEST, R"({"status": 0, "data": {"s1": {"4": 1}}})");
    EXPECT_EQ(MyBaseInfoData->brokenMoney.get(), 5000);
    EXPECT_TRUE(sentCommands().empty());
}

// The inner "status" decides: 1 brings names to keep, 0 leaves the held names and their time
// alone. That is why the time stays 99 although the second answer says 5.
TEST_F(ConfigReplies, FanNamesAreKeptOnlyWhenTheServerSendsNewOnes) {
    reply(GET_BASECONFIG_PHP_REQUEST, R"({"status": 1, "data": {"s1": {"1": {"status": 1, "time": 99,
        "conf": {"9": {"3": "大四喜", "1": "大三元"}, "2": {"10": "清一色"}}}}}})");
    // The outer key "9" is the number of GBMJ and the inner key "3" the fan, so the lookup goes by
    // rule set first and by fan second.
    EXPECT_EQ(MyFanXingConfig->getName(GameType::GBMJ, 3), "大四喜");
    EXPECT_EQ(FanXingConfig::load().time, 99);
    // Kept in the server's order, as it came.
    EXPECT_EQ(FanXingConfig::load().jsonString, R"({"9":{"3":"大四喜","1":"大三元"},"2":{"10":"清一色"}})");

    reply(GET_BASECONFIG_PHP_REQUEST, R"({"status": 1, "data": {"s1": {"1": {"status": 0, "time": 5}}}})");
    EXPECT_EQ(MyFanXingConfig->getName(GameType::GBMJ, 3), "大四喜");
    EXPECT_EQ(FanXingConfig::load().time, 99);
}

TEST_F(ConfigReplies, RedPacketAmountsAreSortedAndDefaultWhenEmpty) {
    const RedPacketConfig& config = RedPacketConfig::getInstance();
    // The amounts come as 0.02, 0.01 and must be held in ascending order. There is no "num" here,
    // which gives the default of 8 packets.
    reply(GET_BASECONFIG_PHP_REQUEST, R"({"status": 1, "data": {"d1": {"1": {"money": [0.02, 0.01], "open": 1}}}})");
    EXPECT_EQ(config.moneyTb.get(), (std::vector{0.01, 0.02}));
    EXPECT_EQ(config.packetNum.get(), 8);
    EXPECT_TRUE(config.open.get());
    reply(GET_BASECONFIG_PHP_REQUEST, R"({"status": 1, "data": {"d1": {"1": {"money": [], "num": 3}}}})");
    // An empty list does not clear the amounts but puts five fixed fractions in place, from 1/100
    // up to 1/60, again ascending.
    EXPECT_EQ(config.moneyTb.get(), (std::vector{1.0 / 100, 1.0 / 90, 1.0 / 80, 1.0 / 70, 1.0 / 60}));
    EXPECT_EQ(config.packetNum.get(), 3);
}

TEST_F(ConfigReplies, TheSwitchesDecideWhichNewsIsAskedFor) {
    // A 1 hides and a 0 shows: the notice is hidden and not asked for, while update and activity
    // are both 0 and give the two commands expected below.
    reply(ONEKEY_HIDE_PHP_REQUEST, R"({"status": 1, "data": {"notice": 1, "update": 0, "activity": 0}})");
    EXPECT_TRUE(ShieldData::getInstance().init.get());
    EXPECT_EQ(sentCommands(), (std::vector{UPDATE_PHP_REQUEST, GET_ACTRELATED_PHP_REQUEST}));
}

TEST_F(ConfigReplies, TheMultiPaySwitchMarksAChangeAndAlwaysAsksForTheLimits) {
    ShieldData& shield = ShieldData::getInstance();
    // The flag has to start as true, because "open": 1 turns it to false and the change mark
    // depends on that difference.
    shield.mutiPayFlag.set(true);
    reply(IOS_MUTI_PAY_PHP_REQUEST, R"({"status": 1, "data": {"open": 1}})");
    EXPECT_FALSE(shield.mutiPayFlag.get());
    EXPECT_TRUE(shield.mutiPayChanged.get());
    reply(IOS_MUTI_PAY_PHP_REQUEST, R"({"status": 0})");
    // The mark belongs to the latest answer: a refused one changes nothing and so takes the mark
    // back. It still asks for the limits, which makes two equal commands in the list.
    EXPECT_FALSE(shield.mutiPayChanged.get());
    EXPECT_EQ(sentCommands(), (std::vector{PAY_CONFIG_LIMIT_PHP_REQUEST, PAY_CONFIG_LIMIT_PHP_REQUEST}));
}

TEST_F(ConfigReplies, LevelsAreHeldByTheCoinsToPlayOnAndNameTheRuleSetsOnOffer) {
    reply(ROOM_CONFIG_PHP_REQUEST, R"({"status": 1, "data": {"time": 3, "list": [
        {"gametype": 9, "level": 1, "xzrequire": 1000}, {"gametype": 5, "level": 2, "xzrequire": 50000},
        {"gametype": 9, "level": 3, "xzrequire": 5000, "tips": "高级场", "basechip": "200"}]}})");
    const LevelConfigData& levels = *MyLevelConfigData;
    ASSERT_EQ(levels.count(), 3u);
    // Rows are sorted by xzrequire from high to low, whatever the order they came in: 50000, 5000,
    // 1000. Index 1 is therefore the third row sent, whose "tips" becomes the name and whose
    // "basechip", a string, becomes di 200.
    EXPECT_EQ(levels.get(0)->xzrequire, 50000);
    EXPECT_EQ(levels.get(1)->name, "高级场");
    EXPECT_EQ(levels.get(1)->di, 200);
    // Two of the three rows are of type 9, yet the set names GBMJ once.
    EXPECT_EQ(*GameSupportStateMap, (std::set{GameType::SHMJ, GameType::GBMJ}));
    EXPECT_TRUE(levels.init.get());
}

TEST_F(ConfigReplies, ALevelOfARuleSetThatTheClientDoesNotKnowIsPassedOver) {
    reply(ROOM_CONFIG_PHP_REQUEST, R"({"status": 1, "data": {"list": [
        {"gametype": 9, "level": 1}, {"gametype": 3, "level": 7}, {"gametype": 29, "level": 8}]}})");
    const LevelConfigData& levels = *MyLevelConfigData;
    EXPECT_EQ(levels.count(), 1u);
    // Level 7 was sent with type 3 and passed over, so the lookup finds no row and falls back to
    // GBMJ.
    EXPECT_EQ(levels.getGameTypeByLevel(7), GameType::GBMJ);
}

TEST_F(ConfigReplies, AListWithoutALevelToPlayIsDroppedAndTheLevelsKnownStay) {
    const LevelConfigData& levels = *MyLevelConfigData;
    // None known yet: the answer is dropped, and the lobby asks again.
    for (const char* list : {R"([])", R"([{"gametype": 29, "level": 8}])"}) {
        // The doubled braces are fmt's way to write a single one; the lone {} takes the list.
        reply(ROOM_CONFIG_PHP_REQUEST, fmt::format(R"({{"status": 1, "data": {{"time": 5, "list": {}}}}})", list));
        EXPECT_FALSE(levels.init.get()) << list;
        EXPECT_EQ(levels.count(), 0u) << list;
    }
    reply(ROOM_CONFIG_PHP_REQUEST, R"({"status": 1, "data": {"time": 3, "list": [{"gametype": 9, "level": 1}]}})");
    // Known: a later answer without a level to play leaves them as they are.
    reply(ROOM_CONFIG_PHP_REQUEST, R"({"status": 1, "data": {"time": 9, "list": []}})");
    EXPECT_TRUE(levels.init.get());
    EXPECT_EQ(levels.count(), 1u);
    // The time is kept together with the levels it came with: 9 is dropped along with its empty
    // list.
    EXPECT_EQ(levels.time, 3);
    EXPECT_EQ(*GameSupportStateMap, std::set{GameType::GBMJ});
}

TEST_F(ConfigReplies, PropsOfALevelAreKeptFromTheirFirstAnswer) {
    reply(PROP_PHP_REQUEST, R"({"status": 1, "data": {"level": 4, "prop": [{"id": 1, "money": 100}]}})");
    // This second answer for level 4 differs in both limit and props, so either one replacing the
    // first would show below.
    reply(PROP_PHP_REQUEST, R"({"status": 1, "data": {"level": 4, "limit": 5, "prop": []}})");
    const auto props = MyPropData->getConfigByLevel(4);
    ASSERT_TRUE(props);
    // The first answer named no limit, which gives this default; the 5 of the second is ignored.
    EXPECT_EQ(props->limit, 2'100'000'000);
    EXPECT_EQ(props->getPropById(1)->money, 100);
}

} // namespace
} // namespace mj
