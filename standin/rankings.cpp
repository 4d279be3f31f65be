/*
 * Orders accounts for the rank boards and keeps each board with the value that a shared change
 * counter had at the time. While the counter stands still, the kept board is returned; once it has
 * moved, the old boards are dropped and the wanted one is ordered anew.
 */
#include "standin/rankings.h"

#include "standin/stored.h"

#include <algorithm>
#include <atomic>

namespace mj::standin {
namespace {

// Atomic, since a state being saved is copied and read on a thread of its own.
std::atomic<std::uint64_t> g_rankedChanges{0};

template <class T>
void restoreRanked(const Json& saved, Ranked<T>& value) {
    // Starts from the present value and ends in an assignment, so the loaded number goes through
    // Ranked itself.
    T plain = value;
    restore(saved, plain);
    value = plain;
}

} // namespace

std::uint64_t rankedChanges() {
    // Relaxed order is enough, as the counter guards no other data.
    return g_rankedChanges.load(std::memory_order_relaxed);
}

void countRankedChange() {
    g_rankedChanges.fetch_add(1, std::memory_order_relaxed);
}

void restore(const Json& saved, Ranked<int>& value) {
    restoreRanked(saved, value);
}

void restore(const Json& saved, Ranked<Coins>& value) {
    restoreRanked(saved, value);
}

const std::vector<const Account*>& Rankings::best(RankedBy by, int day) {
    const std::uint64_t changes = rankedChanges();
    // Only winnings depend on the day; the other boards share day 0, so that a new day does not
    // order them again.
    const auto key = std::pair(by, by == RankedBy::DayWinnings ? day : 0);
    if (const auto kept = m_boards.find(key); kept != m_boards.end() && kept->second.changes == changes)
        return kept->second.best;
    // Boards of other days, or ordered before a change, are of no more use.
    std::erase_if(m_boards, [&](const auto& board) { return board.second.changes != changes; });

    const auto score = [&](const Account& account) -> Coins {
        switch (by) {
        case RankedBy::DayWinnings: return account.winningsOn(day);
        case RankedBy::Wins: return account.wins;
        case RankedBy::Money: return account.money;
        }
        return 0;
    };
    std::vector<std::pair<Coins, const Account*>> scored;
    scored.reserve(m_accounts.all().size());
    for (const auto& [id, account] : m_accounts.all()) scored.emplace_back(score(account), &account);
    // Only the board's places are put in order.
    const auto places = static_cast<std::ptrdiff_t>(std::min(scored.size(), kBoardSize));
    // With 200 accounts the best 50 are ordered, with 30 all of them.
    std::ranges::partial_sort(scored, scored.begin() + places, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->id < b.second->id;
    });
    ++m_orderings;
    Board& board = m_boards[key];
    board.changes = changes;
    board.best.clear();
    for (std::ptrdiff_t place = 0; place < places; ++place) board.best.push_back(scored[place].second);
    // A map leaves its entries in place, so asking for another board does not disturb this
    // reference.
    return board.best;
}

} // namespace mj::standin
