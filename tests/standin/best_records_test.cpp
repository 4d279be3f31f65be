/*
 * Checks how the server keeps a player's best hand for each rule set. One test plays through the
 * whole path: a dealt hand is won, the record is requested as a client would, and the saved state
 * is loaded into a second server. The other calls recordBest directly on a hand state built by
 * hand, to reach melds, flowers and repeated patterns without playing for them.
 */
#include "standin/room/best_records.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

// This overload and the next turn a record's list and tile notation into the same plain values, so
// the two can be compared. The comparison is of vectors, so the order of the tiles counts as well.
std::vector<int> bytes(const Json& list) {
    std::vector<int> values;
    for (const Json& item : list.items()) values.push_back(item.asInt());
    return values;
}

std::vector<int> bytes(const char* tiles) {
    std::vector<int> values;
    for (const Tile tile : parseTiles(tiles)) values.push_back(tile.value());
    return values;
}

class BestRecordsTest : public StandinTest {
protected:
    Json best(GameType type) {
        return call("user", "getuserbestdata", Json::object({{"gid", static_cast<int>(type)}}))["data"];
    }
};

TEST_F(BestRecordsTest, AWonHandIsKeptWithItsTilesAndPatternsAndOutlivesARestart) {
    EXPECT_EQ(best(GameType::GBMJ)["round"].asInt(), 0);
    EXPECT_EQ(best(GameType::GBMJ)["bestpx"].asString(), "");

    // 34m lacks one tile for a run and the rest is complete, so the discarded 5m wins the hand.
    deal({.mine = "34m 123s 456s 789s 11z", .nextDiscard = "5m"});
    awaitMyMove();
    operate(kOpeHu, "5m");
    runUntil([this] { return state().isOver; });
    const Coins won = state()[seat(SEAT_1)].gain;
    ASSERT_GT(won, 0);

    const Json record = best(GameType::GBMJ);
    EXPECT_EQ(record["gid"].asInt(), 9);
    EXPECT_EQ(record["round"].asInt(), 1);
    EXPECT_EQ(record["maxwm"].asInt64(), won);
    // Pure straight 16, concealed hand 2, one voided suit 1.
    EXPECT_EQ(record["maxfan"].asInt(), 19);
    const Json hand = Json::decode(record["bestpx"].asString());
    // The claimed 5m is listed with the hand, in its sorted place after 34m, and not as a meld.
    EXPECT_EQ(bytes(hand["holds"]), bytes("345m 123456789s 11z"));
    for (const char* kind : {"gang", "angang", "peng", "chi", "hua"}) EXPECT_EQ(hand[kind].size(), 0U) << kind;
    int fan = 0;
    for (const Json& each : hand["fanxing"].items()) fan += each.asInt();
    EXPECT_EQ(fan, 19);
    EXPECT_EQ(hand["fanxing"].size(), 3U);
    EXPECT_EQ(best(GameType::GDMJ)["round"].asInt(), 0) << "each rule set keeps its own";

    // A hand that scores no more leaves the best one; it still counts as played.
    playOut();
    const Json later = best(GameType::GBMJ);
    EXPECT_EQ(later["round"].asInt(), 2);
    // The next hand is not arranged by the test and may turn out better, so score and win are only
    // required not to fall.
    EXPECT_GE(later["maxfan"].asInt(), 19);
    EXPECT_GE(later["maxwm"].asInt64(), won);

    // The state passes through its encoded text, so a field lost in writing or reading would show
    // up below. Key 9 is the gid that the reply gave for GBMJ.
    Server restarted({.saved = Json::decode(server.save().encode())});
    const BestRecord& kept = restarted.accounts().find(me.id)->bestRecords.at(9);
    const BestRecord& now = account().bestRecords.at(9);
    EXPECT_EQ(kept.hands, 2);
    EXPECT_EQ(kept.bestHand, now.bestHand);
    EXPECT_EQ(kept.bestScore, now.bestScore);
    EXPECT_EQ(kept.biggestWin, now.biggestWin);
}

TEST_F(BestRecordsTest, MeldsAreListedByKindAndFlowersOneByOne) {
    HandState state;
    SeatState& mine = state[ServerSeat{0}];
    // Each meld goes to a list of its own kind. The chi stores only its lowest tile, so 7s has to
    // come out as 789s.
    mine.melds = {{kOpeBuGang, parseTile("1m"), ServerSeat{1}},
                  {kOpeAnGang, parseTile("2p"), ServerSeat{0}},
                  {kOpePeng, parseTile("3s"), ServerSeat{2}},
                  {kOpeLeftChi, parseTile("7s"), ServerSeat{3}}};
    mine.flowers = parseTiles("15f");
    mine.tiles = parseTiles("5z");
    // The winning 5z is not among the seat's tiles, which hold a single 5z; the record must add it
    // to reach 55z.
    Win win{.seat = ServerSeat{0}, .kind = kOpeZiMo, .tile = parseTile("5z"), .from = ServerSeat{0}};
    // Pattern 101 is scored twice on purpose: the record holds one entry for it with 1 + 1 = 2,
    // and the best score is 2 + 1 + 1 = 4.
    win.score.add({10, 2});
    win.score.add({101, 1});
    win.score.add({101, 1});
    state.wins.push_back(win);

    Account account;
    recordBest(account, GameType::SCXLMJ, state, ServerSeat{0}, true);
    const BestRecord& record = account.bestRecords.at(static_cast<int>(GameType::SCXLMJ));
    const Json hand = Json::decode(record.bestHand);
    EXPECT_EQ(bytes(hand["gang"]), bytes("1m"));
    EXPECT_EQ(bytes(hand["angang"]), bytes("2p"));
    EXPECT_EQ(bytes(hand["peng"]), bytes("3s"));
    EXPECT_EQ(bytes(hand["chi"]), bytes("789s"));
    EXPECT_EQ(bytes(hand["hua"]), bytes("15f"));
    EXPECT_EQ(bytes(hand["holds"]), bytes("55z"));
    EXPECT_EQ(hand["fanxing"].encode(), R"({"10":2,"101":2})") << "a pattern scored twice is summed";
    // Both the added and the concealed kong count here, although they are listed under different
    // kinds.
    EXPECT_EQ(record.kongs, 2);
    EXPECT_EQ(record.gens, 2);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.bestScore, 4);
}

} // namespace
} // namespace mj::standin
