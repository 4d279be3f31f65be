/*
 * Owns the tables and decides who may sit at which. Entering by level, table id or friend room
 * number first leads a player whose seat is still kept back to it; then come the checks, and
 * finally moveTo takes the player out of the former table and into the new one. Checks that fail
 * send their own refusal. A table that has closed stays in the map until removeClosedTables runs,
 * so searches must skip tables that are no longer alive.
 */
#include "standin/room/rooms.h"

#include "protocol/packets/room_entry.h"

#include <algorithm>

namespace mj::standin {
namespace {

constexpr LoginRoomErrType kTableFull{7};
constexpr int kFirstRoomNumber = 100'000;
constexpr int kLastRoomNumber = 999'999;
// A request for any other number of hands is refused.
constexpr std::array kSeriesLengths{4, 8, 16};
constexpr Coins kMostBasePoints = 100;

} // namespace

// Seating and shuffling draw from separate generators, so that picking a room number does not
// alter the tiles dealt later. setSeed must derive both in the same way, or one seed would give
// two different games.
Rooms::Rooms(Timeline& timeline, Accounts& accounts, std::uint64_t seed, RuleSetMaker makeRules)
    : m_house{timeline, accounts, Random(~seed), Random(seed)}, m_makeRules(std::move(makeRules)) {}

void Rooms::setSeed(std::uint64_t seed) {
    m_house.seating = Random(~seed);
    m_house.shuffles = Random(seed);
}

// Goes by the table id in the account. Null for an unknown user, and also when that table has
// closed.
Table* Rooms::tableOf(UserId user) {
    const Account* account = m_house.accounts.find(user);
    return account ? findTable(account->tableId) : nullptr;
}

Table* Rooms::findTable(int id) {
    const auto found = m_tables.find(id);
    return found != m_tables.end() && found->second->alive() ? found->second.get() : nullptr;
}

// The order matters: a player with a kept seat returns to it even if the level is null or has
// become too dear.
void Rooms::enterLevel(Connection& connection, const Level* level) {
    if (returnToSeat(connection)) return;
    if (!level) return connection.send(LoginRoomServerErr{});
    if (canAfford(connection, *level, level->toEnter)) seatAtNewTable(connection, *level);
}

void Rooms::enterTable(Connection& connection, int tableId) {
    if (returnToSeat(connection)) return;
    Table* table = findTable(tableId);
    if (!table) return connection.send(LoginRoomServerErr{});
    // Someone already at this table is refused as if it were full, which also keeps moveTo from
    // making the player leave the very table to be entered.
    if (tableId == connection.account()->tableId || !table->hasRoom()) return connection.send(LoginRoomErr{kTableFull});
    if (canAfford(connection, table->level(), table->level().toEnter)) moveTo(connection, *table);
}

void Rooms::changeTable(Connection& connection, ChangeDeskType type) {
    const auto refuse = [&](const char* why) { connection.send(ChangeDeskErr{-1, why}); };
    const Account& account = *connection.account();
    const Table* table = findTable(account.tableId);
    if (!table) return refuse("您不在房间内");
    if (table->friendSeries()) return refuse("好友房不能换桌");
    if (table->isPlaying() && !table->isDoneWithHand(account.id)) return refuse("请在游戏结束后进行");

    const Level& now = table->level();
    // Staying asks less than entering: with 16,000 coins a player of 初级场 may change tables there,
    // although entering it anew takes 30,000.
    const bool maySitOn = account.money >= now.toStay && account.money <= now.ceiling;
    // The result of levelFor can be dereferenced because friend rooms were turned away above: the
    // present level comes from levels(), so at least that one matches.
    const Level next =
        type == ChangeDeskType::Change && maySitOn ? now : *levelFor(now.gameType, account.money, now.playType);
    // Needed because levelFor falls back to the lowest level: 1,500 coins still yield the first
    // tier, which asks 2,000 to stay.
    if (account.money < next.toStay) return refuse("金币不足，无法换桌");
    seatAtNewTable(connection, next);
}

void Rooms::setReady(Connection& connection) {
    const UserId user = connection.account()->id;
    Table* table = tableOf(user);
    if (!table || table->isPlaying()) return;
    // If the coins fall short, canAfford has sent the reason and the player loses the seat. Friend
    // levels ask 0 to stay.
    canAfford(connection, table->level(), table->level().toStay) ? table->setReady(user) : table->leave(user);
}

void Rooms::removeClosedTables() {
    // The list is emptied before the loop, so ids noted while tables are being destroyed wait for
    // the next call instead of disturbing this one.
    for (const int id : std::exchange(m_house.closedTables, {})) {
        const auto found = m_tables.find(id);
        if (found != m_tables.end() && !found->second->alive()) m_tables.erase(found);
    }
}

// True means that the player has been led back and the caller must do nothing more. A table that
// no longer keeps its seats gives false, and the player may go elsewhere.
bool Rooms::returnToSeat(Connection& connection) {
    Table* table = tableOf(connection.account()->id);
    if (!table || !table->keepsSeats()) return false;
    if (table->isPlaying()) {
        table->rejoin(connection);
    } else {
        table->comeBack(connection);
    }
    return true;
}

bool Rooms::canPlay(GameType type) const {
    // Makes a rule set just to see whether there is one, and discards it.
    return m_makeRules(type) != nullptr;
}

void Rooms::openFriendRoom(Connection& connection, const FriendCreateRoomReq& request) {
    if (returnToSeat(connection)) return;
    const Level* chosen = friendLevel(request.iLevel);
    auto rules = chosen ? m_makeRules(chosen->gameType) : nullptr;
    // Checking the length here also bounds the fee reckoned below, at most 200 × 16 = 3,200.
    if (!rules || std::ranges::find(kSeriesLengths, request.iRoundNum) == kSeriesLengths.end()) {
        return connection.send(LoginRoomServerErr{});
    }
    // A copy, since the list of friend levels is shared by all rooms and the stake is this room's
    // own. A base point of 0 becomes 1, and 500 becomes 100.
    Level level = *chosen;
    level.stake = std::clamp<Coins>(request.iBasePoint, 1, kMostBasePoints);
    // Only checks that the master has the whole series' fee, 1,600 for 8 hands; nothing is taken
    // here.
    if (!canAfford(connection, level, level.fee * request.iRoundNum)) return;

    const int id = ++m_lastTableId;
    FriendRoomSetup setup{.number = freeRoomNumber(),
                          .master = connection.account()->id,
                          .rounds = request.iRoundNum,
                          .playType = request.iPlayType,
                          .swapThree = request.iHuan3,
                          .options = request.iExtend};
    Table& table = *(m_tables[id] = std::make_unique<Table>(id, level, std::move(rules), m_house, std::move(setup)));
    moveTo(connection, table);
    if (request.iReady) table.setReady(connection.account()->id);
}

// Unlike the other ways in, this asks for no coins, as the master pays the fee.
void Rooms::enterFriendRoom(Connection& connection, int number) {
    if (returnToSeat(connection)) return;
    const auto found = std::ranges::find_if(m_tables, [number](const auto& entry) {
        const FriendSeries* series = entry.second->friendSeries();
        return entry.second->alive() && series && series->number() == number;
    });
    if (found == m_tables.end()) return connection.send(LoginRoomServerErr{});
    Table& table = *found->second;
    if (table.id() == connection.account()->tableId || !table.hasRoom())
        return connection.send(LoginRoomErr{kTableFull});
    moveTo(connection, table);
}

int Rooms::freeRoomNumber() {
    while (true) {
        const int number = m_house.seating.between(kFirstRoomNumber, kLastRoomNumber);
        // Closed tables that are still in the map count as well, so their numbers are not given
        // out until they are removed.
        const bool taken = std::ranges::any_of(m_tables, [number](const auto& entry) {
            const FriendSeries* series = entry.second->friendSeries();
            return series && series->number() == number;
        });
        if (!taken) return number;
    }
}

// Sends the refusal itself, so a caller that gets false returns without another reply.
bool Rooms::canAfford(Connection& connection, const Level& level, Coins needed) {
    if (connection.account()->money >= needed) return true;
    connection.send(LoginRoomErr{
        .iErrType = LoginRoomErrType::NOT_ENOUGH_MONEY, .iGameType = level.gameType, .iNeedMoney = needed});
    return false;
}

void Rooms::seatAtNewTable(Connection& connection, const Level& level) {
    auto rules = m_makeRules(level.gameType);
    // Tested before an id is used or a table made, so a failure leaves the player where they were.
    if (!rules) return connection.send(LoginRoomServerErr{});
    const int id = ++m_lastTableId;
    moveTo(connection, *(m_tables[id] = std::make_unique<Table>(id, level, std::move(rules), m_house)));
}

void Rooms::moveTo(Connection& connection, Table& table) {
    const UserId user = connection.account()->id;
    // Leaving comes first, so that the player does not hold seats at two tables.
    if (Table* former = tableOf(user)) former->leave(user);
    table.enter(connection);
}

} // namespace mj::standin
