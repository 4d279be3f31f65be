// A table between and across hands: who sits there, who is ready, and what they say. Bots fill the empty seats.
#pragma once

#include "standin/play/hand.h"
#include "standin/room/friend_series.h"
#include "standin/room/levels.h"

namespace mj {
struct InvitedTable;
struct SeatedPlayer;
struct SendProp;
} // namespace mj

namespace mj::standin {

/// What all tables share.
struct House {
    Timeline& timeline;
    Accounts& accounts;
    Random seating;  ///< chooses seats and bots
    Random shuffles; ///< gives each hand its seed, so that the tiles do not depend on who came and went
    std::deque<ChosenWall> chosenWalls;
    /// A hand has ended for a player who was not there to see the result.
    std::function<void(const Account& account)> onAbsenteeSettled;
    /// The players' calendar day.
    std::function<int()> today = [] { return 0; };
    /// Seconds since 1970.
    std::function<std::int64_t()> unixTime = [] { return 0; };
    Bills bills;
    /// Plays a faulty server for tests: a leave that everyone has granted is never carried out.
    bool ignoresGrantedLeaves = false;
    /// Of the tables that closed since the rooms last let them go.
    std::vector<int> closedTables;
};

/// It is `alive` until the last person has left. Calls that name a user are for one who sits here. A friend room opens
/// with empty seats, which wait for friends; one that stays empty for a while is given a bot.
class Table final : public Owner {
public:
    /// A friend room plays `level` at the stake that its master chose.
    Table(int id, const Level& level, std::unique_ptr<RuleSet> rules, House& house,
          std::optional<FriendRoomSetup> friendRoom = {});

    int id() const { return m_id; }
    const Level& level() const { return m_level; }
    const Seats& seats() const { return m_seats; }
    ServerSeat seatOf(UserId user) const { return m_seats.seatOf(user).value(); }
    RuleSet& rules() { return *m_rules; }
    /// The hand in play or, until the next deal, the one that ended. Null before the first.
    Hand* hand() { return m_hand.get(); }
    bool isPlaying() const { return m_hand && !m_hand->state().isOver; }
    /// The moves that were refused as illegal or out of turn.
    int refusedMoves() const { return m_refusedMoves; }
    /// Null at a coin table.
    const FriendSeries* friendSeries() const { return m_series ? &*m_series : nullptr; }
    /// A seat is kept for its player until the end of a hand or of a friend room's series.
    bool keepsSeats() const { return isPlaying() || (m_series && m_series->isRunning()); }
    /// At a coin table, a player whose part in the hand is over while the others play on, as a blood-battle winner's
    /// is: he may go, and the hand still settles his seat as if he had stayed.
    bool isDoneWithHand(UserId user) const;

    /// Between hands, a person may take a bot's seat.
    bool hasRoom() const;
    int peopleCount() const { return static_cast<int>(people().size()); }
    /// What a friend is told who is asked to come here.
    InvitedTable invitation() const;
    void enter(Connection& connection);
    /// Shows the hand in play to a player who comes back to it.
    void rejoin(Connection& connection);
    /// Takes back a player whose seat was kept between hands.
    void comeBack(Connection& connection);
    /// The player's connection is gone. A seat in a hand is kept until that ends, and its clock runs as ever.
    void drop(UserId user);
    /// Likewise, but the server plays on for the player at once. One who is done with the hand is free at once to sit
    /// elsewhere, and his seat here waits only for the hand's result.
    void leave(UserId user);

    void setReady(UserId user);
    void play(UserId user, const Move& move);
    void setTrustee(UserId user, bool isTrustee);
    void throwProp(UserId user, const SendProp& request);
    /// Tells everyone the coins of everyone.
    void announceCoins() const;

    // Leaving a friend room: during a series the others vote on it, and if all agree the room is dissolved.

    void askToLeave(UserId user);
    void vote(UserId voter, UserId applicant, bool agrees);

private:
    void teardown() override { m_house.closedTables.push_back(m_id); }
    void seat(ServerSeat place, Account& account);
    void seatBot(ServerSeat place);
    void vacate(ServerSeat place);
    /// Gives a bot each seat that has waited long enough for a friend and waits for the next, then sees whether the
    /// hand can start.
    void waitForFriends();
    void release(ServerSeat place);
    void readyBots();
    void markReady(ServerSeat place);
    void startHand();
    void endHand();
    HandSetup nextSetup();
    void welcome(ServerSeat place) const;
    /// Ends the room and sends everyone away.
    void dissolve(UserId by);
    /// The series' scores to everyone; a finished one also goes into the bills. 0 ends it early, 1 at its end.
    void sendBill(int status);
    /// People whose answer counts.
    std::vector<UserId> connectedPeople() const;

    std::vector<ServerSeat> people() const;
    SeatedPlayer describe(ServerSeat place) const;
    TableConfig config(ServerSeat viewer) const;
    void sendRoomInfo(ServerSeat place) const;

    int m_id;
    Level m_level;
    std::unique_ptr<RuleSet> m_rules;
    House& m_house;
    Seats m_seats;
    std::unique_ptr<Hand> m_hand;
    std::optional<FriendSeries> m_series;
    Scope m_countdown{*this}; ///< from the last person's ready to the deal
    Scope m_seatWait{*this};  ///< until the next empty seat is given a bot
    BySeat<Millis> m_emptySince{};
    int m_handsPlayed = 0;
    int m_refusedMoves = 0;
};

} // namespace mj::standin
