// What reading does beyond mirroring a writer: fallbacks, bounds, and the records that differ from their bytes.
#include "protocol/codec.h"
#include "protocol/fixtures/fixture.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/play.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/snapshot.h"
#include "protocol/packets/stop_round.h"
#include "protocol/packets/wrong_hu.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

using enum GameType;

// In the notation i is a number of four bytes, s of two and b of one, while x gives raw bytes in
// hex. The rules matter because the same bytes can read differently under another rule set.
template <class P>
P read(const std::string& notation, GameType rules = GBMJ) {
    return decode<P>(bytes(notation), rules);
}

TEST(Reading, MissingFieldsTakeTheirFallbacks) {
    // The bodies stop before the field asked for. The fallback belongs to the field, not to its
    // type: 1 here, 2 for the dice, eight seconds for the time to act, -1 for a user.
    EXPECT_EQ(read<OutCardBd>("i12 x15 i0 b0 b0 i0", WHMJ).iDoubleNum, 1);
    EXPECT_EQ(read<DealCardBd>("b1", SCXZMJ).iShaiziNum, 2);
    EXPECT_EQ(read<OwnGrabCardBd>("", SCXZMJ).iOperateTime, 8s);
    EXPECT_EQ(read<OperateBd>("", HBMJ).iFanLeast, 0);
    EXPECT_EQ(read<GameReadyStartBd>("i2").iFriendRoundCount, 0);
    EXPECT_EQ(read<GameStartBd>("i11 i0").iHuaInfos[3].iUserId, UserId{-1});
    EXPECT_EQ(read<StopRoundBd>("b0 s0 i0 i0", CSMJ).iResult.bird->iZhaNiaoUid, UserId{});
    EXPECT_EQ(read<ReconnSuccess>("i25").iMyDoubleNum, 1);
    EXPECT_EQ(read<DealCardBd>("", GDMJ).iBankSeatId, ServerSeat{0});
    EXPECT_FALSE(read<DealCardBd>("", SHMJ).iCurQuan);
    // A Shanghai deal that stops before its kai-bao flag says neither yes nor no.
    EXPECT_EQ(read<DealCardBd>("s9 s2 s20 s3 s5 s7", SHMJ).shanghai.iSH_KaiBao, -1);
    EXPECT_EQ(read<DealCardBd>("s9 s2 s20 s3 s5 s7 s0", SHMJ).shanghai.iSH_KaiBao, 0);
    EXPECT_FALSE(read<RoomInfoBd>("i9").iPlayType);
    EXPECT_TRUE(read<TramissionBd>("i1 'oops'").iInfoTb.isObject());
}

TEST(Reading, ANumberThatNamesNoValueLeavesTheFieldsDefault) {
    // TIAO is a value of 2, so it is taken; 9 names no suit and leaves WAN, as -4 leaves Change
    // below.
    EXPECT_EQ(read<DingQueStartBd>("b2", SCXZMJ).iDingQueSuggest, DingQueType::TIAO);
    EXPECT_EQ(read<DingQueStartBd>("b9", SCXZMJ).iDingQueSuggest, DingQueType::WAN);
    EXPECT_EQ(read<ChangeDeskReq>("i2 i0").iChangeType, ChangeDeskType::Up);
    EXPECT_EQ(read<ChangeDeskReq>("i-4 i0").iChangeType, ChangeDeskType::Change);
}

TEST(Reading, JsonThatTravelsAsTextIsReadIntoItsRecordAndWhatCannotBeReadIsPassedOver) {
    // 4294967307 would wrap round to 11, a user who may sit at the table.
    const auto money = read<NoticeMoneyChangeRsp>(
        R"(b5 '{"UID":5}' '{oops' '{"UID":"7","MONEY":"4321"}' '{"UID":4294967307,"MONEY":1}' '[]')");
    // Just the fourth text of the five counts, its quoted numbers read as numbers. The first has
    // no MONEY, the second is broken, the third exceeds a 32-bit id and the last is no object.
    EXPECT_EQ(money.iUserInfos, (std::vector<NoticeMoneyChangeRsp::Entry>{{UserId{7}, 4321}}));

    EXPECT_FALSE(read<FriendRoomRewardMasterResp>("i0 s0x71D i11 i12 i50 i77 '{not'").iInfo);
    // One name is enough for a record, the other staying empty; only text that cannot be parsed
    // gives none.
    EXPECT_EQ(read<FriendRoomRewardMasterResp>(R"(i0 s0x71D i11 i12 i50 i77 '{"giverName":"A"}')").iInfo,
              (RewardNames{"A", ""}));

    const TablePlayerInfo told =
        read<UserEnterBd>(R"(i12 i2 i1 '{"nickName":"B","sex":"0","levelName":"雀圣"}' i600)").player.iUserInfo;
    EXPECT_EQ(told.nickName, "B");
    EXPECT_EQ(told.sex, 0);
    EXPECT_EQ(told.level, 1) << "an entry without a level is of the first";
    EXPECT_EQ(told.levelName, "雀圣");
    // Unreadable text leaves the default info and does not cost the packet itself.
    EXPECT_EQ(read<UserEnterBd>("i12 i2 i1 'oops' i600").player.iUserInfo, TablePlayerInfo{});
}

TEST(Reading, AMissingOrNegativeOfferIsNone) {
    // The first body ends before the offer and the second holds -1 in its place. Both must read as
    // kOpeCancel: taken as a set of bits, -1 would have every bit set and offer everything.
    for (const char* body : {"i12 x15", "i12 x15 i-1 b-1"}) {
        EXPECT_EQ(read<OutCardBd>(body).iOpValue, kOpeCancel);
        EXPECT_FALSE(read<OutCardBd>(body).iIsTing);
    }
    EXPECT_EQ(read<QiangGangHuBd>("").iOpValue, kOpeCancel);
    EXPECT_EQ(read<OperateBd>("i12").iCanTing, 0);
    EXPECT_TRUE(read<OwnGrabCardBd>("i1 x01 i0", SCXZMJ).iAnCards.empty());
}

TEST(Reading, AListEndsWithTheBodyAndAHandAtFourteenTiles) {
    EXPECT_EQ(toString(read<OtherGrabCardBd>("i12 i0x7fffffff x5152").iHuaCards), "12f");

    // Sixteen tiles are claimed and present, 01 to 09 and 11 to 17. The hand keeps the first
    // fourteen, but the last two are still read past; otherwise the flower count b1 and its tile
    // 0x21 would be taken from the wrong place.
    const auto deal = read<DealCardBd>("s9 s1 s2 i16 x01020304050607080911121314151617 b1 x21");
    EXPECT_EQ(toString(deal.iHandCards), "123456789m 12345p");
    EXPECT_EQ(toString(deal.iBuhuaCards), "1s");
}

TEST(Reading, ACountBeyondTheBodyReadsOnlyWhatIsThere) {
    // The seats' report: a count far past the body takes the tiles that are there, and leaves no room for more seats.
    const auto report = read<RobotCardsBd>("i11 i0x7fffffff x0102 i12 i1 x03");
    ASSERT_EQ(report.iCardsInfo.size(), 1u);
    // After the false count eleven bytes are left: two tiles, two numbers of four bytes and one
    // tile. They are all taken as Ann's tiles.
    EXPECT_EQ(report.iCardsInfo.at(kAnn).size(), 11u);
    // A count of -5 reads no bytes, so Cat's entry behind it is still found where it begins.
    EXPECT_EQ(toString(read<RobotCardsBd>("i11 i2 x0102 i12 i-5 i13 i1 x03").iCardsInfo.at(kCat)), "3m");
    EXPECT_TRUE(read<RobotCardsBd>("i11 i2 x0102 i12 i-5").iCardsInfo.at(kBob).empty());
    // The friend service's lists of ids likewise end with the body.
    const auto online = read<FriendOnlineRsp>("i11 s0x710 i0x7fffffff i12 i13");
    EXPECT_EQ(online.iFriendList, (std::vector{kBob, kCat}));
    // 0x40000000 ids of four bytes come to 2^32 bytes, which is 0 in 32-bit arithmetic. A bounds
    // check that multiplied so would let the count through.
    const auto added = read<Friend_Add_Phone_Friend_Rsp>("i11 s0x719 i0x40000000 i12");
    EXPECT_EQ(added.iSuccessList, (std::vector{kBob}));
    EXPECT_TRUE(added.iFailList.empty());
}

TEST(Reading, SkipsWhatNoRecordKeeps) {
    // The leading 2 counts the numbers 5 and 6, which are passed over so that 77 lands in iRoomId.
    // In the next body -1 stands where this one has 1, and the 77 behind it is not taken for a
    // room.
    EXPECT_EQ(read<LoginLobbyRsp>("i2 i5 i6 i3 i1 i77").reConnInfo->iRoomId, 77);
    EXPECT_FALSE(read<LoginLobbyRsp>("i0 i3 i-1 i77").reConnInfo);
    // These rules do not treat 0x51 as a flower, so the list stays empty.
    EXPECT_TRUE(read<OtherGrabCardBd>("i12 i1 x51 b0", GDMJ).iHuaCards.empty());

    const auto entry = read<LoginRoomRsp>("i10 b0 i1 i1 s4 i0 i5 i0 s15 s8 b0 i77 b2 i123456");
    EXPECT_EQ(entry.iConfig.iRoomId, 77);
    EXPECT_FALSE(entry.iConfig.isFriendRoom());
}

TEST(Reading, ADrawIsSplitIntoFlowersAndTheLastOtherTile) {
    const auto draw = [](const char* body, GameType rules) {
        const auto packet = read<OwnGrabCardBd>(body, rules);
        return toString(packet.iHuaCards) + "|" + (packet.iCard ? toString(*packet.iCard) : "");
    };
    // 0x55 and 0x57 are flowers. Of the other two, 0x01 and 0x23, the later one is the tile drawn.
    EXPECT_EQ(draw("i4 x55015723", GBMJ), "57f|3s");
    EXPECT_EQ(draw("i2 x5158", SHMJ), "18f|");
    // Flowers end at 0x58, so 0x59 counts as the tile drawn although it has no name to print.
    EXPECT_EQ(draw("i2 x5159", SCXLMJ), "1f|<0x59>");
    // With no flowers in these rules, 0x51 is an ordinary tile and, coming last, replaces 0x01.
    EXPECT_EQ(draw("i2 x0151", GDMJ), "|1f");
}

TEST(Reading, HintsFollowOnlyTheRuleSetsOwnFlagAndMergeByDiscard) {
    const auto foreign = read<OperateBd>("i12 i8 x15 i3 b2 b7");
    // The flag 2 is kept as it came, but under these rules it brings no hints, and the byte after
    // it is the least fan, 7.
    EXPECT_EQ(foreign.iCanTing, 2);
    EXPECT_TRUE(foreign.iTingInfos.empty());
    EXPECT_EQ(foreign.iFanLeast, 7);

    // Two entries name the same discard 0x09, one winning on 0x01 and one on 0x02. They end up
    // under one key in the order they came, where a plain assignment would keep only the second.
    const auto twice = read<OperateBd>("i12 i8 x15 i3 b0 b0 i2 x09 i1 x01 i1 i4 x09 i1 x02 i1 i4", SCXZMJ);
    EXPECT_EQ(twice.iCanTing, 1);
    const auto& hints = twice.iTingInfos.at(Tile{0x09});
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[1].iHuCard, Tile{0x02});
    EXPECT_EQ(hints[1].iOutCard, Tile{0x09});
}

TEST(Reading, InvitationListsFallBackToOtherLevels) {
    // Four lists follow the head: none, then 12 and 13, then 14, then 15. The first is empty, so
    // the friends come from the second.
    const auto online = read<FriendOnlineRsp>("i11 s0x710 i0 i2 i12 i13 i1 i14 i1 i15");
    EXPECT_EQ(online.iFriendList, (std::vector{kBob, kCat}));
    EXPECT_EQ(online.iPlayerList, (std::vector{kDan}));
}

TEST(Reading, ADrawnHandMergesItsTwoLists) {
    const auto result = read<StopRoundBd>("b0 s0 i0 i2 i11 i500 i12 i600 i11 i-4 i7 i1 i0 i13 i4 i7 i1 i1 x01").iResult;
    const auto& players = result.iPlayerResult;
    // Ann is in both lists: her 500 comes from the first, and the -4 in the second does not
    // replace it.
    EXPECT_EQ(players.at(kAnn).iMoney, 500);
    EXPECT_EQ(players.at(kAnn).roundType(), RoundType::Lose);
    EXPECT_EQ(players.at(kBob).iMoney, 600);
    // Cat is in the second list alone. Her money stays unset instead of 0, but her entry still
    // carries her id.
    EXPECT_EQ(players.at(kCat).iMoney, std::nullopt);
    EXPECT_EQ(players.at(kCat).iUserId, kCat);
    EXPECT_FALSE(result.iHuCard);
}

TEST(Reading, HorsesGoToTheWinner) {
    std::string rest = " x15 b0 b0 b0";
    for (const std::string id : {" i11", " i12", " i13", " i14"}) rest += id + " i0 s1 i0 i0 i0 i0 i0 b0";
    // Three horses follow the count b3, a tile and a hit flag each: 0x01 and 0x05 hit and 0x02
    // does not, which gives the winner 2.
    rest += " b0 b1 b3 x01 b1 x02 b0 x05 b1";

    const auto result = read<StopRoundBd>("b1 s1 i0 i12" + rest, GDMJ).iResult;
    EXPECT_EQ(result.iPlayType, GdmjPlayType::TDH);
    EXPECT_EQ(result.iPlayerResult.at(kBob).iHorseNum, 2);
    EXPECT_FALSE(result.iPlayerResult.at(kAnn).iHorseResult);
    // A winner who is none of the four players must not be added as a fifth.
    EXPECT_EQ(read<StopRoundBd>("b1 s1 i0 i99" + rest, GDMJ).iResult.iPlayerResult.size(), 4u);
}

TEST(Reading, SichuanOddities) {
    const std::string room = "i27 i1 i1 i1 '' i1 i1 i1 i1 ";
    // The values at the end are joined into one set of flags, so the second room holds two of them
    // at once.
    EXPECT_EQ(read<RoomInfoBd>(room + "s2 b2 b0").iPlayType, ScmjPlayType::DingQue);
    EXPECT_EQ(read<RoomInfoBd>(room + "s0 b1 b1").iPlayType, ScmjPlayType::XueLiu | ScmjPlayType::Huan3);
    EXPECT_EQ(read<GfxyBd>("i11 i30 s1 b1 i12 i-30 b5 i13 i-1", SCXZMJ).iGfxyFees.size(), 1u);

    const std::string ann = " i11 i1 i6 b0 s0 s0 s0 q0 q0 q0 q0 q0 q0 q0 b0 ";
    // Ann is sent twice, and the later entry with 71 replaces the one with 70. Of the two records
    // behind s2, the one for user 99 is dropped because no such player is in the result.
    const auto end = read<StopRoundScEndBd>("i2" + ann + "i70" + ann + "i71 s2 i99 i12 q1 q1 i11 i12 q2 q2");
    ASSERT_EQ(end.iResult.iPlayerResult.size(), 1u);
    EXPECT_EQ(end.iResult.iPlayerResult.at(kAnn).iExp, 71);
    EXPECT_EQ(end.iResult.iPlayerResult.at(kAnn).iHuaZhuInfos.size(), 1u);
}

TEST(Reading, ASnapshotRebuildsMeldsAndRivers) {
    const std::string body = " b7 s3 i500 s0 i30 i100 s4 s15 s8 s1 s0 s2 s9 s60 s1 i12 s2 s0 s0 s30000 '' i600"
                             " s0 s5 x0102031112 s1 x31 s2 x41 b1 x42 b2 s3 x21 b0 x22 b1 x23 b2";
    // Another player's tiles are not known, so the hand is made of default tiles, and the melds do
    // not shorten it.
    const OtherPlayer bob = read<ReconnSuccess>("i9" + body).iOtherPlayers.at(0);
    EXPECT_EQ(bob.handCards(), Tiles(kMaxHandTiles));
    // The river holds 0x21, 0x22 and 0x23 with the states 0, 1 and 2. These rules keep only the
    // tile of state 0; the Sichuan reading below also keeps state 2, as WonOn.
    EXPECT_EQ(toString(bob.iExtraCards.iOutCardTb), "1s");
    // Chi tiles come in threes, and the middle one names the meld: 01 02 03 gives 0x02. The last
    // group has only 11 and 12, which is enough for 0x12. For the gangs, the byte after the tile
    // picks the kind: 1 is AnGang and 2 is PengGang.
    EXPECT_EQ(bob.iExtraCards.iExtraCardsTb, (std::vector<MeldEntry>{{kOpeMiddleChi, Tile{0x02}},
                                                                     {kOpeMiddleChi, Tile{0x12}},
                                                                     {kOpePeng, Tile{0x31}},
                                                                     {kOpeAnGang, Tile{0x41}},
                                                                     {kOpePengGang, Tile{0x42}}}));

    const auto sichuan = read<ReconnSuccess>("i27" + body + " b1 b2");
    const CardsInfo& cards = sichuan.iOtherPlayers.at(0).iExtraCards;
    EXPECT_EQ(toString(cards.iOutCardTb), "13s");
    EXPECT_EQ(cards.iOutCardStateTb, (std::vector{DiscardState::Plain, DiscardState::WonOn}));
    EXPECT_EQ(sichuan.iConfig.iPlayType, 0) << "neither the head byte nor another player's lack suit counts";
}

TEST(Reading, TheWrongHuBlock) {
    // Two players follow s2. Ann's flag b0 ends her entry, so Bob's begins right after it; his b1
    // announces the lists that follow.
    const std::string body =
        bytes("i1 s2 i11 i5 b0 i12 i-5 b1 s1 i11 i5 s2 x5101 s1 x02 s1 x03 s1 x04 s1 x05 s1 i17 i2 x06 i2 i8");
    WireReader reader(body);
    CuoHuInfo info;
    info.wire(reader, true);

    const CuoHuPlayer& bob = info.iCuoHuResult.at(1);
    EXPECT_EQ(bob.iCuoHuMoney, -5);
    // The list x5101 is split on reading: 0x51 goes to the flowers and 0x01 to the hand. The lists
    // of 0x02 to 0x04 between them and 0x05 must be read in order, or the later fields would
    // shift.
    EXPECT_EQ(toString(bob.iHuaCardTb) + toString(bob.iHandCardTb) + toString(bob.iAnCardTb), "1f1m5m");
    EXPECT_EQ(bob.iFansTb, (std::vector<Fan>{{17, 2}}));
    EXPECT_EQ(bob.iQihuFan, 8);
}

} // namespace
} // namespace mj
