// The score sheets of friend rooms: of the series in play, and of past ones.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/seat.h"
#include "protocol/user_id.h"

#include <span>
#include <string>

namespace mj {

/// One score for each player, in the order of the bill's `mids`.
using BillRow = std::array<Coins, PLAYER_COUNT>;

/// The bill of one series; its elements are the hands.
class FriendRoomBillInfo : public DataList<BillRow> {
public:
    /// More rounds than any series has: a sheet draws no more rows than this, whatever it is told.
    static constexpr int kMostRounds = 64;

    std::string id;
    Coins basePoint = 0;
    Timestamp time = 0;
    GameType gameType{};
    int level = 0;
    int playType = 0;
    UserId masterId;
    /// The player comes first.
    std::array<UserId, PLAYER_COUNT> mids{};
    std::array<std::string, PLAYER_COUNT> nicks;
    int roundNum = 0; ///< from 0 to `kMostRounds`
    int minFan = 0;   ///< Guobiao
    int horseNum = 0; ///< Guangdong

    /// Appends a hand. Anything but four scores is refused, and changes nothing.
    bool addScores(std::span<const Coins> scores);
    /// The sum of the hands, so `clear` is all it takes to load them again.
    BillRow totalScores() const;
};

using BillPtr = std::shared_ptr<FriendRoomBillInfo>;

/// Past series, in the order that their pages came.
class FriendRoomBillData : public DataList<BillPtr> {
public:
    /// How many bills the last further page appended.
    Property<int> insertNum{0};

    /// Tells whether the bill was new; one that is listed already is dropped.
    bool add(BillPtr bill);
    /// Adds the bills, then writes `init` for the first page and `insertNum` for a further one.
    void addPage(const std::vector<BillPtr>& bills, bool firstPage);
    BillPtr getBillInfoById(const std::string& id) const { return findBy(&FriendRoomBillInfo::id, id); }
    /// Newest first.
    void sort();
};

extern Global<FriendRoomBillData> MyFriendRoomBillData;

} // namespace mj
