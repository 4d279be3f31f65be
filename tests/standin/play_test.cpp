/*
 * Plays scripted hands of mahjong against the server and checks who may claim a tile, what wins,
 * what is paid and what the player is told. A test lays out tiles, draws, discards and the claims
 * of the bots, moves on to the packet or question it waits for, answers as seat 1, and compares
 * packets with the table's own state. The last test leaves the script and plays a thousand seeded
 * hands, in which tiles and coins must add up.
 */
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Play = StandinTest;

// Thirteen tiles without a pair and without two of a suit closer than three apart, so no discard
// can be claimed for a chow, pung or kong.
constexpr const char* kScattered = "147m 258p 369s 1234z";
constexpr Fan kRobbingTheKong{47, 8};
constexpr Fan kOutWithReplacement{46, 8};

TEST_F(Play, FlowersAreReplacedInTheDealAndInADraw) {
    // The dealt 1f is replaced by 2f, itself a flower, and that by 9m. The later draw of 3f is
    // replaced by 8m. Four tiles have thus left the wall after the 52 dealt, which leaves 88.
    deal({.mine = "147m 258p 369s 123z 1f", .myDraws = "2f 9m 3f 8m"});
    EXPECT_EQ(me.last<DealCardBd>().iHandCards, parseTiles("147m 258p 369s 123z 1f"));
    EXPECT_EQ(me.last<DealCardBd>().iBuhuaCards, parseTiles("9m"));
    EXPECT_EQ(me.last<GameStartBd>().iHuaInfos[seat(SEAT_1).index()].iHuaCards, parseTiles("12f"));

    const auto draw = next<OwnGrabCardBd>();
    EXPECT_EQ(draw.iHuaCards, parseTiles("3f"));
    EXPECT_EQ(draw.iCard, parseTile("8m"));
    EXPECT_EQ(state().wall.size(), 144 - 52 - 4);
}

TEST_F(Play, AChowIsOfferedInEachFormAndOnlyFromTheLeft) {
    deal({.mine = "3467m 258p 369s 123z", .nextDiscard = "5m 5m", .banker = SEAT_3});
    // The first 5m comes from seat 3, across the table, and offers nothing. The second comes from
    // seat 4, on the left, where 34, 46 and 67 each make a run with it.
    EXPECT_EQ(next<OutCardBd>().iOpValue, kOpeCancel);
    EXPECT_EQ(next<OutCardBd>().iOpValue, kOpeAnyChi);
    operate(kOpeMiddleChi, "5m");

    EXPECT_EQ(me.last<OperateBd>().iTargetSeatId, seat(SEAT_4));
    EXPECT_EQ(at(SEAT_1).melds.at(0).tiles(), parseTiles("456m"));
    EXPECT_EQ(at(SEAT_1).tiles, parseTiles("37m 258p 369s 123z"));
    EXPECT_TRUE(at(SEAT_4).river.empty());
}

TEST_F(Play, APungOutranksMyChowWithoutWaitingForMe) {
    deal({.mine = "34m 258p 369s 12345z", .right = "55m", .nextDiscard = "5m", .claims = {{SEAT_2, kOpePeng}}});
    awaitMyMove();
    server.advance(1s);
    EXPECT_EQ(me.last<OperateBd>().iUserId, user(SEAT_2));
    operate(kOpeRightChi, "5m");
    EXPECT_EQ(table().refusedMoves(), 1);
}

TEST_F(Play, AWinOutranksMyQuickerPung) {
    deal({.mine = "55m 258p 369s 12345z",
          .opposite = "46m 123p 456p 111s 77z",
          .nextDiscard = "5m",
          .claims = {{SEAT_3, kOpeHu}}});
    awaitMyMove();
    operate(kOpePeng, "5m");
    const auto end = next<StopRoundBd>().iResult;
    EXPECT_TRUE(at(SEAT_1).melds.empty());
    EXPECT_EQ(end.iPlayerResult.at(user(SEAT_3)).iHuType, HuType::OnDiscard);
    EXPECT_EQ(end.iPlayerResult.at(user(SEAT_4)).iHuType, HuType::DealtIn);
}

TEST_F(Play, OfTwoWinnersTheNearerIsWaitedFor) {
    deal({.mine = "34m 123s 456s 789s 11z",
          .opposite = "46m 123p 456p 111s 77z",
          .nextDiscard = "5m",
          .claims = {{SEAT_3, kOpeHu}}});
    awaitMyMove();
    // Five seconds pass without the win going to seat 3: the discard is seat 4's, and seat 1 comes
    // next after it.
    server.advance(5s);
    me.forget();
    operate(kOpeHu, "5m");
    EXPECT_THAT(me.commands(), ElementsAre(Command::OperateBd, Command::GB_StopRoundBd, Command::StopGameBd));

    // Pure straight 16, concealed hand 2, one voided suit 1.
    const auto results = me.last<StopRoundBd>().iResult.iPlayerResult;
    // In order, the winning tile too: the result sets it apart itself.
    EXPECT_EQ(results.at(me.id).iHandCards, parseTiles("345m 123456789s 11z"));
    // The hand is worth 19 fan, at 100 coins each. Both losers pay a basic 8, so 800, and the
    // discarder pays the 19 as well: (8 + 19) × 100 = 2700. Seat 2 pays 800 too, so the winner
    // gets 4300.
    EXPECT_EQ(results.at(user(SEAT_3)).iTurnMoney, -800);
    EXPECT_EQ(results.at(user(SEAT_4)).iTurnMoney, -2700);
    EXPECT_EQ(results.at(me.id).iTurnMoney, 4300);
    EXPECT_EQ(results.at(me.id).iMoney, 20'000 - 100 + 4300);
}

TEST_F(Play, EachOfTheThreeKongsBringsAReplacement) {
    deal({.mine = "111m 22p 333s 456s 11z", .myDraws = "3s 9p 2p 1z", .nextDiscard = "1m 2p"});
    awaitMyMove();
    operate(kOpePengGang, "1m");
    EXPECT_EQ(next<OwnGrabCardBd>().iAnCards, parseTiles("3s"));
    operate(kOpeAnGang, "3s");
    next<OwnGrabCardBd>();
    discard("9p");
    awaitMyMove();
    operate(kOpePeng, "2p");
    discard("1z");
    runUntil([this] {
        // Passes whatever is offered while four tiles are in hand; a fifth means my own draw, the
        // 2p that turns the pung into a kong.
        if (table().hand()->questions().isOpen(seat(SEAT_1)) && at(SEAT_1).tiles.size() == 4) me.send(RequestOperate{});
        return at(SEAT_1).tiles.size() == 5;
    });
    EXPECT_EQ(me.last<OwnGrabCardBd>().iBuCards, parseTiles("2p"));
    operate(kOpeBuGang, "2p");
    // The replacement 1z pairs the one in hand, beside 456s and three kongs, which completes the
    // win.
    EXPECT_TRUE(next<OwnGrabCardBd>().iOpValue & kOpeZiMo);
    operate(kOpeZiMo, "1z");

    EXPECT_THAT(me.last<StopRoundBd>().iResult.iPlayerResult.at(me.id).iFansTb, Contains(kOutWithReplacement));
    EXPECT_EQ(everyTile(), tileSet(Suit::Flowers));
}

TEST_F(Play, ARobbedKongIsAPungAgain) {
    deal({.mine = "46m 123p 456p 111s 77z",
          .opposite = "555m",
          .nextDiscard = "5m",
          .claims = {{SEAT_3, kOpePeng}, {SEAT_3, kOpeBuGang}}});
    awaitMyMove();
    // Passes the win on the first 5m, so that seat 3 can make its pung and later add its last 5m
    // to it.
    me.send(RequestOperate{});
    runUntil([this] { return !at(SEAT_3).melds.empty(); });
    // The bot keeps its last 5 for the kong.
    table().hand()->script().discards = {at(SEAT_3).tiles.back()};
    runUntil([this] {
        if (table().hand()->questions().isOpen(seat(SEAT_1)) && !me.has<QiangGangHuBd>()) {
            me.send(RequestOperate{});
            if (at(SEAT_1).tiles.size() == 14) me.send(RequestOutCard{*me.last<OwnGrabCardBd>().iCard});
        }
        return me.has<QiangGangHuBd>();
    });
    operate(kOpePengGangHu, "5m");

    EXPECT_EQ(me.last<OperateBd>().iOpValue, kOpePengGangHu);
    // The added tile went to my win, so the meld is back to three.
    EXPECT_EQ(at(SEAT_3).melds.at(0).kind, kOpePeng);
    EXPECT_THAT(state().wins.at(0).score.fans, Contains(kRobbingTheKong));
    EXPECT_EQ(everyTile(), tileSet(Suit::Flowers));
}

TEST_F(Play, AfterTingTheServerDiscardsUntilICanWin) {
    deal({.mine = "34m 123s 456s 789s 1z 7z", .myDraws = "1z 7z 2m", .nextDiscard = "666z 555z"});
    next<OutCardBd>();
    const auto draw = next<OwnGrabCardBd>();
    EXPECT_EQ(draw.iOpValue, kOpeTing);
    ASSERT_EQ(draw.iTingInfos.size(), 1);
    const auto hints = draw.iTingInfos.at(parseTile("7z"));
    // Without 7z, the 34m waits for 2m and 5m, beside a pair of 1z and three runs.
    ASSERT_EQ(hints.size(), 2);
    EXPECT_EQ(hints[1].iHuCard, parseTile("5m"));
    EXPECT_EQ(hints[1].iRemain, 4);
    EXPECT_EQ(hints[1].iFanId, 28);

    discard("7z", true);
    EXPECT_TRUE(me.last<OutCardBd>().iIsTing);
    next<OwnGrabCardBd>();
    discard("3m");
    EXPECT_EQ(table().refusedMoves(), 1);
    const Millis drawn = server.timeline().now();
    const auto forced = next<OutCardBd>();
    EXPECT_EQ(forced.iCard, parseTile("7z"));
    // The server throws the drawn tile because the hand is fixed after ting; this is not
    // trusteeship, so the flag stays off.
    EXPECT_FALSE(forced.iIsAi);
    EXPECT_LT(server.timeline().now() - drawn, 2s);

    // Silence does not cost the win.
    EXPECT_EQ(next<StopRoundBd>().iResult.iPlayerResult.at(me.id).iHuType, HuType::SelfDrawn);
}

TEST_F(Play, APassedWinStillLetsMeDeclare) {
    deal({.mine = "34m 123s 456s 789s 11z", .myDraws = "5m"});
    EXPECT_EQ(next<OwnGrabCardBd>().iOpValue, kOpeZiMo | kOpeTing);
    me.send(RequestOperate{});
    EXPECT_TRUE(me.has<OperateCancelBd>());
    operate(kOpeZiMo, "5m");
    // Throwing 3m leaves 45m, which still waits for a tile. The one refusal counted is the win
    // asked for after it was passed.
    discard("3m", true);
    EXPECT_EQ(table().refusedMoves(), 1);
    EXPECT_TRUE(at(SEAT_1).isTing);
}

TEST_F(Play, ATimeOutStartsTrusteeshipUntilITakeOver) {
    deal({.mine = kScattered, .myDraws = "5z 6z"});
    next<OwnGrabCardBd>();
    server.advance(kOutTime);
    // At exactly the allowed time nothing has been thrown yet, so a move sent at that moment, as
    // further down, still counts.
    EXPECT_FALSE(me.has<OutCardBd>());
    EXPECT_TRUE(next<OutCardBd>().iIsAi);
    EXPECT_TRUE(me.last<UserAiBd>().iAiType);

    next<OwnGrabCardBd>();
    me.send(RequestAi{false});
    EXPECT_FALSE(me.last<UserAiBd>().iAiType);
    server.advance(kOutTime);
    discard("6z");
    EXPECT_FALSE(me.last<OutCardBd>().iIsAi);
    EXPECT_EQ(table().refusedMoves(), 0);
}

TEST_F(Play, IllegalMovesChangeNothing) {
    deal({.mine = kScattered, .myDraws = "5z"});
    discard("1m");
    next<OwnGrabCardBd>();
    me.forget();
    discard("2m");
    discard("1m", true);
    me.send(RequestOutCard{kMissingTile});
    me.send(RequestOperate{});
    me.send(SwapCardReq{parseTiles("147m")});
    for (const OpValue operation : {kOpeZiMo, kOpeAnGang, kOpeBuGang, kOpePeng, kOpeTing}) operate(operation, "5z");

    // Six single moves and five operations, the first of them sent before my draw.
    EXPECT_EQ(table().refusedMoves(), 11);
    EXPECT_TRUE(me.packets().empty());
    EXPECT_EQ(at(SEAT_1).tiles, parseTiles("147m 258p 369s 12345z"));
}

TEST_F(Play, TheLastDiscardCannotBeMeldedAndTheHandIsDrawn) {
    deal({.mine = "55m 258p 369s 12345z", .nextDiscard = "5m", .drawsLeft = 1});
    EXPECT_EQ(next<OutCardBd>().iOpValue, kOpeCancel);
    const auto end = next<StopRoundBd>();
    EXPECT_TRUE(end.isDrawn());
    EXPECT_EQ(end.iResult.iPlayerResult.at(me.id).iMoney, 19'900);
    EXPECT_EQ(account().draws, 1);
}

TEST_F(Play, ALoserPaysWhatIsThereAndANewLevelBringsItsPrize) {
    join();
    account().exp = 29;
    deal({.right = "19m 19p 19s 1234567z", .botDraws = "1m", .claims = {{SEAT_2, kOpeZiMo}}, .banker = SEAT_2});
    // Set after the deal, so that the loss is sure to exceed it: thirteen orphans cost far more.
    // The payment stops at 500, and the 200 left at the end is the prize alone.
    account().money = 500;
    const auto mine = next<StopRoundBd>().iResult.iPlayerResult.at(me.id);
    EXPECT_EQ(mine.iTurnMoney, -500);
    EXPECT_EQ(mine.iLevel, 2);
    EXPECT_EQ(mine.iMoney, 200);
}

TEST_F(Play, ThousandSeededHandsAccountForEveryTileAndCoin) {
    std::map<int, int> operations;
    int drawnHands = 0;
    join();
    for (int seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Coins before = playSeeded(seed);

        ASSERT_EQ(everyTile(), tileSet(Suit::Flowers));
        ASSERT_EQ(coinsAtTable(), before - PLAYER_COUNT * table().level().fee);
        const auto end = me.last<StopRoundBd>();
        Coins balance = 0;
        for (const LocalSeat local : kLocalSeats) {
            // A meld counts as three tiles even when it is a kong, since a replacement was drawn
            // for the fourth.
            ASSERT_EQ(std::ssize(at(local).tiles) + 3 * at(local).meldCount(), kDealtTiles);
            balance += end.iResult.iPlayerResult.at(user(local)).iTurnMoney;
        }
        ASSERT_EQ(balance, 0);

        // The wall as the client counts it.
        std::size_t taken = PLAYER_COUNT * kDealtTiles;
        for (const HuaInfo& info : me.last<GameStartBd>().iHuaInfos) taken += info.iHuaCards.size();
        for (const auto& draw : me.all<OwnGrabCardBd>()) taken += 1 + draw.iHuaCards.size();
        for (const auto& draw : me.all<OtherGrabCardBd>()) taken += 1 + draw.iHuaCards.size();
        ASSERT_EQ(144 - taken, state().wall.size());

        drawnHands += end.isDrawn();
        // The ting bit is cleared, so an operation that carries it is counted with its own kind.
        for (const auto& operation : me.all<OperateBd>()) ++operations[operation.iOpValue & ~kOpeTing];
    }
    EXPECT_LT(drawnHands, 100);
    // The rarer kinds must turn up too, or the sums above would show nothing about them.
    for (const OpValue kind :
         {kOpeLeftChi, kOpeMiddleChi, kOpeRightChi, kOpePeng, kOpePengGang, kOpeAnGang, kOpeBuGang, kOpeHu, kOpeZiMo}) {
        EXPECT_GT(operations[kind], 10) << kind;
    }
}

} // namespace
} // namespace mj::standin
