/*
 * Counts the hands of a friend room's series and turns its setup and results into what clients and
 * the kept bills need. A hand is opened by beginHand and closed by endHand, whose stored gains
 * decide when the series is over and fill both the bill entries and the final bill.
 */
#include "standin/room/friend_series.h"

#include <algorithm>
#include <string>

namespace mj::standin {

// With 4 rounds, the fifth call finds four stored results, clears them and starts again at hand 1.
// Results therefore stay readable until the next series begins.
void FriendSeries::beginHand(std::int64_t now) {
    if (isOver()) {
        m_hands.clear();
        m_handNumber = 0;
    }
    if (m_handNumber == 0) {
        // Runs for a series' first hand only. Room 123456 begun at 1000 gets the id FR123456-1000,
        // so a second series in the same room has another id.
        m_scores = {};
        m_battleId = "FR" + std::to_string(m_setup.number) + "-" + std::to_string(now);
        m_startedAt = now;
    }
    ++m_handNumber;
}

FriendRoomInfo FriendSeries::info(int tableId, Coins stake, Coins realMoney) const {
    FriendRoomInfo info{.iRoomId = m_setup.number,
                        .iTableId = tableId,
                        .iUserId = m_setup.master,
                        .iMahjongCode = tableId,
                        .iRoundNum = m_setup.rounds,
                        .iPlayType = m_setup.playType,
                        .iDi = stake,
                        .iIsHuan3 = m_setup.swapThree,
                        .iRoundCount = m_handNumber,
                        .iRealMoney = realMoney};
    // The smaller size bounds the copy: surplus options are dropped, and unused places keep their
    // default.
    std::copy_n(m_setup.options.begin(), std::min(m_setup.options.size(), info.iExtra.size()), info.iExtra.begin());
    return info;
}

std::vector<FriendRoomBillEntry> FriendSeries::billEntries(const Seats& seats) const {
    // Before the first result the list is empty, not four entries without scores.
    if (m_hands.empty()) return {};
    std::vector<FriendRoomBillEntry> entries;
    for (const ServerSeat seat : kServerSeats) {
        FriendRoomBillEntry& entry = entries.emplace_back(FriendRoomBillEntry{seats[seat].id(), seat, {}});
        for (const auto& hand : m_hands) entry.battleScoreList.push_back(hand[seat]);
    }
    return entries;
}

Bill FriendSeries::bill(const Seats& seats, GameType gameType, int level, Coins stake) const {
    Bill bill{.id = m_battleId,
              .roomNumber = m_setup.number,
              .gameType = gameType,
              .level = level,
              .playType = m_setup.playType,
              .basePoint = stake,
              .master = m_setup.master,
              .rounds = m_setup.rounds,
              .options = m_setup.options,
              .time = m_startedAt};
    // Players and hands are both filled in seat order, which Bill::totals and Bill::mayTip rely on
    // to match a score to its player.
    for (const ServerSeat seat : kServerSeats) bill.players[seat.index()] = seats[seat].id();
    for (const auto& hand : m_hands) bill.hands.push_back(hand);
    return bill;
}

// Votes are a set, so a repeated one changes nothing. The one who asked needs no vote, and votes
// from users outside the given list do not count. An empty list counts as agreement.
bool FriendSeries::agree(UserId voter, const std::vector<UserId>& voters) {
    m_agreed.insert(voter);
    return std::ranges::all_of(voters, [&](UserId each) { return each == m_leaving || m_agreed.contains(each); });
}

} // namespace mj::standin
