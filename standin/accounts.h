// Everyone the stand-in knows: the people who signed in and the bots, who keep their records, coins and friends.
#pragma once

#include "base/enum_from.h"
#include "base/json.h"
#include "base/random.h"
#include "base/saturating.h"
#include "protocol/coins.h"
#include "protocol/packets/player_info.h"
#include "protocol/user_id.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace mj::standin {

inline constexpr Coins kStartingCoins = 20'000;
inline constexpr int kMaxFriends = 50;
/// Below this a player may collect the bankruptcy aid.
inline constexpr Coins kBrokenLine = 2'000;
/// Mail and friends' gifts are thrown away when they are older.
inline constexpr std::int64_t kMailKeptSeconds = 7 * 24 * 3600;
/// The experience that a level needs, from the first level's 0.
constexpr std::int64_t expForLevel(int level) {
    return std::int64_t{15} * level * (level - 1);
}
/// The last level whose experience an `int` holds: experience stops growing at its end, and levels with it.
inline constexpr int kHighestLevel = [] {
    int level = 1;
    while (expForLevel(level + 1) <= std::numeric_limits<int>::max()) ++level;
    return level;
}();

/// Items by the ids that the client knows them by.
enum class ItemId { Trumpet = 22, HuaFee = 666, Money = 999, ActivationCode = 9999 };

constexpr auto enumValues(ItemId) {
    return std::array{ItemId::Trumpet, ItemId::HuaFee, ItemId::Money, ItemId::ActivationCode};
}

/// A letter from the house, perhaps with something in it.
struct Mail {
    int id = 0;
    std::string title;
    std::string summary;
    std::string content;
    std::string sender;
    std::int64_t time = 0; ///< seconds since 1970
    bool isRead = false;
    std::map<ItemId, int> gift;
    bool isCollected = false;
};

/// Coins that a friend sent and that wait to be collected.
struct FriendGift {
    UserId from;
    std::int64_t time = 0; ///< seconds since 1970
    Coins money = 0;
};

/// A salted, stretched hash of a password, as "pbkdf2-sha256$rounds$salt$hash" in hex: the password itself is
/// never kept.
std::string hashPassword(std::string_view password);
/// Whether `password` is the one that `hash` was made from. A damaged or empty hash matches nothing.
bool passwordMatches(std::string_view hash, std::string_view password);

/// A prize or item taken in the shop for vouchers, with where a physical prize was sent.
struct Exchange {
    int cid = 0;
    std::string name; ///< of the prize
    int type = 1;     ///< 1 virtual, 2 a physical good
    int num = 1;
    Coins consume = 0;     ///< vouchers spent
    std::int64_t time = 0; ///< seconds since 1970
    std::string receiver;
    std::string phone;
    std::string address;
};

/// The record of a player's hands of one rule set, with the best hand won.
struct BestRecord {
    int hands = 0;
    Coins biggestWin = 0; ///< at coin tables
    int bestScore = 0;    ///< of the best hand won
    /// That hand as the client lays it out: its melds by kind, its concealed tiles and its patterns. Empty before the
    /// first win.
    std::string bestHand;
    int kongs = 0; ///< of that hand
    int gens = 0;  ///< sets of four alike in that hand
    int wins = 0;  ///< that the player won within that hand
};

/// Counts every change of a number that the rank boards order accounts by, of any account: a board is kept until
/// the count moves.
std::uint64_t rankedChanges();
void countRankedChange();

/// A number that the rank boards order accounts by, unless `kRanked` is false. It reads as its number, and each change
/// of a ranked one, or a new account that holds one, moves `rankedChanges`; a copy, as a saved state takes, changes
/// nothing. What is added to it stops at the ends of its type, as a full purse or count does, and no value goes past
/// `kMost`.
template <class T, T kMost = std::numeric_limits<T>::max(), bool kRanked = true>
class Ranked {
public:
    using Plain = T;

    Ranked(T value = T{}) : m_value(std::min(value, kMost)) { changed(); }
    Ranked(const Ranked&) = default;
    Ranked& operator=(const Ranked& other) { return *this = other.m_value; }
    Ranked& operator=(T value) {
        m_value = std::min(value, kMost);
        changed();
        return *this;
    }
    Ranked& operator+=(T change) { return *this = saturatingSum(m_value, change); }
    Ranked& operator-=(T change) { return *this = m_value - change; }
    Ranked& operator++() { return *this += 1; }

    operator T() const { return m_value; }
    T get() const { return m_value; }

private:
    static void changed() {
        if constexpr (kRanked) countRankedChange();
    }

    T m_value;
};

/// A player's coins, which never go past what the packets that carry them hold: what play adds stops there.
using Purse = Ranked<Coins, kMostCoinsCarried>;
/// A player's phone-fee vouchers, kept as a purse is, within what the client keeps of them; no board orders by them.
using Vouchers = Ranked<Coins, kMostVouchersCarried, false>;

// Read from a state file as the plain numbers are.
void restore(const Json& saved, Ranked<int>& value);
void restore(const Json& saved, Ranked<Coins>& value);
/// Within the `Range` of the field list. A value past `kMost`, which it never takes, is read as `kMost`.
template <class T, T kMost, bool kRanked, class Bounds>
void restore(const Json& saved, Ranked<T, kMost, kRanked>& value, const Bounds& range) {
    T plain = value;
    restore(saved, plain, range);
    value = plain;
}

struct Account {
    UserId id;
    std::string deviceId;
    /// The bound phone number, or empty for a guest. Bound through `Accounts::bindPhone`.
    std::string phone;
    /// Of `hashPassword`, with the phone number.
    std::string passwordHash;
    std::string nick;
    std::string avatar; ///< a URL, or empty for the default picture
    int sex = 1;        ///< 0 is male
    Purse money;
    int exp = 0;
    int level = 1;
    Ranked<int> wins;
    int losses = 0;
    int draws = 0;
    Coins biggestWin = 0;
    std::int64_t registeredAt = 0; ///< seconds since 1970
    Ranked<int> winDay;            ///< when `wonToday` was counted
    Ranked<Coins> wonToday;        ///< what the hands of that day brought, less what they cost
    Ranked<int> lastWinDay;        ///< the day of hands before `winDay`
    Ranked<Coins> wonLastDay;      ///< what the hands of that day brought
    int peakAwardDay = 0;          ///< when the peak board's award was last collected
    int titleId = 0;
    int trumpets = 0;
    Vouchers huaFee;
    bool hasPaid = false;
    int payDay = 0;                      ///< of the last purchase
    int paidOnPayDay = 0;                ///< yuan paid that day
    bool isVerified = false;             ///< has given a real name
    std::set<std::string> redeemedCodes; ///< gift codes, each good once a player
    std::vector<Exchange> exchanges;     ///< oldest first

    // The free rewards. A day is a calendar day of the players, numbered from 1970.
    int signDay = 0;                ///< of the last sign-in
    int signStreak = 0;             ///< days signed in a row, up to that one
    int aidDay = 0;                 ///< of the last bankruptcy aid
    int aidsTaken = 0;              ///< on that day
    int giftDays = 0;               ///< days of the new player's gift collected
    int giftDay = 0;                ///< of the last of them
    int shareStatus = 0;            ///< 0 not shared, 1 shared, 2 rewarded
    int reviewStatus = 0;           ///< the same for reviewing the game
    std::map<int, int> boxStart;    ///< by treasure box: the hands played when its task began
    int goldBoxDay = 0;             ///< when the gold box, a day's purchase, was last opened
    int boxDay = 0;                 ///< of the last copper or silver box opened
    std::map<int, int> boxesOpened; ///< by treasure box: how many were opened on that day

    // Between players
    std::set<UserId> friends;
    std::set<UserId> askedBy; ///< who asked to be friends and waits for an answer
    std::map<UserId, std::string> aliases;
    std::map<UserId, int> giftSentDay; ///< when coins last went to that friend
    std::vector<FriendGift> gifts;
    int giftsTakenDay = 0; ///< of the last gift collected
    int giftsTaken = 0;    ///< on that day
    std::vector<Mail> mails;
    std::map<int, BestRecord> bestRecords; ///< by game type

    // Not saved: a bot is known by its id
    bool isBot = false;
    int tableId = 0; ///< where the seat is, or 0

    /// Stops at the largest `int`, as each of the counts does.
    int handsPlayed() const;
    /// Experience gained since this level began, and what the next level needs beyond that.
    int expInLevel() const;
    int expToNextLevel() const;
    /// Counts a finished hand, and pays the prize for a new level.
    void recordHand(Coins gain);
    void countWinnings(Coins gain, int day);
    Coins winningsOn(int day) const {
        return winDay == day ? wonToday.get() : lastWinDay == day ? wonLastDay.get() : 0;
    }
    int paidOn(int day) const { return payDay == day ? paidOnPayDay : 0; }
    /// What describes the player to the others at a table.
    TablePlayerInfo playerInfo() const;
    /// The text that describes the player in the friend service.
    std::string friendInfo() const;
    /// "3胜1平2负": wins, draws and losses
    std::string record() const;
    /// "48.5%"
    std::string winRate() const;
    /// A player may wear any title up to the one of the level reached.
    int titlesUnlocked() const;
    static std::string_view titleName(int id);
    std::string_view title() const { return titleName(std::min(titleId, titlesUnlocked() - 1)); }
    /// Throws away the mail and the friends' gifts that are older than `kMailKeptSeconds` at `now`.
    void dropOldMail(std::int64_t now);
};

/// Puts every stored number of `account` where reading it back stops and play is nearest to overflowing, with the
/// days of its counts and rewards `today`, for load runs and tests that play at those values. Its mail and friends'
/// gifts are sent `now` and carry the most that they may.
void putAtTheEdges(Account& account, int today, std::int64_t now);

/// The items of `Accounts::save` one after another, so that a large list need never be held whole.
void saveEachAccount(const std::map<UserId, Account>& accounts, const std::function<void(const Json& fields)>& take);

/// The first id of a guest; those below are the bots'.
inline constexpr int kFirstGuestId = 100'001;
/// One past the last id that a `UserId` holds.
inline constexpr std::int64_t kPastTheLastId = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

/// The ids that a new guest may not take although no account holds them: those that a run which ended without saving
/// them showed to its new guests, and those of the accounts in a state file that was set aside. A server whose state
/// lives on between runs keeps, before a new guest is shown an id, that the ids up to some way past it are taken.
struct GuestIds {
    /// No new guest takes an id below this.
    std::int64_t takenBelow = 0;
    /// What is already kept: ids below it may be shown without keeping more.
    std::int64_t keptBelow = 0;
    /// Keeps for good that no new guest may take an id below `end`, and tells whether it could; null keeps nothing, as
    /// for a server whose state ends with its run.
    std::function<bool(std::int64_t end)> keep;
};

/// How many ids each keeping of `GuestIds` reaches ahead, so that keeping costs a write for that many new guests.
inline constexpr std::int64_t kGuestIdsKeptAhead = 1000;

class Accounts {
public:
    /// `saved` is what `save` gave, or null. Throws `DamagedState` for anything else, and for an id that is given
    /// twice or that no bot or guest has.
    explicit Accounts(const Json& saved, GuestIds guestIds = {});
    Json save() const;

    /// Accounts never move or go away, so these may be kept.
    Account* find(UserId id);
    /// The device's guest: an account that was bound to a phone number signs in by number only.
    Account* findByDevice(std::string_view deviceId);
    Account* findByPhone(std::string_view phone);
    /// Binds the account to the number, or to none, and has the lookups follow: `Account::phone` changes only here.
    void bindPhone(Account& account, std::string phone);
    /// Null when the ids have run out, or when no more could be kept: a new guest never takes an id that another
    /// account had, nor one that an earlier run showed or a state file set aside holds.
    Account* addGuest(std::string deviceId);
    /// A bot that has no seat.
    Account& idleBot(Random& random);
    /// Puts `mail` into the box of `to`, under an id that no other mail of anyone's has; null when the ids have run
    /// out.
    Mail* sendMail(Account& to, Mail mail);

    const std::map<UserId, Account>& all() const { return m_accounts; }

private:
    Account& addBot();
    void index(const Account& account);
    void unindex(const Account& account);

    std::map<UserId, Account> m_accounts;
    /// The guests that no number is bound to, so that a sign-in does not walk every account.
    std::set<std::pair<std::string, UserId>, std::less<>> m_guestsByDevice;
    std::map<std::string, UserId, std::less<>> m_byPhone;
    int m_botCount = 0;
    int m_lastMailId = 0;
    std::int64_t m_nextGuestId = kFirstGuestId;
    GuestIds m_guestIds;
};

} // namespace mj::standin
