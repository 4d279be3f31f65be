#include "standin/room/table.h"

#include "protocol/packets/friend_requests.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/table_talk.h"
#include "standin/play/reports.h"

namespace mj::standin {
namespace {

constexpr int kWindRounds = 4;
constexpr int kDieFaces = 6;
constexpr Millis kBotsReadyTime = 500ms;
constexpr Millis kAllReadyTime = 500ms;

} // namespace

Table::Table(int id, const Level& level, std::unique_ptr<RuleSet> rules, House& house)
    : m_id(id), m_level(level), m_rules(std::move(rules)), m_house(house), m_seats(level.gameType) {
    for (const ServerSeat place : kServerSeats) seatBot(place);
}

bool Table::hasRoom() const {
    return !isPlaying() && std::ssize(people()) < PLAYER_COUNT;
}

InvitedTable Table::invitation() const {
    return {.iGameType = m_level.gameType,
            .iPlayType = m_rules->customs().playType,
            .iRoomId = m_id,
            .iLevel = m_level.id,
            .iGameName = std::string(gameName(m_level.gameType)) + std::string(m_level.name)};
}

void Table::enter(Connection& connection) {
    ServerSeat place = m_house.seating.pick(kServerSeats);
    while (!m_seats[place].isBot()) place = place.next();
    m_countdown.reset();
    vacate(place);
    seat(place, *connection.account());
    m_seats[place].connection = connection;

    LoginRoomRsp reply{config(), place, m_seats[place].coins()};
    for (const ServerSeat other : seatsAfter(place)) reply.iPlayersInfo.push_back(describe(other));
    m_seats.send(place, reply);
    sendRoomInfo(place);
}

void Table::rejoin(Connection& connection) {
    const ServerSeat place = seatOf(connection.account()->id);
    m_seats[place].connection = connection;

    ReconnSuccess reply = snapshot(m_hand->state(), m_seats, place, config());
    m_rules->completeSnapshot(*m_hand, reply);
    m_seats.send(place, reply);
    sendRoomInfo(place);
}

void Table::drop(UserId user) {
    const ServerSeat place = seatOf(user);
    m_seats[place].connection = nullptr;
    if (!isPlaying()) release(place);
}

void Table::leave(UserId user) {
    drop(user);
    if (isPlaying()) setTrustee(user, true);
}

void Table::seat(ServerSeat place, Account& account) {
    account.tableId = m_id;
    m_seats[place] = {&account};
    m_seats.broadcast(UserEnterBd{describe(place)});
}

void Table::seatBot(ServerSeat place) {
    // Bots bring what the level calls for, so that they can pay what they lose.
    constexpr int kLeastStakes = 150;
    constexpr int kMostStakes = 600;
    Account& bot = m_house.accounts.idleBot(m_house.seating);
    bot.money = m_level.toEnter + m_level.stake * m_house.seating.between(kLeastStakes, kMostStakes);
    seat(place, bot);
}

void Table::vacate(ServerSeat place) {
    Account& account = *std::exchange(m_seats[place], {}).account;
    account.tableId = 0;
    m_seats.broadcast(UserExitBd{account.id});
}

void Table::release(ServerSeat place) {
    m_countdown.reset();
    vacate(place);
    seatBot(place);
    if (!people().empty()) return readyBots();

    for (const Seat& bot : m_seats) bot.account->tableId = 0;
    destroy();
}

void Table::setReady(UserId user) {
    const ServerSeat place = seatOf(user);
    if (isPlaying() || m_seats[place].isReady) return;
    markReady(place);
    readyBots();
}

// The bots wait for the people, since a ready player's tiles are cleared from the screen.
void Table::readyBots() {
    if (!std::ranges::all_of(people(), [this](ServerSeat place) { return m_seats[place].isReady; })) return;

    m_house.timeline.after(m_countdown, kBotsReadyTime, [this] {
        for (const ServerSeat place : kServerSeats) {
            if (m_seats[place].isReady) continue;
            if (m_seats[place].coins() < m_level.toStay) {
                vacate(place);
                seatBot(place);
            }
            markReady(place);
        }
        m_house.timeline.after(m_countdown, kAllReadyTime, [this] { startHand(); });
    });
}

void Table::markReady(ServerSeat place) {
    m_seats[place].isReady = true;
    m_seats.broadcast(UserReadyBd{m_seats[place].id()});
}

HandSetup Table::nextSetup() {
    Random random(m_house.shuffles.next());
    const Customs& customs = m_rules->customs();
    const ServerSeat me = people().front();
    const ServerSeat firstBanker = toServerSeat(random.pick(kLocalSeats), me);

    HandSetup setup{.banker = m_hand ? m_hand->state().banker.next() : firstBanker,
                    .windRound = m_handsPlayed / PLAYER_COUNT % kWindRounds,
                    .dice = {random.between(1, kDieFaces), random.between(1, kDieFaces)},
                    .stake = m_level.stake,
                    .fee = m_level.fee,
                    .seed = random.next(),
                    .onOver = [this] { endHand(); }};
    if (m_house.chosenWalls.empty()) {
        setup.deal = dealShuffled(tileSet(customs.lastSuit), customs.deadTiles, random);
        return setup;
    }

    const ChosenWall chosen = std::move(m_house.chosenWalls.front());
    m_house.chosenWalls.pop_front();
    setup.deal = dealChosen(tileSet(customs.lastSuit), customs.deadTiles, random, chosen, me);
    setup.banker = toServerSeat(chosen.banker.value_or(chosen.nextDiscard.empty() ? SEAT_1 : SEAT_4), me);
    setup.dice = chosen.dice.value_or(setup.dice);
    return setup;
}

void Table::startHand() {
    m_hand = std::make_unique<Hand>(m_seats, *m_rules, m_house.timeline, nextSetup());
    m_seats.broadcast(GameReadyStartBd{m_hand->state().banker});
    if (m_handsPlayed == 0) m_seats.broadcast(GameCostBd{"本场每局收取台费" + std::to_string(m_level.fee) + "金币"});
    m_hand->start();
}

void Table::endHand() {
    ++m_handsPlayed;
    for (const ServerSeat place : kServerSeats) {
        m_seats[place].account->countWinnings(m_hand->state()[place].gain, m_house.today());
    }
    for (Seat& each : m_seats) each.isReady = each.isTrustee = false;
    for (const ServerSeat place : people()) {
        if (m_seats[place].connection) continue;
        m_house.onAbsenteeSettled(*m_seats[place].account);
        release(place);
    }
}

void Table::play(UserId user, const Move& move) {
    if (!isPlaying() || !m_hand->questions().answer(seatOf(user), move)) ++m_refusedMoves;
}

void Table::setTrustee(UserId user, bool isTrustee) {
    if (isPlaying()) return m_hand->questions().setTrustee(seatOf(user), isTrustee);
    m_seats.send(seatOf(user), UserAiBd{user, false});
}

void Table::throwProp(UserId user, const SendProp& request) {
    const ServerSeat place = seatOf(user);
    const auto refuse = [&](const char* why) { m_seats.send(place, UserProp{.flag = 0, .msg = why}); };
    if (request.p_id < 1 || request.p_id > kPropCount) return refuse("没有这种道具");
    if (!m_seats.seatOf(request.b_uid)) return refuse("对方已经离开");
    if (m_seats[place].account->money < m_level.toThrowProps()) return refuse("金币不足，无法使用道具");

    m_seats[place].account->money -= m_level.propPrice();
    m_seats.broadcast(
        UserProp{.mid = user, .changeMoney = m_level.propPrice(), .data = {{request.b_uid, request.p_id}}});
}

void Table::announceCoins() const {
    NoticeMoneyChangeRsp notice;
    for (const Seat& each : m_seats) {
        notice.iUserInfoJsons.push_back(Json::object({{"UID", each.id().value}, {"MONEY", each.coins()}}).encode());
    }
    m_seats.broadcast(notice);
}

std::vector<ServerSeat> Table::people() const {
    std::vector<ServerSeat> places;
    for (const ServerSeat place : kServerSeats) {
        if (!m_seats[place].isBot()) places.push_back(place);
    }
    return places;
}

SeatedPlayer Table::describe(ServerSeat place) const {
    const Seat& player = m_seats[place];
    return {player.id(), place, player.isReady, player.account->playerInfo(), player.coins()};
}

TableConfig Table::config() const {
    return {.iGameType = m_level.gameType,
            .iPlayType = m_rules->customs().playType,
            .iDi = m_level.stake,
            .iTai = m_level.fee,
            .iTotalQuan = kWindRounds,
            .iOutTime = kOutTime,
            .iOpTime = kOpTime,
            .iRoomId = m_id,
            .iLevel = m_level.id};
}

void Table::sendRoomInfo(ServerSeat place) const {
    RoomInfoBd info{.iGameType = m_level.gameType,
                    .iLevel = m_level.id,
                    .iTableType = static_cast<int>(m_level.gameType),
                    .iTableId = m_id,
                    .iRoomName = std::string(m_level.name),
                    .iObTime = kObserveTime,
                    .iPlayType = m_rules->customs().playType};
    m_rules->completeRoomInfo(info);
    m_seats.send(place, info);
}

} // namespace mj::standin
