#include "protocol/packets/stop_round.h"
#include "standin/rules/wuhan.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

TEST(WuhanRules, AWildcardFillsAnyGapAndADragonMustGoFirst) {
    Wuhan rules;
    // The wild tile of a fresh rule set is none: only the dragons are kong tiles.
    const std::pair<const char*, int> plain[] = {{"123m 456m 789m 11p 234p", 0}, {"123m 456m 789m 11p 23p 5z", 2}};
    // In the second row `23p` lacks one tile for a run, yet 2 is expected, because the dragon
    // beside it has to leave as well.
    for (const auto& [tiles, missing] : plain)
        EXPECT_EQ(rules.missing({}, TileCounts(parseTiles(tiles)), 0), missing) << tiles;
    EXPECT_TRUE(rules.isKongTile(kRedDragon));
    EXPECT_TRUE(rules.isKongTile(kGreenDragon));
    EXPECT_FALSE(rules.mayMeld({}, kRedDragon));
}

class WuhanTable : public StandinTest {
protected:
    void joinWuhan() { joinAt(GameType::WHMJ); }
};

TEST_F(WuhanTable, TheDealNamesTheWildcardAndTheFirstDrawWaitsForItsReel) {
    server.rooms().chooseWall({.mine = "123m 456m 789m 1p 5p 9s 5z", .wild = "5p"});
    joinWuhan();
    me.send(ReadyReq{});
    EXPECT_EQ(next<DealCardBd>().iLaiZi, parseTile("5p"));
    // Stops 100 ms short of the wait; the 200 ms below carry the clock 100 ms past it.
    server.advance(Wuhan::kFirstDrawWait - 100ms);
    EXPECT_TRUE(std::ranges::count(me.commands(), Command::ObserverCardBd));
    EXPECT_FALSE(me.has<OwnGrabCardBd>() || me.has<OtherGrabCardBd>());
    server.advance(200ms);
    EXPECT_TRUE(me.has<OwnGrabCardBd>() || me.has<OtherGrabCardBd>());
}

TEST_F(WuhanTable, AKongOfDragonsAndWildcardsMultipliesAndSendsNoOffer) {
    server.rooms().chooseWall({.mine = "123m 456m 789m 1p 5p 9s 5z", .myDraws = "1z 2z 3z", .wild = "5p"});
    joinWuhan();
    me.send(ReadyReq{});
    runUntil([this] { return table().isPlaying(); });
    awaitMyMove();
    // Drops the draw that opened this turn, on which the check for a replacement could otherwise
    // pass.
    me.forget();
    discard("5z");
    const OutCardBd dragon = next<OutCardBd>();
    EXPECT_EQ(dragon.iDoubleNum, 2);
    awaitMyMove();
    EXPECT_TRUE(me.has<OwnGrabCardBd>()) << "a replacement";
    discard("5p");
    // The multiplier builds up over the hand: 2 from the dragon, times 4 for the wildcard, gives
    // 8.
    EXPECT_EQ(next<OutCardBd>().iDoubleNum, 2 * 4);
}

TEST_F(WuhanTable, WhenEveryLoserReachesTheCapEachPaysTheGoldCap) {
    // A self-drawn hard one-suit hand after a dragon's kong: 10 x 2 x 2 x 2, past the cap for every loser.
    server.rooms().chooseWall({.mine = "5z 123456789m 234m", .myDraws = "9m 9m", .wild = "5s"});
    joinWuhan();
    me.send(ReadyReq{});
    runUntil([this] { return table().isPlaying(); });
    awaitMyMove();
    // The first 9m makes 14 tiles. The dragon leaves and the second 9m replaces it, which gives
    // 123, 456, 789, 234 and the pair 99.
    discard("5z");
    awaitMyMove();
    ASSERT_EQ(me.last<OwnGrabCardBd>().iOpValue & kOpeZiMo, kOpeZiMo);
    me.forget();
    operate(kOpeZiMo, "9m");
    runUntil([this] { return me.has<StopRoundBd>(); });
    const StopRoundBd end = me.last<StopRoundBd>();
    const Coins stake = state().stake;
    for (const auto& [user, result] : end.iResult.iPlayerResult) {
        if (user == me.id) {
            EXPECT_EQ(result.iTurnMoney, 3 * Wuhan::kGoldCap * stake);
            EXPECT_EQ(result.iDoubleNum, 80);
            continue;
        }
        EXPECT_EQ(result.iTurnMoney, -Wuhan::kGoldCap * stake);
        EXPECT_EQ(result.iFengDingType, FengDingType::JinDing);
    }
}

TEST_F(WuhanTable, SeededHandsKeepEveryTileAndTheirCoinsAddUp) {
    joinWuhan();
    int won = 0;
    for (int hand = 0; hand < 20; ++hand) {
        const StopRoundBd end = playOut();
        ASSERT_EQ(everyTile(), tileSet(Suit::Dragons));
        Coins sum = 0;
        for (const auto& [user, result] : end.iResult.iPlayerResult) {
            sum += result.iTurnMoney;
            if (end.isDrawn()) continue;
            EXPECT_GT(result.iDoubleNum, 0);
            EXPECT_FALSE(result.iFansTb.empty() && result.iTurnMoney > 0);
        }
        EXPECT_EQ(sum, 0);
        won += end.isDrawn() ? 0 : 1;
    }
    // Had no hand a winner, the checks after `continue` would never have run.
    EXPECT_GT(won, 0) << "some hands have a winner";
}

} // namespace
} // namespace mj::standin
