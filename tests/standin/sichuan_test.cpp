#include "protocol/packets/pushes.h"
#include "standin/rules/sichuan.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

class SichuanPlay : public StandinTest, public testing::WithParamInterface<GameType> {
protected:
    SichuanPlay() { me.rules = GetParam(); }

    Sichuan& rules() { return dynamic_cast<Sichuan&>(table().rules()); }

    /// Deals, swaps the tiles that the server suggests and gives up the suggested suit.
    void dealAndSettle(ChosenWall wall) {
        if (!server.rooms().tableOf(me.id)) me.send(JoinGameReq{GetParam()});
        deal(std::move(wall));
        me.send(SwapCardReq{me.last<SwapCardStartBd>().iHuanCards});
        me.send(DingQueSelectReq{next<DingQueStartBd>().iDingQueSuggest});
        next<DingQueResultBd>();
    }
};

TEST_P(SichuanPlay, ThreeTilesGoToTheOppositeSeatAndEveryoneGivesUpASuit) {
    me.send(JoinGameReq{GetParam()});
    deal({.mine = "111m 2345678p 123s", .opposite = "789m 1234p 123456s"});
    const auto start = me.last<SwapCardStartBd>();
    EXPECT_EQ(start.iHuanNum, 3);
    EXPECT_EQ(start.iHuanCards, parseTiles("111m"));

    // Three tiles of two suits, or tiles I do not hold, are refused.
    me.send(SwapCardReq{parseTiles("11m 2p")});
    me.send(SwapCardReq{parseTiles("999m")});
    me.send(SwapCardReq{parseTiles("123s")});
    const auto swapped = next<SwapCardRsp>();
    EXPECT_EQ(table().refusedMoves(), 2);
    EXPECT_EQ(swapped.iExchangeCards, parseTiles("789m"));
    EXPECT_EQ(swapped.iHandCards, parseTiles("111789m 2345678p"));

    const auto lack = next<DingQueStartBd>();
    EXPECT_EQ(lack.iDingQueSuggest, DingQueType::TIAO);
    EXPECT_FALSE(me.has<OwnGrabCardBd>());
    me.send(DingQueSelectReq{DingQueType::WAN});
    const auto chosen = next<DingQueResultBd>().iQueInfos;
    ASSERT_EQ(chosen.size(), 4);
    EXPECT_EQ(rules().lackOf(seat(SEAT_1)), DingQueType::WAN);

    // Characters must go first, and cannot be melded.
    next<OwnGrabCardBd>();
    discard("2p");
    EXPECT_EQ(table().refusedMoves(), 3);
}

TEST_P(SichuanPlay, PatternsAndTheirFan) {
    struct Case {
        const char* concealed; ///< the winning tile last
        OpValue kind;
        const char* described;
        int total;
    };
    const Case cases[] = {
        {"123m 456m 789p 234p 55p", kOpeHu, "平胡", 1},   {"111m 222m 333p 444p 55p", kOpeHu, "对对胡", 2},
        {"123m 456m 789m 234m 55m", kOpeHu, "清一色", 3}, {"1133m 5577p 2288p 99p", kOpeZiMo, "七对 自摸+1", 4},
        {"1111m 5577p 2288p 99p", kOpeHu, "龙七对", 4},   {"1111m 3355m 7799m 22m", kOpeZiMo, "清龙七对 自摸+1", 6},
        {"222m 555m 888p 222p 55p", kOpeHu, "将对", 5},   {"2222m 34m 567p 345p 88p", kOpeHu, "平胡 根+1", 2},
    };
    me.send(JoinGameReq{GetParam()});
    runUntil([this] { return server.rooms().tableOf(me.id) != nullptr; });
    HandState state;
    state.seats.front().river = parseTiles("9s"); // not the first turn
    for (const Case& each : cases) {
        const Tiles tiles = parseTiles(each.concealed);
        const Score score = rules().score(state, {{}, each.kind, tiles.back()}, TileCounts(tiles)).value();
        const auto [chief, extras] = Sichuan::describe(score);
        std::string described = chief;
        for (const std::string& extra : extras) described += " " + extra;
        EXPECT_EQ(described, each.described) << each.concealed;
        EXPECT_EQ(score.total, each.total) << each.concealed;
    }
    // Waiting on the pair alone with four pungs laid out adds a fan to the hand's pattern.
    HandState melded = state;
    for (const char* pung : {"1m", "5m", "2p", "7p"})
        melded.seats.front().melds.push_back({.kind = kOpePeng, .tile = parseTile(pung), .from = ServerSeat{1}});
    const Tiles pair = parseTiles("99p");
    const Score single = rules().score(melded, {{}, kOpeHu, pair.back()}, TileCounts(pair)).value();
    EXPECT_EQ(Sichuan::describe(single).first, "对对胡");
    EXPECT_THAT(Sichuan::describe(single).second, testing::ElementsAre("金钩吊+1"));
    EXPECT_EQ(single.total, 3);
    // A hand of three suits does not win.
    const Tiles three = parseTiles("123m 456p 789s 234p 55p");
    EXPECT_FALSE(rules().score(state, {{}, kOpeHu, three.back()}, TileCounts(three)));
}

TEST_P(SichuanPlay, TwoWinOnOneDiscardAndPlayGoesOn) {
    // Everyone swaps 123s for 123s, and gives up a suit that they do not hold.
    dealAndSettle({.mine = "123s 45p 789p 111p 99p",
                   .right = "123s 78p 222p 345p 55p",
                   .opposite = "123s 111m 222m 333m 4m",
                   .left = "123s 1234m 5678m 9m",
                   .botDraws = "6p",
                   .nextDiscard = "6p",
                   .claims = {{SEAT_2, kOpeHu}},
                   .banker = SEAT_3});
    EXPECT_EQ(rules().lackOf(seat(SEAT_1)), DingQueType::WAN);
    EXPECT_EQ(rules().lackOf(seat(SEAT_3)), DingQueType::TONG);
    const Coins before = account().money;
    EXPECT_EQ(next<OutCardBd>().iOpValue, kOpeHu);
    operate(kOpeHu, "6p");
    const auto wins = next<StopRoundScGameBd>().iHuInfos;
    ASSERT_EQ(wins.size(), 2);
    const Coins stake = state().stake;
    for (const ScHuInfo& win : wins) {
        EXPECT_EQ(win.iFanStr, "平胡");
        EXPECT_EQ(win.iTurnMoney, stake);
        ASSERT_EQ(win.iLoseInfos.size(), 1);
        EXPECT_EQ(win.iLoseInfos.front().iUserId, user(SEAT_3));
        EXPECT_EQ(win.iLoseInfos.front().iTurnMoney, -stake);
    }
    EXPECT_EQ(account().money, before + stake);

    const bool flows = GetParam() == GameType::SCXLMJ;
    EXPECT_EQ(table().hand()->referee().isInPlay(seat(SEAT_2)), flows);
    EXPECT_EQ(at(SEAT_3).river, flows ? parseTiles("6p") : Tiles{});
    runUntil([this] { return me.has<OtherGrabCardBd>() || me.has<OwnGrabCardBd>(); });
}

TEST_P(SichuanPlay, AWallThatRunsOutChecksFlowerPigsAndBigCalls) {
    // I am ready on 3p or 6p. Right and opposite keep dots, the suit they give up; left is not ready.
    dealAndSettle({.mine = "123s 45p 789p 111p 99p",
                   .right = "123s 11m 258m 369m 2p 6p",
                   .opposite = "123s 11m 258m 369m 3p 6p",
                   .left = "123s 24568m 2468m 9m",
                   .myDraws = "9s",
                   .drawsLeft = 1});
    next<OwnGrabCardBd>();
    discard("9s");
    const auto end = next<StopRoundScEndBd>().iResult.iPlayerResult;
    const auto& mine = end.at(me.id);
    ASSERT_EQ(mine.iHuaZhuInfos.size(), 2);
    for (const HuaZhuInfo& check : mine.iHuaZhuInfos) {
        EXPECT_TRUE(check.iHuaZhuUserId == user(SEAT_2) || check.iHuaZhuUserId == user(SEAT_3));
        EXPECT_EQ(check.iHuaZhuMoney, state().stake << (Sichuan::kMaxFan - 1));
    }
    ASSERT_EQ(mine.iDajiaoInfos.size(), 1);
    EXPECT_EQ(mine.iDajiaoInfos.front().iDajiaoUserId, user(SEAT_4));
    EXPECT_EQ(mine.iDajiaoInfos.front().iDajiaoFanshu, 1);
    EXPECT_EQ(mine.iTurnMoney, 2 * mine.iHuaZhuInfos.front().iHuaZhuMoney + mine.iDajiaoInfos.front().iDajiaoMoney);
    EXPECT_TRUE(end.at(user(SEAT_2)).iDajiaoInfos.empty());
}

TEST_P(SichuanPlay, SeededHandsAccountForEveryTileAndCoin) {
    me.send(JoinGameReq{GetParam()});
    std::map<std::string, int> seen;
    for (int seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        const Coins before = playSeeded(seed);

        ASSERT_EQ(everyTile(), tileSet(Suit::Bamboo));
        ASSERT_EQ(coinsAtTable(), before - PLAYER_COUNT * table().level().fee);
        const auto end = me.last<StopRoundScEndBd>().iResult.iPlayerResult;
        ASSERT_EQ(end.size(), PLAYER_COUNT);
        Coins theoretical = 0;
        Coins real = 0;
        for (const auto& [user, player] : end) {
            theoretical += player.iTurnMoney;
            real += player.iRealTurnMoney;
            Coins parts = player.iGfxyMoney + player.iHjzyMoney;
            for (const ScWinInfo& win : player.iWinInfos) parts += win.iTurnMoney;
            for (const HuaZhuInfo& check : player.iHuaZhuInfos) parts += check.iHuaZhuMoney;
            for (const DajiaoInfo& check : player.iDajiaoInfos) parts += check.iDajiaoMoney;
            // What others won from him, checked him for, or passed on.
            for (const auto& [other, record] : end) {
                for (const ScWinInfo& win : record.iWinInfos)
                    for (const ScLoser& loser : win.iBeiHuInfos)
                        if (loser.iUserId == user) parts += loser.iLoseMoney;
                for (const HuaZhuInfo& check : record.iHuaZhuInfos)
                    if (check.iHuaZhuUserId == user) parts -= check.iHuaZhuMoney;
                for (const DajiaoInfo& check : record.iDajiaoInfos)
                    if (check.iDajiaoUserId == user) parts -= check.iDajiaoMoney;
            }
            ASSERT_EQ(parts, player.iTurnMoney) << user.value;
            ASSERT_EQ(player.iMoney, table().seats()[*table().seats().seatOf(user)].coins());
        }
        ASSERT_EQ(theoretical, 0);
        ASSERT_EQ(real, 0);
        ASSERT_EQ(table().refusedMoves(), 0);

        for (const auto& win : me.all<StopRoundScGameBd>()) {
            if (win.iHuInfos.size() > 1) ++seen["several winners"];
        }
        for (const auto& kong : me.all<GfxyBd>()) ++seen[kong.iGangType == GangType::Rain ? "rain" : "wind"];
        for (const auto& [user, player] : end) {
            if (!player.iHuaZhuInfos.empty()) ++seen["flower pig"];
            if (!player.iDajiaoInfos.empty()) ++seen["big call"];
            if (player.iWinInfos.size() > 1) ++seen["won twice"];
        }
    }
    for (const char* feature : {"rain", "wind", "big call", "several winners"}) EXPECT_GT(seen[feature], 0) << feature;
    if (GetParam() == GameType::SCXLMJ) {
        EXPECT_GT(seen["won twice"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, SichuanPlay, testing::Values(GameType::SCXZMJ, GameType::SCXLMJ));

// A blood-battle winner who goes while a second person plays on. At a coin table he may go at any moment between his
// win and the hand's result, and ends the hand with just what he would have had had he stayed, sitting nowhere but
// where he went; in a friend room his seat in the series stays his.
enum class WinnerGoes { Nowhere, ToAnotherTable, ToTheLobby };

struct HandOutcome {
    /// What the state file keeps of each person.
    Json winnerSaved;
    Json otherSaved;
    /// The winner's line in the result that the other person was shown.
    PlayerResult winnerShown;
};

class BloodBattleTable : public StandinTest {
public:
    using StandinTest::runUntil;
    using StandinTest::server;

    void TestBody() override {}

    /// Sits both people at a table, a friend room's if asked, and plays until one of them has won by his own draw
    /// while the other, whom the server plays for, is still in the hand.
    void playToTheWin(bool friendRoom = false) {
        server.rooms().setSeed(11);
        me.rules = guest.rules = GameType::SCXZMJ;
        if (friendRoom) {
            me.send(FriendCreateRoomReq{.iLevel = kFriendLevel, .iRoundNum = 4, .iBasePoint = 1});
            guest.send(QuickLoginRoomByLevelReq{
                .iLevel = kFriendLevel, .iRoomId = me.last<LoginRoomRsp>().iConfig.iFriendRoomInfo.value().iRoomId});
        } else {
            me.send(JoinGameReq{GameType::SCXZMJ});
            guest.send(QuickLoginRoomByIdReq{table().id()});
        }
        playedAt = &table();
        // The wall is dealt as the first person at the table sees it: he is the one who wins.
        const bool meFirst = playedAt->seatOf(me.id).index() < playedAt->seatOf(guest.id).index();
        winner = meFirst ? &me : &guest;
        other = meFirst ? &guest : &me;
        server.rooms().chooseWall({.mine = "123s 45p 789p 111p 99p",
                                   .right = "123s 78p 222p 345p 55p",
                                   .opposite = "123s 111m 222m 333m 4m",
                                   .left = "123s 1234m 5678m 9m",
                                   .myDraws = "6p",
                                   // The wall's end comes soon, and with it the checks of those still in the hand.
                                   .drawsLeft = 16});
        for (Peer* each : {&me, &guest}) each->send(ReadyReq{});
        runUntil([&] { return playedAt->isPlaying(); });
        other->send(RequestAi{true});
        winner->send(SwapCardReq{winner->last<SwapCardStartBd>().iHuanCards});
        runUntil([&] { return winner->has<DingQueStartBd>(); });
        winner->send(DingQueSelectReq{winner->last<DingQueStartBd>().iDingQueSuggest});
        runUntil([&] { return winner->has<OwnGrabCardBd>(); });
        winner->send(RequestOperate{kOpeZiMo, parseTile("6p")});
        runUntil([&] { return winner->has<StopRoundScGameBd>(); });
        ASSERT_FALSE(playedAt->hand()->state().isOver);

        // One who still plays the hand may not go.
        other->forget();
        other->send(ChangeDeskReq{});
        EXPECT_EQ(other->last<ChangeDeskErr>().iMsg, friendRoom ? "好友房不能换桌" : "请在游戏结束后进行");
    }

    /// Lets `events` of the stand-in's clock pass after the win, then has the winner go. Nothing when the hand has
    /// ended by then.
    std::optional<HandOutcome> play(WinnerGoes way, int events = 0) {
        playToTheWin();
        for (int event = 0; event < events && !playedAt->hand()->state().isOver; ++event)
            server.advance(server.timeline().untilNext().value());
        if (playedAt->hand()->state().isOver) return std::nullopt;

        winner->forget();
        if (way == WinnerGoes::ToAnotherTable) {
            winner->send(ChangeDeskReq{});
            EXPECT_TRUE(winner->has<LoginRoomRsp>());
        } else if (way == WinnerGoes::ToTheLobby) {
            winner->send(LogoutRoomReq{});
            EXPECT_THAT(winner->commands(), testing::Contains(Command::LogoutRoomRsp));
            EXPECT_EQ(server.rooms().tableOf(winner->id), nullptr);
            // Asking for a table now seats him at a new one, not back in the hand.
            winner->send(JoinGameReq{GameType::SCXZMJ});
            EXPECT_FALSE(winner->has<ReconnSuccess>());
        }
        const Table* elsewhere = server.rooms().tableOf(winner->id);
        if (way != WinnerGoes::Nowhere) {
            EXPECT_NE(elsewhere, nullptr);
            EXPECT_NE(elsewhere, playedAt.get());
            EXPECT_FALSE(elsewhere->isPlaying());
            // Nor can he take a seat at the hand again.
            winner->forget();
            winner->send(QuickLoginRoomByIdReq{playedAt->id()});
            EXPECT_TRUE(winner->has<LoginRoomErr>());
        }

        winner->forget();
        other->forget();
        runUntil([&] { return other->has<StopRoundScEndBd>(); });
        EXPECT_EQ(playedAt->refusedMoves(), 0);
        if (way != WinnerGoes::Nowhere) {
            // The hand's end leaves him where he went, and tells him what he has.
            EXPECT_EQ(server.rooms().tableOf(winner->id), elsewhere);
            EXPECT_EQ(winner->last<FreshMoneyRsp>().iMoney, server.accounts().find(winner->id)->money);
            EXPECT_FALSE(winner->has<StopRoundScEndBd>());
            EXPECT_EQ(other->last<UserExitBd>().iUserId, winner->id);
        }
        return HandOutcome{.winnerSaved = savedAccount(winner->id),
                           .otherSaved = savedAccount(other->id),
                           .winnerShown = other->last<StopRoundScEndBd>().iResult.iPlayerResult.at(winner->id)};
    }

    Json savedAccount(UserId user) {
        const Json saved = server.accounts().save();
        for (const Json& fields : saved.items())
            if (fields["id"].asInt() == user.value) return fields;
        return {};
    }

    static constexpr int kFriendLevel = 780;
    Peer guest = signIn("guest");
    Handle<Table> playedAt;
    Peer* winner = nullptr;
    Peer* other = nullptr;
};

/// The saved fields of an account that differ from those of the same account in another run.
std::vector<std::string> differences(const Json& saved, const Json& expected) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at < expected.size(); ++at) {
        const std::string& name = expected.keys()[at];
        if (!(saved[name] == expected.items()[at]))
            found.push_back(name + " " + saved[name].encode() + " instead of " + expected.items()[at].encode());
    }
    return found;
}

TEST(BloodBattleWinner, GoesAtAnyMomentOfTheHandWithWhatHeWouldHaveHadHadHeStayed) {
    const HandOutcome stayed = BloodBattleTable().play(WinnerGoes::Nowhere).value();
    ASSERT_EQ(stayed.winnerShown.iWinInfos.size(), 1);
    ASSERT_GT(stayed.winnerShown.iTurnMoney, 0);
    EXPECT_EQ(stayed.winnerShown.iMoney, stayed.winnerSaved["money"].asInt64());
    int moments = 0;
    for (bool ended = false; !ended && !testing::Test::HasFailure(); ++moments) {
        for (const WinnerGoes way : {WinnerGoes::ToAnotherTable, WinnerGoes::ToTheLobby}) {
            SCOPED_TRACE(testing::Message()
                         << "gone by " << static_cast<int>(way) << " after " << moments << " events");
            const auto gone = BloodBattleTable().play(way, moments);
            if (!gone) {
                ended = true;
                break;
            }
            EXPECT_THAT(differences(gone->winnerSaved, stayed.winnerSaved), testing::IsEmpty());
            EXPECT_THAT(differences(gone->otherSaved, stayed.otherSaved), testing::IsEmpty());
            EXPECT_EQ(gone->winnerShown.iMoney, stayed.winnerShown.iMoney);
            EXPECT_EQ(gone->winnerShown.iTurnMoney, stayed.winnerShown.iTurnMoney);
            EXPECT_EQ(gone->winnerShown.iWinInfos.size(), stayed.winnerShown.iWinInfos.size());
        }
    }
    // The other person's hand went on for a while after the win.
    if (!testing::Test::HasFailure()) {
        EXPECT_GT(moments, 10);
    }
}

TEST(BloodBattleWinner, WhoLeavesAFriendRoomMidHandKeepsHisSeatInTheSeries) {
    BloodBattleTable room;
    ASSERT_NO_FATAL_FAILURE(room.playToTheWin(true));
    Peer& winner = *room.winner;
    const ServerSeat seat = room.playedAt->seatOf(winner.id);
    winner.send(LogoutRoomReq{});
    EXPECT_EQ(room.server.rooms().tableOf(winner.id), room.playedAt.get());

    room.runUntil([&] { return room.playedAt->hand()->state().isOver; });
    ASSERT_TRUE(room.playedAt->friendSeries()->isRunning());
    EXPECT_EQ(room.playedAt->seats()[seat].id(), winner.id);
    EXPECT_EQ(room.server.rooms().tableOf(winner.id), room.playedAt.get());
    // Asking for a table takes him back to his seat.
    winner.forget();
    winner.send(JoinGameReq{GameType::SCXZMJ});
    EXPECT_TRUE(winner.has<LoginRoomRsp>());
    EXPECT_EQ(room.server.rooms().tableOf(winner.id), room.playedAt.get());
}

} // namespace
} // namespace mj::standin
