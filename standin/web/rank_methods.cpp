/*
 * Serves the three ranking boards and pays the daily award for yesterday's peak board. Both
 * methods ask peakAwardFor for the sum, so the award shown with a board is the one that collecting
 * pays. The account's peakAwardDay is the shared state: collecting sets it to today, and from then
 * on the sum is 0 until the day changes.
 */
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <algorithm>
#include <array>

namespace mj::standin {
namespace {

/// What yesterday's first three on the peak board may collect today, by place.
constexpr std::array<Coins, 3> kPeakAwards{50'000, 30'000, 10'000};

// The values are the numbers that the client sends as type, and listBoard casts to them after
// clamping to 1 to 3, so they must stay without gaps.
enum class Board { Peak = 1, Record = 2, Wealth = 3 };

/// People and bots alike, the best first; the peak board is that of `day`.
const std::vector<const Account*>& ranked(Server& server, Board board, int day) {
    switch (board) {
    case Board::Peak: return server.rankings().best(RankedBy::DayWinnings, day);
    case Board::Record: return server.rankings().best(RankedBy::Wins, day);
    case Board::Wealth: break;
    }
    return server.rankings().best(RankedBy::Money, day);
}

Json rankRow(const Account& account, int place, int today) {
    return Json::object({{"mid", account.id.value},
                         {"level", account.level},
                         {"nick", account.nick},
                         {"sex", account.sex},
                         {"simg", account.avatar},
                         {"bimg", account.avatar},
                         {"rank", place},
                         {"winstr", account.winningsOn(today)},
                         {"playstr", account.record()},
                         {"money", account.money},
                         {"title", account.title()},
                         {"winpro", account.winRate()}});
}

void collectPeakAward(const WebCall& call) {
    Account& me = call.account();
    const Coins award = peakAwardFor(call.server, me);
    if (award == 0) return call.refuse("暂时没有可以领取的巅峰奖励");
    me.money += award;
    // This is what stops a second collection today, as peakAwardFor gives 0 once the day matches.
    me.peakAwardDay = call.server.today();
    call.reply(Json::object({{"money", me.money}}), "恭喜您获得巅峰榜奖励" + std::to_string(award) + "金币");
}

void listBoard(const WebCall& call) {
    // Without a type the peak board is shown; a type of 9 becomes 3, the wealth board.
    const Board board = static_cast<Board>(std::clamp(call.params["type"].asInt(1), 1, 3));
    const int today = call.server.today();
    // The reference is still read after peakAwardFor has asked for yesterday's board, so fetching
    // one board must leave another's list valid.
    const auto& all = ranked(call.server, board, today);
    // A board has no place past its size, and the place after it asks for nothing.
    const int first = std::clamp(call.params["pstart"].asInt(1), 1, static_cast<int>(Rankings::kBoardSize) + 1);
    // Ten places by default: a pstart of 11 without pend gives 11 to 20. A pend before the start
    // is raised to it, which asks for one place.
    const int last = std::max(first, call.params["pend"].asInt(first + 9));

    Json list = Json::array();
    for (int place = first; place <= last && place <= std::ssize(all); ++place) {
        list.push(rankRow(*all[place - 1], place, today));
    }
    const Account& me = call.account();
    // Found by address, which works because the board points at the accounts themselves. A player
    // who is not on it gets rank 0.
    const auto mine = std::ranges::find(all, &me);
    Json info = rankRow(me, mine == all.end() ? 0 : static_cast<int>(mine - all.begin()) + 1, today);
    info.set("Bimg", me.avatar).set("award", peakAwardFor(call.server, me));
    call.reply(Json::object({{"hours", board == Board::Peak ? std::to_string(today) : ""},
                             {"pstart", first},
                             {"next", last < std::ssize(all) ? 1 : 0},
                             {"info", std::move(info)},
                             {"list", std::move(list)}}));
}

} // namespace

Coins peakAwardFor(Server& server, const Account& account) {
    const int today = server.today();
    if (account.peakAwardDay == today) return 0;
    // The award is always for the day before: on day 100 the board of day 99 counts, and an award
    // not collected by the end of day 100 lapses.
    const auto& yesterday = ranked(server, Board::Peak, today - 1);
    for (std::size_t place = 0; place < kPeakAwards.size() && place < yesterday.size(); ++place) {
        // Only a day that brought coins earns a place.
        if (yesterday[place]->winningsOn(today - 1) <= 0) break;
        // Index 1 is second place and gives 30,000. Bots take up places as well, and their awards
        // do not pass down to the next player.
        if (yesterday[place] == &account) return kPeakAwards[place];
    }
    return 0;
}

namespace {

void addRankMethods(WebApi& api) {
    api.on("ranking#getlist", listBoard);
    api.on("ranking#peakaward", collectPeakAward);
}

} // namespace

const bool kRankSubject = webSubject("rank", addRankMethods);

} // namespace mj::standin
