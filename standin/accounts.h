// Everyone the stand-in knows: the people who signed in, who are saved, and the bots, who are not.
#pragma once

#include "base/json.h"
#include "base/random.h"
#include "protocol/coins.h"
#include "protocol/user_id.h"

#include <map>

namespace mj::standin {

inline constexpr Coins kStartingCoins = 20'000;

struct Account {
    UserId id;
    std::string deviceId;
    std::string nick;
    std::string avatar; ///< a URL, or empty for the default picture
    int sex = 1;        ///< 0 is male
    Coins money = 0;
    int exp = 0;
    int level = 1;
    int wins = 0;
    int losses = 0;
    int draws = 0;
    Coins biggestWin = 0;
    std::int64_t registeredAt = 0; ///< seconds since 1970

    // Not saved
    bool isBot = false;
    int tableId = 0; ///< where the seat is, or 0

    /// Counts a finished hand, and pays the prize for a new level.
    void recordHand(Coins gain);
    /// The text that describes the player to the others at a table.
    std::string playerInfo() const;
};

class Accounts {
public:
    /// `saved` is what `save` gave, or null.
    explicit Accounts(const Json& saved);
    Json save() const;

    /// Accounts never move or go away, so these may be kept.
    Account* find(UserId id);
    Account* findByDevice(std::string_view deviceId);
    Account& addGuest(std::string deviceId);
    /// A bot that has no seat.
    Account& idleBot(Random& random);

    const std::map<UserId, Account>& all() const { return m_accounts; }

private:
    Account& addBot();

    std::map<UserId, Account> m_accounts;
    int m_botCount = 0;
};

} // namespace mj::standin
