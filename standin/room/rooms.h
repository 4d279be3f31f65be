// The open tables, and the ways to a seat at one.
#pragma once

#include "standin/room/table.h"

namespace mj {
enum class ChangeDeskType;
struct FriendCreateRoomReq;
} // namespace mj

namespace mj::standin {

class Rooms {
public:
    Rooms(Timeline& timeline, Accounts& accounts, std::uint64_t seed, RuleSetMaker makeRules);

    /// The next hand at any table is dealt so. Several are used up in order.
    void chooseWall(ChosenWall wall) { m_house.chosenWalls.push_back(std::move(wall)); }
    /// From here on, seats, bots and tiles follow from this seed.
    void setSeed(std::uint64_t seed);
    House& house() { return m_house; }
    const Bills& bills() const { return m_house.bills; }
    Bills& bills() { return m_house.bills; }

    /// Null for a player without a seat. Keep a `Handle`, since a table goes with its last person.
    Table* tableOf(UserId user);
    /// Whether tables of these rules can be opened.
    bool canPlay(GameType type) const;

    // Each of these is for a signed-in connection, and answers it. Whichever way is asked for, a player with a seat in
    // a hand is taken back to it.

    /// A new table; null is a level that does not exist.
    void enterLevel(Connection& connection, const Level* level);
    void enterTable(Connection& connection, int tableId);
    void changeTable(Connection& connection, ChangeDeskType type);
    /// A player who cannot afford the level any more loses the seat instead.
    void setReady(Connection& connection);
    /// The player becomes its master, and is ready at once if asked to be.
    void openFriendRoom(Connection& connection, const FriendCreateRoomReq& request);
    /// By the room's number. It needs no coins.
    void enterFriendRoom(Connection& connection, int number);

    /// Lets go of the tables that closed since the last call, and of no other: it looks at no open table.
    void removeClosedTables();
    /// Those held, open or closed since `removeClosedTables`.
    std::size_t tablesHeld() const { return m_tables.size(); }

private:
    Table* findTable(int id);
    /// Back to a seat that was kept.
    bool returnToSeat(Connection& connection);
    int freeRoomNumber();
    /// Tells a player who has fewer coins than that.
    bool canAfford(Connection& connection, const Level& level, Coins needed);
    void seatAtNewTable(Connection& connection, const Level& level);
    void moveTo(Connection& connection, Table& table);

    House m_house;
    RuleSetMaker m_makeRules;
    std::map<int, std::unique_ptr<Table>> m_tables;
    int m_lastTableId = 1000;
};

} // namespace mj::standin
