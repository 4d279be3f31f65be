/*
 * Keeps finished bills in memory and carries them to and from JSON. Loading gathers bills in a
 * local list and adds them to the kept ones only once the whole input has been read; saving writes
 * the same field names that loading asks for, so the two must change together. The lookups return
 * pointers into the vector of bills, which hold only until a later add or load makes it grow.
 */
#include "standin/room/bills.h"

#include "base/saturating.h"
#include "standin/stored.h"

#include <algorithm>

namespace mj::standin {
namespace {

/// A value for each of the four seats.
template <class T>
void restoreSeats(const Json& saved, std::array<T, 4>& seats) {
    // The loop below indexes the four seats without a check of its own, so it relies on the size
    // passed here. Seats beyond the stored entries would keep their default.
    const std::vector<Json>& stored = storedList(saved, seats.size());
    for (std::size_t seat = 0; seat < stored.size(); ++seat)
        readWithin(seat, [&] { restore(stored[seat], seats[seat]); });
}

} // namespace

// Adds up each seat over the hands: {10, -5, -5, 0} and {-4, 8, -4, 0} give {6, 3, -9, 0}. Sums
// that would overflow are held at the limit, and a bill without hands gives four zeros.
std::array<Coins, 4> Bill::totals() const {
    std::array<Coins, 4> sums{};
    for (const auto& hand : hands) {
        for (std::size_t i = 0; i < sums.size(); ++i) addSaturating(sums[i], hand[i]);
    }
    return sums;
}

// The master's own score counts towards the maximum: with totals {50, 30, -40, -40} and the master
// first, nobody may tip. With {30, 30, -20, -40} and the master last, both leaders may. Whether
// the player has tipped before is not looked at here.
bool Bill::mayTip(UserId player) const {
    const auto seat = std::ranges::find(players, player);
    if (seat == players.end() || player == master) return false;
    const auto sums = totals();
    const Coins mine = sums[static_cast<std::size_t>(seat - players.begin())];
    // Without the test for above 0, a series that ended 0 all round would make everyone a leader.
    return mine > 0 && mine == std::ranges::max(sums);
}

// Adds to the bills already held instead of replacing them, so loading the same input twice would
// hold each bill twice.
void Bills::load(const Json& saved) {
    std::vector<Bill> loaded;
    eachStored(saved, [&loaded](const Json& item) {
        const Json& fields = storedObject(item);
        // The reference lasts only for this item, since adding the next one may move the list.
        Bill& bill = loaded.emplace_back();
        restoreField(fields, "id", bill.id);
        restoreField(fields, "roomNumber", bill.roomNumber);
        // A bill without its rule set would show nothing to the players.
        bill.gameType = readWithin("gameType", [&] { return storedEnum<GameType>(fields["gameType"]); });
        restoreField(fields, "level", bill.level);
        restoreField(fields, "playType", bill.playType);
        restoreField(fields, "basePoint", bill.basePoint);
        restoreField(fields, "master", bill.master);
        restoreField(fields, "rounds", bill.rounds, kNotNegative<int>);
        restoreField(fields, "time", bill.time);
        readWithin("players", [&] { restoreSeats(fields["players"], bill.players); });
        readWithin("hands", [&] {
            eachStored(fields["hands"], [&bill](const Json& hand) { restoreSeats(hand, bill.hands.emplace_back()); });
        });
        restoreField(fields, "tippedBy", bill.tippedBy);
        restoreField(fields, "options", bill.options);
    });
    // Kept as the last step, so that an exception from any bill above leaves the held ones
    // untouched.
    m_bills.insert(m_bills.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
}

Json Bills::save() const {
    Json saved = Json::array();
    for (const Bill& bill : m_bills) {
        Json players = Json::array();
        for (const UserId id : bill.players) players.push(id.value);
        Json hands = Json::array();
        for (const auto& hand : bill.hands) hands.push(Json::array({hand[0], hand[1], hand[2], hand[3]}));
        Json tippedBy = Json::array();
        for (const UserId giver : bill.tippedBy) tippedBy.push(giver.value);
        Json options = Json::array();
        for (const int option : bill.options) options.push(option);
        saved.push(Json::object({{"id", bill.id},
                                 {"roomNumber", bill.roomNumber},
                                 {"gameType", static_cast<int>(bill.gameType)},
                                 {"level", bill.level},
                                 {"playType", bill.playType},
                                 {"basePoint", bill.basePoint},
                                 {"master", bill.master.value},
                                 {"rounds", bill.rounds},
                                 {"time", bill.time},
                                 {"players", std::move(players)},
                                 {"hands", std::move(hands)},
                                 {"tippedBy", std::move(tippedBy)},
                                 {"options", std::move(options)}}));
    }
    return saved;
}

// Bills are added at the end, so walking backwards gives the latest first. The result is empty for
// a player who sat in none.
std::vector<const Bill*> Bills::of(UserId player) const {
    std::vector<const Bill*> found;
    for (auto bill = m_bills.rbegin(); bill != m_bills.rend(); ++bill) {
        if (std::ranges::find(bill->players, player) != bill->players.end()) found.push_back(&*bill);
    }
    return found;
}

// Null if no bill has the id; if several had it, the earliest added would be found.
const Bill* Bills::find(std::string_view id) const {
    const auto found = std::ranges::find(m_bills, id, &Bill::id);
    return found == m_bills.end() ? nullptr : &*found;
}

Bill* Bills::find(std::string_view id) {
    // The cast only takes back the const that as_const put on for the shared search; this overload
    // runs on a Bills that may be changed.
    return const_cast<Bill*>(std::as_const(*this).find(id));
}

} // namespace mj::standin
