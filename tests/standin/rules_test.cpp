/*
 * Checks the Guobiao rules on fixed hands, first how many tiles a hand lacks and then which
 * patterns it scores. The second half tests the flow of a hand instead, with a small rule set that
 * takes paths Guobiao leaves unused. `OtherFlow` hands that rule set to the server through
 * `makeRules`, and its tests run once with winners who leave and once with winners who stay.
 */
#include "standin/rules/guobiao.h"
#include "standin/rules/pattern_names.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

TEST(Shapes, CountTheMissingTiles) {
    // 0 is a complete hand and 1 a hand that waits. The four 1z count as two of the seven pairs.
    // In "12m 45m 78m 12p 45p 78p 1s" four of the half chows need a tile each and 1s needs its
    // pair, 4 + 1 = 5. The last hand has 13 single tiles, and seven pairs are 7 tiles away.
    const std::pair<const char*, int> cases[] = {
        {"123456789m 111p 22z", 0},   {"11123456789999m", 0},       {"1133m 5577p 99s 1111z", 0},
        {"19m 19p 19s 12345677z", 0}, {"123456789m 11p 23s", 1},    {"19m 19p 19s 1234567z", 1},
        {"123456789m 11p 123z", 2},   {"89m 1p 111222333z 44z", 1}, {"12m 45m 78m 12p 45p 78p 1s", 5},
        {"258m 258p 258s 1234z", 7},
    };
    for (const auto& [tiles, missing] : cases) {
        EXPECT_EQ(Guobiao().missing({}, TileCounts(parseTiles(tiles)), 0), missing) << tiles;
    }
}

TEST(GuobiaoScore, CountsEachPatternOnceAndTheBestReading) {
    struct Case {
        const char* concealed; ///< the winning tile last
        std::vector<Meld> melds;
        OpValue kind;
        const char* patterns;
    };
    const auto meld = [](OpValue kind, const char* tile) { return Meld{kind, parseTile(tile)}; };
    // The same tiles can score differently by how the last one came: 222333444m 88p 555s has four
    // concealed pungs when 5s is drawn, but on a discard the pung of 5s no longer counts as
    // concealed, which leaves three.
    const Case cases[] = {
        {"19m 19p 19s 12345677z", {}, kOpeHu, "十三幺88"},
        {"2244m 5577p 2266s 88s", {}, kOpeZiMo, "七对24 不求人4 断幺2"},
        {"123456789m 234m 55m", {}, kOpeHu, "清一色24 清龙16 门前清2 平和2"},
        {"555666777z 123m 99m", {}, kOpeHu, "大三元88 三暗刻16 混一色6 门前清2"},
        {"222333444m 88p 555s", {}, kOpeZiMo, "四暗刻64 不求人4 断幺2"},
        {"222333444m 88p 555s", {}, kOpeHu, "三暗刻16 碰碰和6 门前清2 断幺2"},
        {"345m 345p 22z 345s", {meld(kOpePeng, "1z")}, kOpeHu, "三色三同顺8 圈风刻2 门风刻2"},
        {"123m 456p 77z 789s", {meld(kOpePengGang, "3z")}, kOpeZiMo, "花龙8 五门齐6 幺九刻1 明杠1 自摸1"},
        {"234m 678p 33z 444s", {meld(kOpeLeftChi, "1s")}, kOpeHu, "无番和8"},
    };
    for (const Case& each : cases) {
        HandState state;
        state.seats.front().melds = each.melds;
        const Tiles tiles = parseTiles(each.concealed);
        // `tiles.back()` needs the order of the text, which the counts no longer hold. `value()`
        // throws if the rules give no score, so a hand taken for no win fails too.
        const Score score = Guobiao().score(state, {{}, each.kind, tiles.back()}, TileCounts(tiles)).value();

        std::string named;
        // The names are joined in the order of the score, so the expected text fixes the order of
        // the patterns as well as their worth.
        for (const Fan& fan : score.fans) {
            named +=
                (named.empty() ? "" : " ") + patternNames(GameType::GBMJ).at(fan.iFanId) + std::to_string(fan.iFanNum);
        }
        EXPECT_EQ(named, each.patterns) << each.concealed;
    }
}

/// Takes the forks that Guobiao does not: a question before play, a wild tile, a closing round of kept draws, several
/// winners, and play after a win.
class OtherRules final : public RuleSet {
public:
    explicit OtherRules(AfterWin afterWin)
        : RuleSet({.lastSuit = Suit::Bamboo, .hasChows = false, .severalWinners = true, .afterWin = afterWin}) {}

    int missing(ServerSeat seat, const TileCounts& concealed, int melds) const override {
        // Wild tiles are taken out, the rest is counted, and each wild tile then fills one gap.
        // One gap and two wild tiles would give -1, so the result stops at 0.
        return std::max(0,
                        RuleSet::missing(seat, concealed.without(kWild, concealed[kWild]), melds) - concealed[kWild]);
    }
    // An empty score is still a score, unlike an empty optional, so a hand can win without any
    // pattern.
    std::optional<Score> score(const HandState&, const Win&, const TileCounts&) const override { return Score{}; }
    bool mayMeld(ServerSeat, Tile tile) const override { return tile != kWild; }

    void beforePlay(Hand& hand) override {
        const auto accept = [this, &hand](const Move& move) {
            if (!std::holds_alternative<DingQueSelectReq>(move)) return false;
            // Only the last answer finds no question open, and it starts the banker's turn;
            // starting earlier would let play run while others still choose.
            if (!hand.questions().anyOpen()) beginTurn(hand, hand.state().banker);
            return true;
        };
        for (const ServerSeat seat : kServerSeats) {
            hand.questions().ask(seat, {.accept = accept, .advise = [] { return DingQueSelectReq{}; }});
        }
    }
    void beginTurn(Hand& hand, ServerSeat seat) override {
        // Looks at the wall before the draw, so the last two draws are the kept ones.
        hand.draw(seat, hand.state().wall.drawsLeft() <= 2 ? DrawKind::Kept : DrawKind::Ordinary);
    }
    void payWins(Hand&, const std::vector<Win>&) override {}

private:
    static constexpr Tile kWild{Suit::Bamboo, 9};
};

class OtherFlow : public StandinTest, public testing::WithParamInterface<AfterWin> {
protected:
    OtherFlow() : StandinTest({.makeRules = [](GameType) { return std::make_unique<OtherRules>(GetParam()); }}) {}
};

TEST_P(OtherFlow, TwoWinOnOneTileAndPlayGoesOn) {
    // Both hands win on 5m. The player's 9s is the wild tile and pairs with 1p, and 34m takes the
    // 5m; the right has 46m around it.
    deal({.mine = "34m 123s 456s 888s 1p 9s",
          .right = "46m 234p 567p 111s 88p",
          .nextDiscard = "5m",
          .claims = {{SEAT_2, kOpeHu}}});
    // Nobody may draw yet, since the player's own question is still open.
    server.advance(5s);
    EXPECT_FALSE(me.has<OtherGrabCardBd>());
    me.send(DingQueSelectReq{});
    // Exactly the win: 34m could also take 5m as a chow, but these rules have none.
    EXPECT_EQ(next<OutCardBd>().iOpValue, kOpeHu);
    operate(kOpeHu, "5m");

    EXPECT_EQ(next<OtherGrabCardBd>().iUserId, user(SEAT_3));
    EXPECT_EQ(me.all<OperateBd>().size(), 2);
    // A winner who stays leaves the discard in the river, while one who leaves takes it away.
    EXPECT_EQ(at(SEAT_4).river.size(), GetParam() == AfterWin::WinnerStays ? 1 : 0);
    next<StopRoundBd>();
    // A winner who has left draws no more in this hand; one who stays gets further turns.
    EXPECT_EQ(me.has<OwnGrabCardBd>(), GetParam() == AfterWin::WinnerStays);
}

TEST_P(OtherFlow, SeededHandsEndWithEveryTile) {
    join();
    for (int hand = 0; hand < 30; ++hand) {
        me.send(ReadyReq{});
        next<DealCardBd>();
        // Hands the player's moves over to the server, so that the hand runs to its end without
        // the test.
        me.send(RequestAi{true});
        runUntil([this] { return state().isOver; });
        ASSERT_EQ(everyTile(), tileSet(Suit::Bamboo));
    }
}

INSTANTIATE_TEST_SUITE_P(AfterAWin, OtherFlow, testing::Values(AfterWin::WinnerLeaves, AfterWin::WinnerStays));

} // namespace
} // namespace mj::standin
