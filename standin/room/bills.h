// The bills of finished friend-room series, which the players look back on. They are saved.
#pragma once

#include "base/json.h"
#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/user_id.h"

#include <array>
#include <vector>

namespace mj::standin {

struct Bill {
    std::string id;
    int roomNumber = 0;
    GameType gameType{};
    int level = 0;
    int playType = 0;
    Coins basePoint = 0;
    UserId master;
    int rounds = 0;           ///< that the series was opened for
    std::vector<int> options; ///< the rule set's, as the room was opened with
    std::int64_t time = 0;    ///< of its end, seconds since 1970
    std::array<UserId, 4> players{};
    std::vector<std::array<Coins, 4>> hands; ///< each hand's scores, in the order of `players`
    std::vector<UserId> tippedBy;            ///< who has passed the master's fee back to him

    std::array<Coins, 4> totals() const;
    /// Those offered to tip the master: whoever shares the highest score, above 0, but the master himself.
    bool mayTip(UserId player) const;
};

class Bills {
public:
    /// `saved` is what `save` gave, or null. Throws `DamagedState` for anything else, and then loads nothing.
    void load(const Json& saved);
    Json save() const;

    void add(Bill bill) { m_bills.push_back(std::move(bill)); }
    /// Where the player sat, the newest first.
    std::vector<const Bill*> of(UserId player) const;
    const Bill* find(std::string_view id) const;
    Bill* find(std::string_view id);

private:
    std::vector<Bill> m_bills;
};

} // namespace mj::standin
