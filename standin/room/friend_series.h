// What makes a table a friend room: a series of hands that a room master opened and paid for, played for a score,
// and a number by which friends find it.
#pragma once

#include "protocol/packets/table_config.h"
#include "standin/play/seats.h"
#include "standin/room/bills.h"

#include <set>

namespace mj::standin {

struct FriendRoomSetup {
    int number = 0; ///< six digits
    UserId master;
    int rounds = 0;
    int playType = 0;
    bool swapThree = false;
    std::vector<int> options; ///< the rule set's, as the creation screen chose them
};

class FriendSeries {
public:
    explicit FriendSeries(FriendRoomSetup setup) : m_setup(std::move(setup)) {}

    const FriendRoomSetup& setup() const { return m_setup; }
    int number() const { return m_setup.number; }
    UserId master() const { return m_setup.master; }
    /// The hand in play or the last one, from 1; 0 before the first.
    int handNumber() const { return m_handNumber; }
    bool hasStarted() const { return m_handNumber > 0; }
    bool isOver() const { return std::ssize(m_hands) >= m_setup.rounds; }
    /// Between the first deal and the last result: seats are kept, and nobody new comes in.
    bool isRunning() const { return hasStarted() && !isOver(); }

    /// What a seat plays for: hands move these instead of coins.
    Coins& score(ServerSeat seat) { return m_scores[seat]; }

    /// A new series after a finished one starts from nothing; its id and its time are those of its first hand.
    void beginHand(std::int64_t now);
    void endHand(const BySeat<Coins>& gains) { m_hands.push_back(gains); }
    /// The banker of the series' first hand sits East until the series ends.
    ServerSeat east() const { return m_east; }
    void setEast(ServerSeat seat) { m_east = seat; }
    const std::string& battleId() const { return m_battleId; }

    FriendRoomInfo info(int tableId, Coins stake, Coins realMoney) const;
    /// One entry a seat, with the score of each hand played so far.
    std::vector<FriendRoomBillEntry> billEntries(const Seats& seats) const;
    /// The whole series so far, to be kept.
    Bill bill(const Seats& seats, GameType gameType, int level, Coins stake) const;

    // A player who wants to leave a running series asks the others, and goes only if all agree.

    std::optional<UserId> leaving() const { return m_leaving; }
    void askToLeave(UserId user) {
        m_leaving = user;
        m_agreed.clear();
    }
    /// True once everyone has agreed.
    bool agree(UserId voter, const std::vector<UserId>& voters);
    void dropRequest() { m_leaving.reset(); }

private:
    FriendRoomSetup m_setup;
    int m_handNumber = 0;
    ServerSeat m_east;
    std::string m_battleId;
    std::int64_t m_startedAt = 0;
    BySeat<Coins> m_scores{};
    std::vector<BySeat<Coins>> m_hands;
    std::optional<UserId> m_leaving;
    std::set<UserId> m_agreed;
};

} // namespace mj::standin
