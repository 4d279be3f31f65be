/*
 * Plays friend rooms from their opening to their bill. The master opens a room and gets its
 * number, a friend enters by that number, bots take the seats left empty, and the hands are then
 * played for a score kept apart from the coins. The fixture holds the master and one friend on one
 * server, whose clock moves only as the tests advance or run it, so the order of sends and waits
 * decides what happens. Web calls then check the bills and the rooms on offer.
 */
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/lobby.h"
#include "standin/standin_test.h"

#include <map>
#include <numeric>

namespace mj::standin {
namespace {

using testing::ElementsAre;

class FriendRoom : public StandinTest {
protected:
    // Sent as the room's first option; the bill must give it back as `minfan` and among its saved
    // options.
    static constexpr int kLeastFan = 8;

    /// Opens a Guobiao room for `rounds` hands; gives its number.
    int open(int rounds = 4) {
        // The master is ready from the start, so only the guest has to send ReadyReq before the
        // first hand.
        me.send(FriendCreateRoomReq{
            .iLevel = 180, .iReady = true, .iRoundNum = rounds, .iBasePoint = 2, .iExtend = {kLeastFan}});
        // value() throws when the reply carries no friend room, so a failed opening ends the test
        // here instead of giving a false number.
        return me.last<LoginRoomRsp>().iConfig.iFriendRoomInfo.value().iRoomId;
    }

    // Checks nothing itself, because some tests expect the entry to be refused.
    void enter(Peer& peer, int number) { peer.send(QuickLoginRoomByLevelReq{.iLevel = 180, .iRoomId = number}); }

    /// Everyone present lets the server play, until the hand is over.
    void playHand(std::initializer_list<Peer*> peers) {
        // The hand may still be waiting for its seats or its start. Without this wait the one
        // below would end at once, before anything was played.
        runUntil([this] { return table().isPlaying(); });
        for (Peer* peer : peers) peer->send(RequestAi{true});
        runUntil([this] { return !table().isPlaying(); });
    }

    // Valid only while the master sits at a friend room's table; elsewhere there is no series to
    // point to.
    const FriendSeries& series() { return *table().friendSeries(); }

    // Signing in again with this same device name brings back the same account, which the test of
    // a dropped player relies on.
    Peer friendOfMine = signIn("friend's device");
};

TEST_F(FriendRoom, IsOpenedByItsMasterAndFoundByItsNumber) {
    // Clears the sign-in's packets, so that the list below holds only what the opening sent.
    me.forget();
    const int number = open();
    EXPECT_THAT(me.commands(), ElementsAre(Command::LoginRoomRsp, Command::RoomInfoBd, Command::UserReadyBd));
    const auto entered = me.last<LoginRoomRsp>();
    const FriendRoomInfo info = entered.iConfig.iFriendRoomInfo.value();
    EXPECT_GE(number, 100'000);
    EXPECT_LE(number, 999'999);
    EXPECT_EQ(info.iUserId, me.id);
    EXPECT_EQ(info.iRoundNum, 4);
    // No hand has begun. The count becomes 1 with the first GameReadyStartBd.
    EXPECT_EQ(info.iRoundCount, 0);
    // The purse is still full: the fee is taken when the first hand starts, not at the opening.
    EXPECT_EQ(info.iRealMoney, kStartingCoins);
    EXPECT_EQ(entered.iConfig.iDi, 2);
    EXPECT_EQ(entered.iMyMoney, 0) << "the score, not the coins";

    enter(friendOfMine, number);
    EXPECT_EQ(friendOfMine.last<LoginRoomRsp>().iConfig.iFriendRoomInfo.value().iRoomId, number);
    EXPECT_EQ(me.last<UserEnterBd>().player.iUserId, friendOfMine.id);

    Peer stranger = signIn("stranger's device");
    // Picks a number that is sure to differ from the open room's, even if that happens to be
    // 123456.
    enter(stranger, 123'456 == number ? 123'457 : 123'456);
    EXPECT_TRUE(stranger.has<LoginRoomServerErr>());
}

TEST_F(FriendRoom, ItsSeatsWaitForFriendsAndThenForBots) {
    const int number = open();
    EXPECT_TRUE(me.last<LoginRoomRsp>().iPlayersInfo.empty()) << "nobody else sits there yet";
    server.advance(20s);
    enter(friendOfMine, number);
    EXPECT_EQ(friendOfMine.last<LoginRoomRsp>().iPlayersInfo.size(), 1u);
    friendOfMine.send(ReadyReq{});

    me.forget();
    // 20 s and 9 s make 29 s since the opening, one short of the wait. The friend's arrival in
    // between has not restarted the clock of the other seats.
    server.advance(9s);
    EXPECT_FALSE(me.has<UserEnterBd>()) << "an empty seat waits 30 s";
    server.advance(1s);
    // Two seats were empty, so two bots come. The friend's own entry was dropped by forget() and
    // is not counted.
    EXPECT_EQ(std::ranges::count(me.commands(), Command::UserEnterBd), 2);
    EXPECT_EQ(next<GameReadyStartBd>().iFriendRoundCount, 1);
}

TEST_F(FriendRoom, AGuestWhoGoesBeforeTheSeriesLeavesAnEmptySeat) {
    const int number = open();
    server.advance(25s);
    enter(friendOfMine, number);
    friendOfMine.send(FriendLeaveRoomReq{friendOfMine.id, number});
    me.forget();
    server.advance(5s);
    EXPECT_EQ(std::ranges::count(me.commands(), Command::UserEnterBd), 2) << "the seats empty from the start";
    // The guest left at 25 s, so that seat's own 30 s run until 55 s, which is where 25 + 5 + 25
    // ends. Had the seat kept the opening's clock, it would have been filled at 30 s with the
    // other two.
    server.advance(25s);
    EXPECT_FALSE(me.has<GameReadyStartBd>()) << "the guest's seat waits afresh";
    EXPECT_EQ(next<GameReadyStartBd>().iFriendRoundCount, 1);
}

TEST_F(FriendRoom, TheMasterPaysForTheSeriesWhichIsPlayedForAScore) {
    const int number = open();
    enter(friendOfMine, number);
    friendOfMine.send(ReadyReq{});
    server.advance(29s);
    EXPECT_FALSE(table().isPlaying()) << "the empty seats wait for friends";

    const auto start = next<GameReadyStartBd>();
    const std::int64_t begun = server.unixTime();
    EXPECT_EQ(start.iFriendRoundCount, 1);
    // Four hands at 200 coins each, 800 in all, are taken from the master as the first hand
    // starts.
    EXPECT_EQ(account().money, kStartingCoins - 4 * 200);
    Peer late = signIn("late device");
    enter(late, number);
    // The number still leads to the room, so the answer is LoginRoomErr and not the
    // LoginRoomServerErr that an unknown number gets.
    EXPECT_EQ(late.last<LoginRoomErr>().iErrType, LoginRoomErrType{7});

    for (int hand = 1; hand <= 4; ++hand) {
        playHand({&me, &friendOfMine});
        EXPECT_EQ(me.last<StopRoundBd>().iResult.iPlayerResult.size(), 4);
        // Each hand waits for the players to be ready again, so both say so after every one.
        me.send(ReadyReq{});
        friendOfMine.send(ReadyReq{});
    }
    const auto bill = me.last<FriendRoomBillResultResp>();
    // 1 marks a series played to its end; one broken off by consent is billed with 0.
    EXPECT_EQ(bill.iStatus, 1);
    EXPECT_EQ(bill.iRoundNum, 4);
    // Makes sure the clock has moved, or the next check could not tell the beginning of the series
    // from its end.
    ASSERT_GT(server.unixTime(), begun);
    EXPECT_EQ(bill.iTime, begun) << "the bill is dated when the series began";
    Coins sum = 0;
    for (const PlayerScore& score : bill.iPlayerScores) sum += score.battleScore;
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(server.accounts().find(friendOfMine.id)->money, kStartingCoins) << "coins do not move in a series";

    const Json listed = call("battle", "billing", Json::object({{"page", 0}}))["data"]["list"];
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0]["me"]["mid"].asInt(), me.id.value);
    // The caller stands apart under `me`, so `play` holds the other three.
    EXPECT_EQ(listed[0]["play"].size(), 3);
    EXPECT_EQ(listed[0]["minfan"].asInt(), kLeastFan);
    EXPECT_EQ(listed[0]["horsenum"].asInt(), 0) << "a Guobiao room has no horses";
    const Json detail = call("battle", "billing_detail", Json::object({{"bid", listed[0]["bid"]}}))["data"];
    EXPECT_EQ(detail["list"].size(), 4);
    EXPECT_TRUE(call("battle", "billing", Json::object({{"page", 1}}))["data"]["list"].empty());

    // The big winner may pass the fee back to the master once, and the table hears of it. The stand-in works the fee
    // out itself: the request's amount does not count.
    Bill& kept = *server.rooms().bills().find(bill.iBattleId);
    // Gives a player's index in the bill, which is also the index of their score in a hand. The id
    // must be one of the bill's players, or the index would lie past the scores.
    const auto seat = [&](UserId id) { return std::ranges::find(kept.players, id) - kept.players.begin(); };
    std::array<Coins, 4> scores{-10, -10, -10, -10};
    scores[seat(friendOfMine.id)] = 20;
    scores[seat(me.id)] = 10;
    // One made-up hand replaces those played, so that the friend with 20 is surely the big winner
    // over the master with 10, however the real hands went.
    kept.hands = {scores};
    const auto tip = [&](Peer& giver, Coins asked) {
        // Forgets earlier replies, so that the one read below answers this tip.
        giver.forget();
        giver.request("award", "room_gift_money", Json::object({{"battleid", bill.iBattleId}, {"money", asked}}));
        return giver.last<PhpResponse>().data;
    };
    EXPECT_EQ(tip(me, 800)["status"].asInt(), 0) << "the master tips nobody";
    EXPECT_EQ(tip(late, 800)["status"].asInt(), 0) << "one who did not play";

    me.forget();
    // The friend asks to give 1 coin, and 800 go all the same. They bring the master, who paid
    // 800, back to the starting sum.
    EXPECT_EQ(tip(friendOfMine, 1)["data"]["money"].asInt(), kStartingCoins - 800);
    EXPECT_EQ(account().money, kStartingCoins);
    EXPECT_EQ(me.last<FriendRoomRewardMasterResp>().iGiverId, friendOfMine.id);
    EXPECT_EQ(me.last<FriendRoomRewardMasterResp>().iTaiFee, 800);
    EXPECT_EQ(tip(friendOfMine, 800)["status"].asInt(), 0) << "once a series";
    EXPECT_EQ(account().money, kStartingCoins);

    Bills reloaded;
    // The giver has to survive saving and loading, or the same series could be tipped again after
    // a restart.
    reloaded.load(server.rooms().bills().save());
    EXPECT_THAT(reloaded.find(bill.iBattleId)->tippedBy, ElementsAre(friendOfMine.id));
    EXPECT_THAT(reloaded.find(bill.iBattleId)->options, ElementsAre(kLeastFan));
}

TEST_F(FriendRoom, LeavingARunningSeriesNeedsEveryonesConsent) {
    // Eight hands, so that the series is still running after the one played here.
    enter(friendOfMine, open(8));
    friendOfMine.send(ReadyReq{});
    playHand({&me, &friendOfMine});

    friendOfMine.send(FriendLeaveRoomReq{friendOfMine.id, series().number()});
    EXPECT_EQ(me.last<FriendLeaveRoomNoti>().iUserId, friendOfMine.id);
    // `false` refuses: the one who asked is told status 1, and the series goes on.
    me.send(FriendLeaveRoomOpe{me.id, friendOfMine.id, false, series().number()});
    EXPECT_EQ(friendOfMine.last<FriendLeaveRoomResp>().iStatus, 1);
    EXPECT_TRUE(table().alive());

    // The refusal settled the first request, so leaving has to be asked for again.
    friendOfMine.send(FriendLeaveRoomReq{friendOfMine.id, series().number()});
    // The master's consent is enough, since the other two seats are held by bots.
    me.send(FriendLeaveRoomOpe{me.id, friendOfMine.id, true, series().number()});
    EXPECT_EQ(me.last<FriendSureLeaveRoomNot>().iUserId, friendOfMine.id);
    EXPECT_EQ(friendOfMine.last<FriendRoomBillResultResp>().iStatus, 0);
    EXPECT_EQ(server.rooms().tableOf(me.id), nullptr);
    EXPECT_EQ(server.rooms().tableOf(friendOfMine.id), nullptr);
}

TEST_F(FriendRoom, BeforeTheFirstHandAGuestGoesAndTheMasterEndsIt) {
    const int number = open();
    enter(friendOfMine, number);
    // No hand has begun, so the guest goes at once and nobody is asked.
    friendOfMine.send(FriendLeaveRoomReq{friendOfMine.id, number});
    EXPECT_EQ(friendOfMine.last<FriendLeaveRoomResp>().iStatus, 0);
    EXPECT_THAT(friendOfMine.commands(), testing::Contains(Command::LogoutRoomRsp));
    EXPECT_EQ(me.last<UserExitBd>().iUserId, friendOfMine.id);

    // The master's leaving closes the room itself. Nothing was played, so there is no bill and no
    // fee, and the number no longer leads anywhere.
    me.send(FriendLeaveRoomReq{me.id, number});
    EXPECT_EQ(me.last<FriendSureLeaveRoomNot>().iUserId, me.id);
    EXPECT_FALSE(me.has<FriendRoomBillResultResp>());
    EXPECT_EQ(account().money, kStartingCoins);
    enter(friendOfMine, number);
    EXPECT_TRUE(friendOfMine.has<LoginRoomServerErr>());
}

TEST_F(FriendRoom, APlayerWhoDropsKeepsTheSeatUntilTheSeriesEnds) {
    enter(friendOfMine, open());
    friendOfMine.send(ReadyReq{});
    playHand({&me, &friendOfMine});
    const ServerSeat east = me.last<GameReadyStartBd>().iBankSeatId;
    server.close(*server.connectionOf(friendOfMine.id));
    // Only the master says ready; the dropped player's seat does not hold up the second hand.
    me.send(ReadyReq{});
    // The second hand needs another banker, or the check of iEastSeatId at the end could not tell
    // the first banker from the present one.
    EXPECT_NE(next<GameReadyStartBd>().iBankSeatId, east);

    Peer back = signIn("friend's device");
    EXPECT_EQ(back.last<LoginLobbyRsp>().reConnInfo.value().iRoomId, table().id());
    // An ordinary request to join takes the player back to the running table, answered by
    // ReconnSuccess.
    back.send(JoinGameReq{GameType::GBMJ});
    EXPECT_EQ(back.last<ReconnSuccess>().iConfig.iFriendRoomInfo.value().iRoundCount, 2);
    // The second hand is under way, so only the first has a score.
    EXPECT_EQ(back.last<ReconnSuccess>().iConfig.iFriendRoomBillInfo.at(0).battleScoreList.size(), 1);

    // The seats show the scores so far, a loser's below zero, the same as the bill.
    const auto& snapshot = back.last<ReconnSuccess>();
    // The player's own score comes in iMyMoney and the others' in iOtherPlayers; the map joins
    // them, to be compared with the bill by id.
    std::map<int, Coins> shown{{back.id.value, snapshot.iMyMoney}};
    for (const OtherPlayer& other : snapshot.iOtherPlayers) shown[other.iUserId.value] = other.iMoney;
    bool someoneLost = false;
    for (const FriendRoomBillEntry& entry : snapshot.iConfig.iFriendRoomBillInfo) {
        // The starting value Coins{0} makes the sum run in Coins; a plain 0 would add up in int.
        const Coins total = std::accumulate(entry.battleScoreList.begin(), entry.battleScoreList.end(), Coins{0});
        someoneLost = someoneLost || total < 0;
        EXPECT_EQ(shown.at(entry.id.value), total) << entry.id.value;
    }
    // Guards the check above: after a drawn hand all totals would be 0, and no score below zero
    // would have been compared.
    EXPECT_TRUE(someoneLost) << "the first hand was won";
    EXPECT_EQ(snapshot.iEastSeatId, east) << "the first hand's banker sits East for the whole series";
}

TEST_F(FriendRoom, AMasterWhoCannotPayOpensNothing) {
    account().money = 100;
    me.send(FriendCreateRoomReq{.iLevel = 180, .iRoundNum = 4});
    // The whole series is asked for at the opening, 4 hands at 200, although it is only paid at
    // the first hand.
    EXPECT_EQ(me.last<LoginRoomErr>().iNeedMoney, 800);
    // Five hands are not on offer, so this gets LoginRoomServerErr even though the purse is still
    // too small as well.
    me.send(FriendCreateRoomReq{.iLevel = 180, .iRoundNum = 5});
    EXPECT_TRUE(me.has<LoginRoomServerErr>());
    EXPECT_EQ(server.rooms().tableOf(me.id), nullptr);
}

TEST_F(FriendRoom, TheConfigurationOffersWhatCanBePlayed) {
    const Json list = call("battle", "room_config")["data"]["list"];
    std::vector<std::string> playable;
    for (const Level& level : friendLevels())
        if (server.rooms().canPlay(level.gameType)) playable.push_back(std::to_string(level.id));
    // Both sides are lists, so the order of the levels has to match too, not just which ones are
    // there.
    EXPECT_EQ(list.keys(), playable);
    EXPECT_EQ(list["180"]["money"].asInt(), 200);
    EXPECT_EQ(list["180"]["roundnum"]["8"].asString(), "8局");
}

TEST_F(FriendRoom, TheWuhanKongOnOfferIsTheOneItsTablesPlay) {
    const Json offered = call("battle", "room_config")["data"]["list"]["580"]["playtype"];
    // Stops the test unless there is exactly one key; front() on an empty list would be undefined.
    ASSERT_EQ(offered.keys().size(), 1U);
    const int kongs = std::stoi(offered.keys().front());
    me.send(
        FriendCreateRoomReq{.iLevel = 580, .iReady = true, .iRoundNum = 4, .iPlayType = kongs, .iExtend = {kongs, 0}});
    // Only the low eight bits are compared; the test says nothing about the higher ones.
    EXPECT_EQ(me.last<LoginRoomRsp>().iConfig.iPlayType & 0xff, kongs & 0xff);
}

TEST_F(FriendRoom, ItsTableOffersTheLevelsProps) {
    // Takes all levels, including those that room_config leaves out because their game cannot be
    // played.
    for (const Level& level : friendLevels()) {
        const Json reply = call("room", "proplist", Json::object({{"level", level.id}}));
        EXPECT_EQ(reply["status"].asInt(), 1) << level.id << ": " << reply["msg"].asString();
        EXPECT_FALSE(reply["data"]["prop"].empty()) << level.id;
    }
}

} // namespace
} // namespace mj::standin
