/*
 * Plays hands under the Guangdong, Hebei and Shanghai rules on the test server and checks the
 * packets and the table they leave. Seeded hands are checked for what holds in any hand: no tile
 * is lost and the coins add up to zero. The other table tests mostly fix the wall first, as it has
 * to be chosen before the hand is dealt, then wait for the player's move, forget the packets so
 * far, act, and await the answer. Two tests ask the Guangdong rules directly, without a table.
 */
#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "standin/room/levels.h"
#include "standin/rules/guangdong.h"
#include "standin/rules/shanghai.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

class RegionsTable : public StandinTest {
protected:
    /// The latest such packet, waiting for one if none came since the last `forget`.
    template <class P>
    P awaited() {
        // A packet of the same type from before the act would end this wait at once, so `forget`
        // has to come before the act whose answer is wanted.
        runUntil([this] { return me.has<P>(); });
        return me.last<P>();
    }
    // Plays 16 hands on one table; `lastSuit` says how far the full set of tiles reaches under
    // these rules, with the flowers for Shanghai and without them for the other two.
    void checkSeededHands(GameType rules, Suit lastSuit) {
        joinAt(rules);
        int won = 0;
        for (int hand = 0; hand < 16; ++hand) {
            const StopRoundBd end = playOut();
            // Compares all tiles on the table with the full set, so one lost and one doubled both
            // show. It ends the check at once, as later hands on a broken table would tell
            // nothing.
            ASSERT_EQ(everyTile(), tileSet(lastSuit));
            // Coins only move between the players, so what some gain the others pay.
            Coins sum = 0;
            for (const auto& [user, result] : end.iResult.iPlayerResult) sum += result.iTurnMoney;
            EXPECT_EQ(sum, 0) << "hand " << hand;
            won += end.isDrawn() ? 0 : 1;
            // The table finds a Shanghai winner by the patterns listed for him, so a win always lists one.
            if (rules == GameType::SHMJ && !end.isDrawn()) {
                EXPECT_TRUE(std::ranges::any_of(end.iResult.iPlayerResult,
                                                [](const auto& entry) { return !entry.second.iFansTb.empty(); }))
                    << "hand " << hand;
            }
        }
        // Guards the checks above: if all 16 hands were drawn, they would say little about how
        // wins are paid.
        EXPECT_GT(won, 0) << "some hands have a winner";
    }
};

TEST_F(RegionsTable, SeededGuangdongHandsKeepEveryTileAndTheirCoinsAddUp) {
    checkSeededHands(GameType::GDMJ, Suit::Dragons);
}

TEST_F(RegionsTable, SeededHebeiHandsKeepEveryTileAndTheirCoinsAddUp) {
    checkSeededHands(GameType::HBMJ, Suit::Dragons);
}

TEST_F(RegionsTable, SeededShanghaiHandsKeepEveryTileWithTheFlowersAndTheirCoinsAddUp) {
    checkSeededHands(GameType::SHMJ, Suit::Flowers);
}

TEST_F(RegionsTable, AGuangdongKongIsPaidAtOnceByTheOthers) {
    // The player holds three 1p among 13 tiles and draws the fourth, so a concealed kong is open
    // on the first move.
    server.rooms().chooseWall({.mine = "111p 234m 567s 789s 9m", .myDraws = "1p 3z"});
    playAt(GameType::GDMJ);
    awaitMyMove();
    me.forget();
    operate(kOpeAnGang, "1p");
    const GfxyBd paid = awaited<GfxyBd>();
    EXPECT_EQ(paid.iUserId, me.id);
    EXPECT_EQ(paid.iGangType, GangType::Rain);
    ASSERT_EQ(paid.iGfxyFees.size(), 3u);
    Coins fees = 0;
    for (const GfxyFee& fee : paid.iGfxyFees) fees += fee.iTurnMoney;
    // The fees of the other three are negative, and the kong's owner gets exactly what they lose;
    // `iMoney` below is his purse after that payment.
    EXPECT_EQ(paid.iTurnMoney, -fees);
    EXPECT_GT(paid.iTurnMoney, 0);
    EXPECT_EQ(paid.iMoney, table().seats()[seat(SEAT_1)].coins());
}

TEST_F(RegionsTable, APushDownWinnerBuysHorsesFromTheEndOfTheWallAndEachHitPaysAgain) {
    // Four chows and a single 5p: the first draw makes the pair and wins.
    server.rooms().chooseWall({.mine = "123m 456m 789m 123p 5p", .myDraws = "5p"});
    playAt(GameType::GDMJ);
    EXPECT_EQ(me.last<DealCardBd>().iGD_BankUserId, me.id);
    awaitMyMove();
    // Taken before the win, so that the horses can be compared with the tiles that lay at the end
    // of the wall at that moment.
    const Tiles wall = state().wall.tiles();
    me.forget();
    operate(kOpeZiMo, "5p");
    const StopRoundBd end = awaited<StopRoundBd>();
    EXPECT_EQ(end.iPlayType, GdmjPlayType::TDH);
    ASSERT_TRUE(end.iResult.iGD_Horse_Flag);
    EXPECT_EQ(end.iResult.iGD_HuUserId, me.id);
    const PlayerResult& mine = end.iResult.iPlayerResult.at(me.id);
    // Stops here if no horses came, since the lines below read through the optional.
    ASSERT_TRUE(mine.iHorseResult);
    ASSERT_EQ(mine.iHorseResult->size(), std::size_t{Guangdong::kHorses});
    int hits = 0;
    for (std::size_t k = 0; k < mine.iHorseResult->size(); ++k) {
        const Horse& horse = (*mine.iHorseResult)[k];
        // Horses are taken from the back: the first is the last tile of the wall, the second the
        // one before it.
        EXPECT_EQ(horse.card, wall[wall.size() - 1 - k]);
        EXPECT_EQ(horse.flag, Guangdong::isHit(horse.card));
        hits += horse.flag ? 1 : 0;
    }
    EXPECT_EQ(mine.iHorseNum, hits);
    // A plain self-drawn win: two stakes from each, times one more for each hit.
    EXPECT_EQ(mine.iTurnMoney, 3 * 2 * table().level().stake * (1 + hits));
}

// The player on the right lacks only 5p, between 4p and 6p, and the player discards just that
// tile, so under rules that allow it this discard would win.
TEST_F(RegionsTable, APushDownHandIsNotWonOnADiscardButPlaysOnToTheNextDraw) {
    // The first tier plays push-down hu, which only a player's own draw or a robbed kong wins.
    server.rooms().chooseWall(
        {.mine = "5p 123m 456m 789s 1z 2z 3z", .right = "123m 456m 789m 11p 46p", .botsCompete = true});
    joinAt(GameType::GDMJ);
    me.send(ReadyReq{});
    runUntil([this] { return table().isPlaying(); });
    awaitMyMove();
    const std::size_t wall = state().wall.tiles().size();
    discard("5p");
    // The wall gets shorter only when someone draws, which shows that the discard was passed over
    // and play went on.
    runUntil([&] { return state().wall.tiles().size() < wall; });
    EXPECT_TRUE(state().wins.empty());
    EXPECT_FALSE(state().isOver);
    EXPECT_EQ(at(SEAT_1).river, Tiles{parseTile("5p")}) << "the discard stays where it fell";
}

TEST_F(RegionsTable, TheHorsesHitOnOnesFivesAndNinesAndOnTheFirstHonours) {
    // One way to see the pattern: 1, 5 and 9 leave 1 when divided by 4, and so do the honours 1z
    // and 5z, while 2z and 6z leave 2.
    for (const auto& [tile, hit] : {std::pair{"1m", true},
                                    {"5p", true},
                                    {"9s", true},
                                    {"2m", false},
                                    {"4s", false},
                                    {"1z", true},
                                    {"2z", false},
                                    {"5z", true},
                                    {"6z", false}})
        EXPECT_EQ(Guangdong::isHit(parseTile(tile)), hit) << tile;
}

TEST_F(RegionsTable, GuangdongOffersEachTierInBothPlaysAndNamesEachLevelForItsPlay) {
    struct Offered {
        int level;
        Coins stake;
    };
    // Groups the Guangdong rooms by their tip, which is how the list tells the two plays apart.
    // Within a group they stay in the order listed, so the same index means the same tier in both.
    std::map<std::string, std::vector<Offered>> byTip;
    const Json list = call("room", "getlist")["data"]["list"];
    for (const Json& row : list.items())
        if (row["gametype"].asInt() == static_cast<int>(GameType::GDMJ))
            byTip[row["tips"].asString()].push_back({row["level"].asInt(), row["basechip"].asInt64()});
    const std::map<std::string, int> plays{{"推倒胡·买马", GdmjPlayType::TDH}, {"鸡胡", GdmjPlayType::JPH}};
    ASSERT_EQ(byTip.size(), plays.size());
    for (const auto& [tip, play] : plays) {
        SCOPED_TRACE(tip);
        const std::vector<Offered>& offered = byTip[tip];
        // Has to stop on a difference, as the loop below uses the same index in both lists.
        ASSERT_EQ(offered.size(), byTip.begin()->second.size()) << "every tier in each play";
        for (std::size_t tier = 0; tier < offered.size(); ++tier) {
            EXPECT_EQ(offered[tier].stake, byTip.begin()->second[tier].stake);
            account().money = 3'000'000;
            // Without this, the room packet of the level before would pass for an answer to this
            // login.
            me.forget();
            me.send(QuickLoginRoomByLevelReq{offered[tier].level});
            ASSERT_TRUE(me.has<RoomInfoBd>()) << offered[tier].level;
            EXPECT_EQ(table().rules().customs().playType, play);
            EXPECT_TRUE(me.last<RoomInfoBd>().iRoomName.ends_with(tip)) << me.last<RoomInfoBd>().iRoomName;
            me.send(LogoutRoomReq{});
        }
    }
    // A quick start plays push-down, and a player who changes tables plays on as he did.
    account().money = 40'000;
    joinAt(GameType::GDMJ);
    EXPECT_EQ(table().rules().customs().playType, GdmjPlayType::TDH);
    me.send(LogoutRoomReq{});
    // Goes in by a level of the other play with 40,000 coins. The purse then grows tenfold, so
    // that moving up leads to a higher tier.
    me.send(QuickLoginRoomByLevelReq{byTip["鸡胡"].front().level});
    account().money = 400'000;
    me.send(ChangeDeskReq{ChangeDeskType::Up});
    EXPECT_EQ(table().rules().customs().playType, GdmjPlayType::JPH);
    // Shows that the player really changed tables; had he stayed, the play would be the same for
    // no good reason.
    EXPECT_GT(table().level().tier(), 1);
}

TEST_F(RegionsTable, ChickenHuHasChowsAndSeveralWinnersWhilePushDownHasNeither) {
    Guangdong rules;
    rules.openTable(GdmjPlayType::JPH);
    EXPECT_EQ(rules.customs().playType, GdmjPlayType::JPH);
    EXPECT_TRUE(rules.customs().severalWinners);
    EXPECT_TRUE(rules.customs().hasChows);
    // The same object is opened a second time, so this also checks that nothing of the first
    // play's customs is left over.
    rules.openTable(GdmjPlayType::TDH);
    EXPECT_EQ(rules.customs().playType, GdmjPlayType::TDH);
    EXPECT_FALSE(rules.customs().hasChows);
    EXPECT_FALSE(rules.customs().severalWinners);
    EXPECT_FALSE(rules.customs().winsOnDiscards);
}

TEST_F(RegionsTable, TwoPlayersWinOnOneDiscardInChickenHuAndEachIsPaid) {
    // The hands on the right and opposite both lack only 5p, between 4p and 6p, so the player's
    // discard completes the two at once.
    server.rooms().chooseWall({.mine = "5p 123m 456m 789s 1z 2z 3z",
                               .right = "123m 456m 789m 11p 46p",
                               .opposite = "123s 456s 789s 11z 46p",
                               .botsCompete = true});
    // Finds the first level of this play by its play type, so the test does not depend on a
    // level's number.
    const auto chicken = std::ranges::find(levels(), std::optional<int>(GdmjPlayType::JPH), &Level::playType);
    ASSERT_NE(chicken, levels().end());
    me.rules = GameType::GDMJ;
    me.send(QuickLoginRoomByLevelReq{chicken->id});
    me.send(ReadyReq{});
    runUntil([this] { return table().isPlaying(); });
    awaitMyMove();
    me.forget();
    discard("5p");
    const StopRoundBd end = awaited<StopRoundBd>();
    EXPECT_EQ(end.iPlayType, GdmjPlayType::JPH);
    ASSERT_EQ(state().wins.size(), 2u);
    ASSERT_EQ(end.iResult.iGD_JPH_HuInfos.size(), 2u);
    Coins sum = 0;
    // These are the seats on the right and opposite. Both winners name the same tile and the same
    // discarder, who alone fed them.
    for (const LocalSeat winner : {SEAT_2, SEAT_3}) {
        const JphHuInfo& info = end.iResult.iGD_JPH_HuInfos.at(user(winner));
        EXPECT_EQ(info.iCard, parseTile("5p"));
        EXPECT_EQ(info.iPaoUserId, me.id);
        EXPECT_GT(end.iResult.iPlayerResult.at(user(winner)).iTurnMoney, 0);
    }
    for (const auto& [id, result] : end.iResult.iPlayerResult) sum += result.iTurnMoney;
    EXPECT_EQ(sum, 0);
    // Together with the sum of zero, this shows that the discarder is among those who pay for the
    // two wins.
    EXPECT_LT(end.iResult.iPlayerResult.at(me.id).iTurnMoney, 0);
}

TEST_F(RegionsTable, ThreeMeldsFedByOnePlayerMakeAContractThatTheTableIsTold) {
    // The player on the left deals, and feeds the player a pung each time round.
    server.rooms().chooseWall({.mine = "55m 66m 77m 123p 456s 9s", .nextDiscard = "5m 1z 2z 6m 3z 4z 7m"});
    // After each pung the turn passes right, opposite, then left, so two tiles lie between those
    // fed: 1z and 2z before 6m, 3z and 4z before 7m.
    playAt(GameType::SHMJ);
    // `partnerOf` belongs to the Shanghai rules alone. A cast to a reference throws if the table
    // plays by others, so a wrong table fails here.
    const auto& shanghai = dynamic_cast<const Shanghai&>(table().rules());
    for (const char* tile : {"5m", "6m", "7m"}) {
        me.forget();
        // `iOpValue` holds the offered moves as bits, so the pung is tested with a mask; `has`
        // comes first, as there may be no discard to read yet.
        runUntil([this] { return me.has<OutCardBd>() && (me.last<OutCardBd>().iOpValue & kOpePeng); });
        operate(kOpePeng, tile);
        awaitMyMove();
        const Tiles mine = at(SEAT_1).tiles;
        discard(toString({mine.back()}).c_str());
    }
    // SEAT_4 is the player on the left, who fed all three melds.
    EXPECT_EQ(shanghai.partnerOf(seat(SEAT_1)), seat(SEAT_4));
    EXPECT_TRUE(me.has<SH_ChengBaoBd>());
    EXPECT_FALSE(me.last<SH_ChengBaoBd>().iMsg.empty());
}

TEST_F(RegionsTable, ADrawnShanghaiHandDoublesTheWinsToComeAndAPairOfDiceOpensTheTreasure) {
    // With no draws left the hand ends without a winner, and 3 and 3 are the pair of dice.
    server.rooms().chooseWall({.drawsLeft = 0, .dice = std::array{3, 3}});
    joinAt(GameType::SHMJ);
    me.forget();
    me.send(ReadyReq{});
    const DealCardBd deal = awaited<DealCardBd>();
    EXPECT_EQ(deal.shanghai.iSH_KaiBao, 1);
    EXPECT_EQ(deal.shanghai.iSH_HuangZhuang, 0);
    EXPECT_EQ(deal.iSH_ShaiziNum1, 3);
    EXPECT_TRUE(awaited<StopRoundBd>().isDrawn());
    const auto& shanghai = dynamic_cast<const Shanghai&>(table().rules());
    EXPECT_EQ(shanghai.huangFan(), 1);

    // Chosen before the player is ready, as that starts the next deal. The dice 2 and 5 are no
    // pair, so the treasure stays shut this time.
    server.rooms().chooseWall({.mine = "123m 456m 789m 123p 5p", .myDraws = "5p", .dice = std::array{2, 5}});
    me.forget();
    me.send(ReadyReq{});
    const DealCardBd next_ = awaited<DealCardBd>();
    EXPECT_EQ(next_.shanghai.iSH_HuangZhuang, 1);
    EXPECT_FALSE(next_.shanghai.iSH_KaiBao);
    awaitMyMove();
    me.forget();
    operate(kOpeZiMo, "5p");
    const StopRoundBd won = awaited<StopRoundBd>();
    const auto& fans = won.iResult.iPlayerResult.at(me.id).iFansTb;
    EXPECT_TRUE(std::ranges::any_of(fans, [](const Fan& fan) { return fan.iFanId == 11; })) << "荒番";
    // The win uses up what the drawn hand had left: the count went from 0 to 1 and is now 0 again.
    EXPECT_EQ(shanghai.huangFan(), 0);
}

} // namespace
} // namespace mj::standin
