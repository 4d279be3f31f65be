// The order of the rank boards, kept from one look to the next until a number that they rank by changes.
#pragma once

#include "standin/accounts.h"

#include <map>
#include <vector>

namespace mj::standin {

enum class RankedBy { DayWinnings, Wins, Money };

class Rankings {
public:
    /// How many places a board has.
    static constexpr std::size_t kBoardSize = 50;

    explicit Rankings(const Accounts& accounts) : m_accounts(accounts) {}

    /// The first `kBoardSize` accounts, people and bots alike, the best first and of equals the lower id; the
    /// winnings are those of `day`. Good until the next change of an account.
    const std::vector<const Account*>& best(RankedBy by, int day);
    /// How many times the accounts were put in order: a look at a board that follows no change adds nothing.
    std::uint64_t orderings() const { return m_orderings; }

private:
    struct Board {
        std::uint64_t changes = 0; ///< `rankedChanges` when it was ordered
        std::vector<const Account*> best;
    };

    const Accounts& m_accounts;
    /// By what and on which day, for the winnings.
    std::map<std::pair<RankedBy, int>, Board> m_boards;
    std::uint64_t m_orderings = 0;
};

} // namespace mj::standin
