/*
 * Covers the way from a room configuration to a create request, and the texts made from a room
 * bill. The first test passes levels under text keys to friendRoomOffers and reads back the offers
 * that remain. The second builds its own offers and choices and compares the result of
 * createRoomRequest field by field. The third changes one bill step by step, so each check there
 * also sees the values left in the bill by the steps before it.
 */
#include "model/friend_room/room_offers.h"
#include "screens/friend_room/friend_room_texts.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

RoomConfigLevel level(std::vector<std::pair<std::string, std::string>> first = {},
                      std::vector<std::pair<std::string, std::string>> second = {}) {
    // The round keys stand in text order, 16 before 4 before 8. The checks for 4局 in front and 16
    // at the back therefore hold only if the rounds are sorted by number.
    return {.money = 100,
            .basepoint = {{"2", "2分"}},
            .roundnum = {{"16", "16局"}, {"4", "4局"}, {"8", "8局"}},
            .playtype = std::move(first),
            .playtype2 = std::move(second)};
}

TEST(FriendRoomOffers, ReadTheConfigurationByNumberAndLeaveOutWhatCannotBeOpened) {
    const auto offers = friendRoomOffers({
        {"580", level({{"1", "红中发财杠"}, {"0", "红中杠"}}, {{"256", "开口番"}, {"0", "口口番"}})},
        {"180", level({{"16", "16番"}, {"4", "4番"}})},
        {"999", level()},                      // no rule set
        {"280", level()},                      // Guangdong without its horses
        {"abc", level()},                      // not a level
        {"380", {.money = 5, .roundnum = {}}}, // no rounds
        {"680", {.money = 7, .roundnum = {{"4", "4局"}}}},
    });
    // Of the seven entries 180, 580 and 680 remain, in ascending order although 580 is written
    // first. The assertion stops the test before the lines below index past a shorter list.
    ASSERT_EQ(offers.size(), 3U);
    EXPECT_EQ(offers[0].gameLevel, 180);
    EXPECT_EQ(offers[0].gameType, GameType::GBMJ);
    EXPECT_EQ(offers[0].basePoint, 2);
    // Keys are numbers: 16 comes after 4.
    EXPECT_EQ(offers[0].extra[0].front().value, 4);
    EXPECT_EQ(offers[0].gameRoundList.front().key, "4局");
    EXPECT_EQ(offers[0].gameRoundList.back().value, 16);
    EXPECT_EQ(offers[1].gameType, GameType::WHMJ);
    EXPECT_EQ(offers[1].extra[1].back().value, 256);
    // Without a base point the room is played for 1.
    EXPECT_EQ(offers[2].gameType, GameType::CSMJ);
    EXPECT_EQ(offers[2].basePoint, 1);
}

TEST(FriendRoomOffers, EachRuleSetSendsItsOptions) {
    struct Case {
        GameType type;
        // Inputs come first: the values picked in the two choosers and the two boxes. `playType`
        // and `extend` are what the request must hold.
        int first, second;
        bool dingQue, huan3;
        int playType;
        std::vector<int> extend;
    };
    // Wuhan joins its two choices into one play type, 1 | 0x100 = 0x101, and also lists them apart
    // in iExtend. Guobiao's 8 goes into iExtend alone and leaves the play type 0.
    const std::vector<Case> cases{
        {GameType::GBMJ, 8, 0, true, true, 0, {8}},
        {GameType::GDMJ, 4, 0, false, false, GdmjPlayType::TDH, {4}},
        {GameType::WHMJ, 1, 0x100, false, false, 0x101, {1, 0x100}},
        {GameType::SHMJ, 0, 0, true, false, 0, {}},
        {GameType::HBMJ, 0, 0, false, false, 0, {}},
        {GameType::CSMJ, 0, 0, false, false, 0, {}},
        {GameType::SCXZMJ, 0, 0, true, false, 0, {}},
        {GameType::SCXLMJ, 0, 0, true, true, ScmjPlayType::XueLiu, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const FriendRoomOffer offer{.gameLevel = 42, .gameType = c.type, .basePoint = 3};
        RoomChoices chosen{.values = {{ChooseType::CT_GAME_LEVEL, 42}, {ChooseType::CT_GAME_ROUND, 8}},
                           .dingQue = c.dingQue,
                           .huan3 = c.huan3};
        // A choice is filled in only where the rule set has a chooser for it, so `first` and
        // `second` are ignored for the others.
        if (!chooserTitles(c.type).empty()) chosen.values[ChooseType::CT_PLAYTYPE_1] = c.first;
        if (chooserTitles(c.type).size() > 1) chosen.values[ChooseType::CT_PLAYTYPE_2] = c.second;
        const auto request = createRoomRequest(offer, chosen);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->iLevel, 42);
        EXPECT_EQ(request->iRoundNum, 8);
        EXPECT_EQ(request->iBasePoint, 3);
        EXPECT_TRUE(request->iReady);
        EXPECT_EQ(request->iPlayType, c.playType);
        EXPECT_EQ(request->iExtend, c.extend);
        // The Sichuan boxes count only in Sichuan.
        const bool sichuan = c.type == GameType::SCXZMJ || c.type == GameType::SCXLMJ;
        EXPECT_EQ(request->iDingQue, sichuan && c.dingQue);
        EXPECT_EQ(request->iHuan3, sichuan && c.huan3);
    }
    // An empty offer with no choices yields no request.
    EXPECT_FALSE(createRoomRequest({}, {}));
}

TEST(FriendRoomRecords, NameTheirRuleSetAndOption) {
    FriendRoomBillInfo bill;
    bill.gameType = GameType::WHMJ;
    bill.playType = 0x0101;
    // 0x0101 carries both options: 1 selects the first text and 0x100 the second.
    EXPECT_EQ(friend_room::recordTexts(bill), (std::pair<std::string, std::string>("红中发财赖子杠", "开口番")));
    bill.playType = 0;
    EXPECT_EQ(friend_room::recordTexts(bill), (std::pair<std::string, std::string>("红中赖子杠", "口口番")));
    bill.gameType = GameType::GBMJ;
    bill.minFan = 8;
    EXPECT_EQ(friend_room::recordTexts(bill).second, "8番起胡");
    bill.gameType = GameType::GDMJ;
    bill.horseNum = 4;
    EXPECT_EQ(friend_room::recordTexts(bill).second, "4马场");
    bill.gameType = GameType::HBMJ;
    // The bill still holds minFan 8 and horseNum 4 here, so the empty text shows that the rule set
    // decides which field is read.
    EXPECT_EQ(friend_room::recordTexts(bill).second, "");

    EXPECT_EQ(friend_room::scoreText(15), "+15");
    EXPECT_EQ(friend_room::scoreText(0), "0");
    EXPECT_EQ(friend_room::scoreText(-7), "-7");
    // A missing score gives no text, unlike a score of 0, which is written as "0".
    EXPECT_EQ(friend_room::scoreText(std::nullopt), "");

    // A server's round count is held to what a sheet can draw.
    bill.roundNum = 8;
    EXPECT_EQ(friend_room::sheetRounds(bill), 8);
    bill.roundNum = 2'000'000'000;
    EXPECT_EQ(friend_room::sheetRounds(bill), friend_room::kMaxSheetRounds);
    bill.roundNum = -3;
    EXPECT_EQ(friend_room::sheetRounds(bill), 0);
}

} // namespace
} // namespace mj
