/*
 * Checks the three ranking boards against an order worked out afresh from the accounts. The
 * fixture asks for a board with the call a client would make, sorts the accounts itself, and
 * compares both the listed ids and the player's own rank. One test does so after each of a series
 * of changes, which pile up, so a later step builds on the state the earlier ones left. The other
 * reads the server's count of orderings, to see that looks with no change between them cost no new
 * sort.
 */
#include "standin/standin_test.h"

#include <algorithm>

namespace mj::standin {
namespace {

/// The boards' types as the client asks for them.
constexpr int kPeak = 1;
constexpr int kRecord = 2;
constexpr int kWealth = 3;

class RankBoards : public StandinTest {
protected:
    Json board(int type) {
        return call("ranking", "getlist", Json::object({{"type", type}, {"pstart", 1}, {"pend", 50}}))["data"];
    }

    /// Every account put in order afresh, as the board must show them: the best first, of equals the lower id.
    std::vector<int> expected(int type) {
        std::vector<const Account*> all;
        for (const auto& [id, account] : server.accounts().all()) all.push_back(&account);
        const int today = server.today();
        // The sort is stable, so equals stay in the order `all()` gave them; a plain sort could
        // swap them and break the rule for ties.
        std::ranges::stable_sort(all, std::greater{}, [&](const Account* account) -> Coins {
            return type == kPeak ? account->winningsOn(today) : type == kRecord ? account->wins : account->money;
        });
        std::vector<int> ids;
        for (std::size_t place = 0; place < all.size() && place < 50; ++place) ids.push_back(all[place]->id.value);
        return ids;
    }

    void expectBoardsRight(const std::string& after) {
        for (const int type : {kPeak, kRecord, kWealth}) {
            const Json shown = board(type);
            std::vector<int> ids;
            for (const Json& row : shown["list"].items()) ids.push_back(row["mid"].asInt());
            EXPECT_EQ(ids, expected(type)) << "board " << type << " after " << after;
            const auto mine = std::ranges::find(ids, me.id.value);
            // Ranks count from 1, and 0 means not among the 50 listed: found at index 2, the
            // player has rank 3.
            EXPECT_EQ(shown["info"]["rank"].asInt(), mine == ids.end() ? 0 : mine - ids.begin() + 1)
                << "board " << type << " after " << after;
        }
    }

    Account& bot(int index) { return *server.accounts().find(UserId{1001 + index}); }
};

TEST_F(RankBoards, FollowEveryChangeOfCoinsWinsAndWinnings) {
    expectBoardsRight("the start");
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"coins given", [&] { account().money = 10'000'000; }},
        {"coins taken", [&] { account().money -= 9'999'000; }},
        {"a bot's coins", [&] { bot(3).money += 50'000'000; }},
        {"wins", [&] { account().wins = 900; }},
        {"a bot's hand", [&] { bot(5).recordHand(4'000); }},
        {"winnings", [&] { account().countWinnings(70'000, server.today()); }},
        {"a bot's winnings", [&] { bot(2).countWinnings(80'000, server.today()); }},
        {"a tie with a lower id", [&] { bot(0).money = account().money; }},
        {"the aid",
         [&] {
             // The purse is emptied before asking for aid, and the check after it makes sure that
             // the call really changed the coins the boards are sorted by.
             account().money = 0;
             call("user", "bankrupt");
             EXPECT_GT(account().money, 0);
         }},
        {"a new guest", [&] { signIn("another device"); }},
        {"a new day", [&] { server.advance(24h); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        expectBoardsRight(name);
    }
}

TEST_F(RankBoards, ABurstOfLooksOrdersTheAccountsOnceUntilAChange) {
    // Puts the wealth board in order before counting starts, so the burst below has only the other
    // orders left to make.
    board(kWealth);
    const std::uint64_t before = server.rankings().orderings();
    for (int i = 0; i < 100; ++i) board(i % 3 + 1);
    // The peak board also looks at yesterday's, for the award.
    EXPECT_LE(server.rankings().orderings() - before, 3u);

    const std::uint64_t settled = server.rankings().orderings();
    for (int i = 0; i < 20; ++i) board(kWealth);
    EXPECT_EQ(server.rankings().orderings(), settled);
    bot(1).money += 1;
    board(kWealth);
    EXPECT_EQ(server.rankings().orderings(), settled + 2) << "the wealth board and yesterday's peak, for the award";
}

} // namespace
} // namespace mj::standin
