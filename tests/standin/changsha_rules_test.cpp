/*
 * Checks the Changsha rules from two sides: fixed hands are scored by calling Changsha directly,
 * and whole hands are played on a server's table. The table tests either choose the wall before
 * the player sits down or leave it to the server. They then send the player's moves, run the
 * server until the awaited packet has come, and read the outcome from that packet.
 */
#include "protocol/packets/stop_round.h"
#include "standin/rules/changsha.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

TEST(ChangshaRules, ASmallHuNeedsAPairOfTwoFiveOrEightAndBigHusDoNot) {
    const Changsha rules;
    HandState state;
    const auto patterns = [&](const char* tiles, OpValue kind = kOpeHu) -> std::optional<std::vector<int>> {
        const Tiles all = parseTiles(tiles);
        // The last tile written is passed as the winning tile, so "123m 456m 789p 234s 55s" wins
        // on 5s. A hand that scores nothing gives nullopt, which the checks tell apart from a list
        // of fans.
        const auto score = rules.score(state, {{}, kind, all.back(), ServerSeat{1}}, TileCounts(all));
        if (!score) return std::nullopt;
        std::vector<int> ids;
        for (const Fan& fan : score->fans) ids.push_back(fan.iFanId);
        return ids;
    };
    EXPECT_EQ(patterns("123m 456m 789p 234s 55s"), std::vector<int>{Changsha::kSmallHu});
    EXPECT_EQ(patterns("123m 456m 789p 234s 11s"), std::nullopt) << "no pair of 2, 5 or 8";
    EXPECT_EQ(patterns("111m 444p 777s 999s 11s"), std::vector<int>{Changsha::kAllPungs});
    EXPECT_EQ(patterns("123456789m 111m 99m"), std::vector<int>{Changsha::kOneSuit});
    EXPECT_EQ(patterns("1133m 5577p 99s 2244s"), std::vector<int>{Changsha::kSevenPairs});

    // Counted round from the winner: 1, 5 and 9 are the winner himself.
    const std::pair<const char*, int> birds[] = {{"1m", 2}, {"5p", 2}, {"2s", 3}, {"7m", 0}, {"8p", 1}};
    // The seat is the winner's plus the tile's rank less one, modulo 4: for 7m, (2 + 6) % 4 = 0,
    // and for 8p, (2 + 7) % 4 = 1. The suit plays no part.
    for (const auto& [bird, seat] : birds)
        EXPECT_EQ(Changsha::birdSeat(ServerSeat{2}, parseTile(bird)), ServerSeat{seat}) << bird;
}

class ChangshaTable : public StandinTest {
protected:
    void deal(ChosenWall wall) {
        server.rooms().chooseWall(std::move(wall));
        playAt(GameType::CSMJ);
    }
};

TEST_F(ChangshaTable, TheLastTileGoesRoundAndWhoeverRoamsForItKeepsIt) {
    // The player is the banker, and the last tile comes round to him after his discard and the others' turns.
    deal({.mine = "123m 456m 789p 234s 5s", .myDraws = "9s", .drawsLeft = 4});
    // Three suits of 36 tiles make 108, and four hands of 13 take 52, so 56 remain.
    EXPECT_EQ(state().wall.size(), 108 - 4 * 13);
    awaitMyMove();
    discard("5s");
    runUntil([this] { return me.has<HaiDiManYouBd>() && me.last<HaiDiManYouBd>().iCode == ManYouCode::Offered; });
    EXPECT_EQ(me.last<HaiDiManYouBd>().iUserId, me.id);
    // Drops the draws received so far; otherwise the wait for OwnGrabCardBd below could end on an
    // earlier draw.
    me.forget();
    me.send(RequestOperate{kOpeManYou, Tile{}});
    EXPECT_EQ(me.last<HaiDiManYouBd>().iCode, ManYouCode::Shown);
    runUntil([this] { return me.has<OwnGrabCardBd>(); });
    EXPECT_EQ(me.last<OwnGrabCardBd>().iCard, me.last<HaiDiManYouBd>().iCard) << "the tile shown is the one kept";
    runUntil([this] { return me.has<StopRoundBd>(); });
}

TEST_F(ChangshaTable, ASelfDrawnWinIsPaidByEachOfTheOthers) {
    deal({.mine = "123m 456m 789p 234s 5s", .myDraws = "5s"});
    awaitMyMove();
    // The drawn 5s pairs the one held, and a pair of fives is what a small hu needs.
    operate(kOpeZiMo, "5s");
    runUntil([this] { return me.has<StopRoundBd>(); });
    const auto& results = me.last<StopRoundBd>().iResult.iPlayerResult;
    ASSERT_EQ(results.size(), 4u);
    Coins won = 0;
    for (const auto& [user, result] : results) {
        if (user == me.id) {
            won = result.iTurnMoney;
        } else {
            EXPECT_LT(result.iTurnMoney, 0) << user.value;
        }
    }
    EXPECT_GT(won, 0);
}

TEST_F(ChangshaTable, SeededHandsKeepEveryTileAndTheirCoinsAddUpWithTheBird) {
    joinAt(GameType::CSMJ);
    int birds = 0;
    for (int hand = 0; hand < 20; ++hand) {
        const StopRoundBd end = playOut();
        ASSERT_EQ(everyTile(), tileSet(Suit::Bamboo));
        Coins sum = 0;
        for (const auto& [user, result] : end.iResult.iPlayerResult) {
            sum += result.iTurnMoney;
            // The three parts are counted in stakes and the money in coins, hence the division;
            // the max keeps a stake of 0 from dividing by zero.
            EXPECT_EQ(result.iJichuFen + result.iFanFen + result.iGangFen,
                      result.iTurnMoney / std::max<Coins>(state().stake, 1));
        }
        EXPECT_EQ(sum, 0);
        // A drawn hand has no winner to count a bird from, so the bird is asked for only here, and
        // the count after the loop makes sure this branch ran.
        if (!end.isDrawn()) {
            ASSERT_TRUE(end.iResult.bird.has_value());
            ++birds;
        }
    }
    EXPECT_GT(birds, 0) << "some hands have a winner and a bird";
}

} // namespace
} // namespace mj::standin
