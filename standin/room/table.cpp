/*
 * Seats people and bots at one table and carries the table from hand to hand. A hand begins when
 * the people are ready: `setReady` leads to `readyBots`, which marks the bots after a delay and
 * then calls `startHand`, and the finished hand calls back into `endHand`. Someone who goes away
 * passes through `drop`, which keeps the seat for now or gives it up in `release`. The seats, the
 * current hand and the optional friend series are the shared state: with a series, empty seats
 * wait for friends and `dissolve` ends the room, while without one a bot fills each gap at once.
 */
#include "standin/room/table.h"

#include "protocol/packets/friend_requests.h"
#include "protocol/packets/friend_room.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/table_talk.h"
#include "standin/play/reports.h"
#include "standin/room/best_records.h"

namespace mj::standin {
namespace {

// Also sent to the players as `iTotalQuan`, so the wind shown and the wind counted in `nextSetup`
// stay in step.
constexpr int kWindRounds = 4;
constexpr int kDieFaces = 6;
constexpr Millis kBotsReadyTime = 500ms;
constexpr Millis kAllReadyTime = 500ms;
/// Before a friend room's series, an empty seat waits this long for a friend, and then a bot takes it.
constexpr Millis kFriendsArrivalTime = 30s;

} // namespace

Table::Table(int id, const Level& level, std::unique_ptr<RuleSet> rules, House& house,
             std::optional<FriendRoomSetup> friendRoom)
    : m_id(id), m_level(level), m_rules(std::move(rules)), m_house(house), m_seats(level.gameType) {
    // The play type has to be read before the setup is moved into the series below. A friend
    // room's own choice goes before the level's.
    m_rules->openTable(friendRoom ? std::optional(friendRoom->playType) : level.playType);
    if (friendRoom) {
        m_series.emplace(std::move(*friendRoom));
        // No timer starts here. The seats count as empty from now, and the first `enter` sets the
        // wait going.
        m_emptySince.fill(m_house.timeline.now());
        return;
    }
    for (const ServerSeat place : kServerSeats) seatBot(place);
}

// Bots do not count, since `enter` puts one out for a person: three people and a bot leave room
// for one more.
bool Table::hasRoom() const {
    return !keepsSeats() && std::ssize(people()) < PLAYER_COUNT;
}

// The friend room id is 0 at a coin table, while `iRoomId` carries the table's own id in both
// cases.
InvitedTable Table::invitation() const {
    return {.iGameType = m_level.gameType,
            .iPlayType = m_rules->customs().playType,
            .iRoomId = m_id,
            .iLevel = m_level.id,
            .iGameName = std::string(gameName(m_level.gameType)) + m_level.title(),
            .iFriendRoomId = m_series ? m_series->number() : 0};
}

// Call it only when `hasRoom` holds. The search below goes round until it finds an empty seat or a
// bot's, and with four people seated it would not end.
void Table::enter(Connection& connection) {
    // An empty seat before a bot's.
    const bool anyEmpty = std::ranges::any_of(m_seats, &Seat::isEmpty);
    ServerSeat place = m_house.seating.pick(kServerSeats);
    while (anyEmpty ? !m_seats[place].isEmpty() : !m_seats[place].isBot()) place = place.next();
    // A deal that is being counted down to is called off, since the newcomer is not ready yet. The
    // next `setReady` starts the countdown anew.
    m_countdown.reset();
    if (!m_seats[place].isEmpty()) vacate(place);
    seat(place, *connection.account());
    // Set after `seat`, which replaces the whole seat and would wipe the connection. The newcomer
    // learns who is here from `welcome`, which needs the connection in place.
    m_seats[place].connection = connection;
    welcome(place);
    if (m_series) waitForFriends();
}

// Only the connection changes. The ready mark and the score stay as the player left them.
void Table::comeBack(Connection& connection) {
    const ServerSeat place = seatOf(connection.account()->id);
    m_seats[place].connection = connection;
    welcome(place);
}

void Table::welcome(ServerSeat place) const {
    LoginRoomRsp reply{config(place), place, m_seats[place].coins()};
    for (const ServerSeat other : seatsAfter(place)) {
        // `describe` reads the account, so an empty seat must be skipped.
        if (!m_seats[other].isEmpty()) reply.iPlayersInfo.push_back(describe(other));
    }
    m_seats.send(place, reply);
    sendRoomInfo(place);
}

// Needs a hand, as `m_hand` is read without a check. The rules fill in their part of the snapshot
// before it is sent.
void Table::rejoin(Connection& connection) {
    const ServerSeat place = seatOf(connection.account()->id);
    m_seats[place].connection = connection;

    ReconnSuccess reply = snapshot(m_hand->state(), m_seats, place, config(place));
    if (m_series) reply.iEastSeatId = m_series->east();
    m_rules->completeSnapshot(*m_hand, reply);
    m_seats.send(place, reply);
    sendRoomInfo(place);
}

void Table::drop(UserId user) {
    const ServerSeat place = seatOf(user);
    // Cleared before anything else, so that even a kept seat counts as absent: `endHand` gives it
    // up and `connectedPeople` passes over it.
    m_seats[place].connection = nullptr;
    if (keepsSeats()) return;
    // A friend room does not outlast its master.
    if (m_series && user == m_series->master()) return dissolve(user);
    release(place);
}

// Not so with a series, whose next hand needs the same four players.
bool Table::isDoneWithHand(UserId user) const {
    return isPlaying() && !m_series && !m_hand->referee().isInPlay(seatOf(user));
}

void Table::leave(UserId user) {
    if (isDoneWithHand(user)) {
        const ServerSeat place = seatOf(user);
        m_seats[place].connection = nullptr;
        // The account is free for another table, yet the seat still points to it, so that the hand
        // can settle. `vacate` later compares the table id for this reason.
        m_seats[place].account->tableId = 0;
        return;
    }
    drop(user);
    // During a hand `drop` has kept the seat, so the player can still be found. Between hands the
    // seat may be gone by now, and `seatOf` would throw.
    if (isPlaying()) setTrustee(user, true);
}

// Overwrites the seat, so ready mark, trustee mark and connection start afresh.
void Table::seat(ServerSeat place, Account& account) {
    account.tableId = m_id;
    m_seats[place] = {&account};
    // The score belongs to the place, not to the player. The seat merely points into the series,
    // which must outlive it.
    if (m_series) m_seats[place].score = &m_series->score(place);
    m_seats.broadcast(UserEnterBd{describe(place)});
}

void Table::seatBot(ServerSeat place) {
    // Bots bring what the level calls for, so that they can pay what they lose.
    constexpr int kLeastStakes = 150;
    constexpr int kMostStakes = 600;
    Account& bot = m_house.accounts.idleBot(m_house.seating);
    // Sets the money anew, whatever the bot had before. With 1000 to enter and a stake of 10, a
    // bot brings from 2500 to 7000.
    bot.money = m_level.toEnter + m_level.stake * m_house.seating.between(kLeastStakes, kMostStakes);
    seat(place, bot);
}

// The seat must be taken. It is emptied before the broadcast, so the message goes to those who
// remain.
void Table::vacate(ServerSeat place) {
    Account& account = *std::exchange(m_seats[place], {}).account;
    // One who was let go during the hand may sit at another table by now.
    if (account.tableId == m_id) account.tableId = 0;
    m_seats.broadcast(UserExitBd{account.id});
}

// Gives the seat up for good, and closes the table if no person is left.
void Table::release(ServerSeat place) {
    m_countdown.reset();
    vacate(place);
    if (m_series) {
        m_emptySince[place] = m_house.timeline.now();
    } else {
        seatBot(place);
    }
    // The one who left may have been the last who was not ready, so the table is looked at again.
    // At a coin table no seat is empty by now, and the call goes straight on to `readyBots`.
    if (!people().empty()) return waitForFriends();

    for (const Seat& bot : m_seats) {
        if (bot.account) bot.account->tableId = 0;
    }
    destroy();
}

void Table::waitForFriends() {
    // One timer serves all empty seats, set for the earliest that falls due. If seats were emptied
    // at 10 s and 25 s, the first gets its bot at 40 s and the timer is set again for 55 s.
    m_seatWait.reset();
    std::optional<Millis> next;
    for (const ServerSeat place : kServerSeats) {
        if (!m_seats[place].isEmpty()) continue;
        const Millis due = m_emptySince[place] + kFriendsArrivalTime;
        if (due <= m_house.timeline.now()) {
            seatBot(place);
        } else if (!next || due < *next) {
            next = due;
        }
    }
    if (next) m_house.timeline.after(m_seatWait, *next - m_house.timeline.now(), [this] { waitForFriends(); });
    readyBots();
}

void Table::setReady(UserId user) {
    const ServerSeat place = seatOf(user);
    // A second ready, or one sent during a hand, changes nothing and does not restart the
    // countdown.
    if (isPlaying() || m_seats[place].isReady) return;
    markReady(place);
    readyBots();
}

// The bots wait for the people, since a ready player's tiles are cleared from the screen.
void Table::readyBots() {
    // The server plays on for whoever is away during a series.
    if (m_series && m_series->isRunning()) {
        for (const ServerSeat place : people()) {
            if (!m_seats[place].connection && !m_seats[place].isReady) markReady(place);
        }
    }
    // Looks at all people afresh, so this method may be called after any change of seats or ready
    // marks.
    if (!std::ranges::all_of(people(), [this](ServerSeat place) { return m_seats[place].isReady; })) return;
    // A friend room's series waits for four players.
    if (std::ranges::any_of(m_seats, &Seat::isEmpty)) return;

    // Both steps, first the bots' ready and then the deal, run in `m_countdown`. Resetting it
    // stops whichever is pending, as `enter`, `release` and `dissolve` do.
    m_house.timeline.after(m_countdown, kBotsReadyTime, [this] {
        for (const ServerSeat place : kServerSeats) {
            if (m_seats[place].isReady) continue;
            // The people were ready before the countdown began, so whoever is unready here is a
            // bot. One that has lost too much to stay makes way for another with fresh money.
            if (!m_series && m_seats[place].coins() < m_level.toStay) {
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
    // One generator serves the whole hand, so the order of the draws below decides what a seed
    // yields. `firstBanker` is drawn even when it is not needed, which keeps the later draws in
    // the same place.
    Random random(m_house.shuffles.next());
    const Customs& customs = m_rules->customs();
    const ServerSeat me = people().front();
    const ServerSeat firstBanker = toServerSeat(random.pick(kLocalSeats), me);

    // `m_hand` is still the previous hand here, and its banker hands on to the next seat whoever
    // won. With four players, hands 0 to 3 have wind round 0, hands 4 to 7 round 1, and hand 16 is
    // back at 0.
    HandSetup setup{.banker = m_hand ? m_hand->state().banker.next() : firstBanker,
                    .windRound = m_handsPlayed / PLAYER_COUNT % kWindRounds,
                    .dice = {random.between(1, kDieFaces), random.between(1, kDieFaces)},
                    .stake = m_level.stake,
                    .fee = m_series ? 0 : m_level.fee,
                    .seed = random.next(),
                    .onOver = [this] { endHand(); }};
    if (m_house.chosenWalls.empty()) {
        setup.deal = dealShuffled(tileSet(customs.lastSuit), customs.deadTiles, random);
        return setup;
    }

    const ChosenWall chosen = std::move(m_house.chosenWalls.front());
    m_house.chosenWalls.pop_front();
    setup.deal = dealChosen(tileSet(customs.lastSuit), customs.deadTiles, random, chosen, me);
    // Replaces the rotation, and the hand after this one goes on from the banker set here. If none
    // is chosen, seat 1 as counted from `me` begins, or seat 4 when the wall names a next discard.
    setup.banker = toServerSeat(chosen.banker.value_or(chosen.nextDiscard.empty() ? SEAT_1 : SEAT_4), me);
    setup.dice = chosen.dice.value_or(setup.dice);
    return setup;
}

void Table::startHand() {
    if (m_series && !m_series->isRunning()) {
        // The master pays for the whole series at its first hand.
        Account& master = *m_house.accounts.find(m_series->master());
        // For example, a fee of 50 and 8 rounds cost the master 400 at once. The hands of a series
        // then carry a fee of 0.
        const Coins fee = m_level.fee * m_series->setup().rounds;
        // Ends the room before any coins are taken and before the series runs, so no bill is sent.
        if (master.money < fee) return dissolve(master.id);
        master.money -= fee;
        m_series->beginHand(m_house.unixTime());
    } else if (m_series) {
        m_series->beginHand(m_house.unixTime());
    }
    m_hand = std::make_unique<Hand>(m_seats, *m_rules, m_house.timeline, nextSetup());
    // East is fixed by the first hand's banker and stays so while the banker moves on. `rejoin`
    // sends it.
    if (m_series && m_series->handNumber() == 1) m_series->setEast(m_hand->state().banker);
    m_seats.broadcast(GameReadyStartBd{m_hand->state().banker, m_series ? m_series->handNumber() : 0});
    if (m_handsPlayed == 0 && !m_series) {
        m_seats.broadcast(GameCostBd{"本场每局收取台费" + std::to_string(m_level.fee) + "金币"});
    }
    // Comes last, so that the players know the banker before the play begins.
    m_hand->start();
}

// Runs as the hand's `onOver`. The hand itself stays in `m_hand`, since its result is read here
// and its banker by `nextSetup`.
void Table::endHand() {
    ++m_handsPlayed;
    for (const ServerSeat place : kServerSeats) {
        recordBest(*m_seats[place].account, m_level.gameType, m_hand->state(), place, !m_series);
    }
    for (Seat& each : m_seats) each.isReady = each.isTrustee = false;
    if (m_series) {
        BySeat<Coins> gains;
        for (const ServerSeat place : kServerSeats) gains[place] = m_hand->state()[place].gain;
        m_series->endHand(gains);
        // Everyone has to be ready again for the next round, and this call marks those who are
        // away.
        if (m_series->isRunning()) return readyBots();
        sendBill(1);
        // The series has stopped running, so `dissolve` does not send a second bill.
        if (!m_seats[seatOf(m_series->master())].connection) return dissolve(m_series->master());
    } else {
        // Counted for coin tables alone: the gains of a friend room are points in its series.
        for (const ServerSeat place : kServerSeats) {
            m_seats[place].account->countWinnings(m_hand->state()[place].gain, m_house.today());
        }
    }
    for (const ServerSeat place : people()) {
        if (m_seats[place].connection) continue;
        // Told before `release`, while the account still has its seat.
        m_house.onAbsenteeSettled(*m_seats[place].account);
        release(place);
    }
}

void Table::askToLeave(UserId user) {
    const ServerSeat place = seatOf(user);
    const auto answer = [&](int status, std::string message) {
        m_seats.send(place, FriendLeaveRoomResp{user, status, std::move(message)});
    };
    if (!m_series) return answer(1, "这里不是好友房");
    if (isPlaying()) return answer(1, "请在游戏结束后退出房间");
    if (!m_series->isRunning()) {
        if (user == m_series->master()) return dissolve(user);
        // Sent before `release`, because afterwards the seat no longer leads to this player.
        answer(0, {});
        m_seats.send(place, LogoutRoomRsp{});
        return release(place);
    }
    if (m_series->leaving()) return answer(1, "已有玩家申请离开，请等待大家表决");

    m_series->askToLeave(user);
    // During a series, status 0 says that the request has been taken up, not that the player may
    // go.
    answer(0, {});
    std::vector<UserId> voters = connectedPeople();
    std::erase(voters, user);
    for (const UserId voter : voters) {
        m_seats.send(seatOf(voter), FriendLeaveRoomNoti{user, m_seats[place].account->nick});
    }
    // Bots and absent players do not stand in the way.
    if (voters.empty()) dissolve(user);
}

void Table::vote(UserId voter, UserId applicant, bool agrees) {
    // Ignores a vote on a request that is no longer open, and the applicant's own.
    if (!m_series || m_series->leaving() != applicant || voter == applicant) return;
    if (!agrees) {
        m_series->dropRequest();
        const Account& refuser = *m_seats[seatOf(voter)].account;
        // In the words of the question that was put: the master asked to dissolve the room, anyone else to leave it.
        const char* refused = applicant == m_series->master() ? " 不同意解散房间" : " 不同意离开房间";
        return m_seats.send(seatOf(applicant), FriendLeaveRoomResp{applicant, 1, refuser.nick + refused});
    }
    // The list is taken anew at each vote, so a player who has dropped since the request is not in
    // it.
    if (m_series->agree(voter, connectedPeople()) && !m_house.ignoresGrantedLeaves) dissolve(applicant);
}

// For friend rooms only. The seats stay filled until the end, since the bill is written from them
// and sent through them.
void Table::dissolve(UserId by) {
    m_countdown.reset();
    m_seats.broadcast(FriendSureLeaveRoomNot{by, m_house.accounts.find(by)->nick});
    if (m_series->isRunning()) sendBill(0);
    for (const Seat& each : m_seats) {
        if (each.account) each.account->tableId = 0;
    }
    destroy();
}

void Table::sendBill(int status) {
    const Bill bill = m_series->bill(m_seats, m_level.gameType, m_level.id, m_level.stake);
    // A series that ends before it has a hand to show is neither stored nor sent. Otherwise the
    // bill is stored for either status.
    if (bill.hands.empty()) return;
    m_house.bills.add(bill);

    FriendRoomBillResultResp result{.iStatus = status,
                                    .iRoundNum = m_series->setup().rounds,
                                    .iLevel = m_level.id,
                                    .iTime = bill.time,
                                    .iBattleId = bill.id};
    const auto totals = bill.totals();
    for (const ServerSeat place : kServerSeats) {
        result.iPlayerScores[place.index()] = {m_seats[place].id(), m_seats[place].account->nick,
                                               totals[place.index()]};
    }
    m_seats.broadcast(result);
}

std::vector<UserId> Table::connectedPeople() const {
    std::vector<UserId> ids;
    for (const ServerSeat place : people()) {
        if (m_seats[place].connection) ids.push_back(m_seats[place].id());
    }
    return ids;
}

// A move outside a hand counts as refused too, and the check spares a null `m_hand`.
void Table::play(UserId user, const Move& move) {
    if (!isPlaying() || !m_hand->questions().answer(seatOf(user), move)) ++m_refusedMoves;
}

void Table::setTrustee(UserId user, bool isTrustee) {
    if (isPlaying()) return m_hand->questions().setTrustee(seatOf(user), isTrustee);
    // Between hands there is nothing to play on, so the answer is off, whatever was asked.
    m_seats.send(seatOf(user), UserAiBd{user, false});
}

void Table::throwProp(UserId user, const SendProp& request) {
    const ServerSeat place = seatOf(user);
    const auto refuse = [&](const char* why) { m_seats.send(place, UserProp{.flag = 0, .msg = why}); };
    if (request.p_id < 1 || request.p_id > kPropCount) return refuse("没有这种道具");
    if (!m_seats.seatOf(request.b_uid)) return refuse("对方已经离开");
    // Taken from the account even in a friend room, where the seat's score is left alone. The
    // coins needed to throw and the price are asked of the level separately.
    if (m_seats[place].account->money < m_level.toThrowProps()) return refuse("金币不足，无法使用道具");

    m_seats[place].account->money -= m_level.propPrice();
    m_seats.broadcast(
        UserProp{.mid = user, .changeMoney = m_level.propPrice(), .data = {{request.b_uid, request.p_id}}});
}

void Table::announceCoins() const {
    NoticeMoneyChangeRsp notice;
    for (const Seat& each : m_seats) {
        if (each.isEmpty()) continue;
        notice.iUserInfos.push_back({each.id(), each.coins()});
    }
    m_seats.broadcast(notice);
}

// In seat order, which `nextSetup` relies on for its first person. The list is a copy, so callers
// may release seats while they go through it.
std::vector<ServerSeat> Table::people() const {
    std::vector<ServerSeat> places;
    for (const ServerSeat place : kServerSeats) {
        if (m_seats[place].isPerson()) places.push_back(place);
    }
    return places;
}

// The seat must be taken.
SeatedPlayer Table::describe(ServerSeat place) const {
    const Seat& player = m_seats[place];
    return {player.id(), place, player.isReady, player.account->playerInfo(), player.coins()};
}

TableConfig Table::config(ServerSeat viewer) const {
    TableConfig config{.iGameType = m_level.gameType,
                       .iPlayType = m_rules->customs().playType,
                       .iDi = m_level.stake,
                       .iTai = m_level.fee,
                       .iTotalQuan = kWindRounds,
                       .iOutTime = kOutTime,
                       .iOpTime = kOpTime,
                       .iRoomId = m_id,
                       .iLevel = m_level.id};
    if (m_series) {
        // This part differs by viewer, as it holds the viewer's own money.
        config.iFriendRoomInfo = m_series->info(m_id, m_level.stake, m_seats[viewer].account->money);
        config.iFriendRoomBillInfo = m_series->billEntries(m_seats);
    }
    return config;
}

void Table::sendRoomInfo(ServerSeat place) const {
    RoomInfoBd info{.iGameType = m_level.gameType,
                    .iLevel = m_level.id,
                    .iTableType = static_cast<int>(m_level.gameType),
                    .iTableId = m_id,
                    .iRoomName = m_level.title(),
                    .iObTime = kObserveTime,
                    .iPlayType = m_rules->customs().playType};
    m_rules->completeRoomInfo(info);
    m_seats.send(place, info);
}

} // namespace mj::standin
