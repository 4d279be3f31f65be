// A hand's result as the result popups get it: the server's record, completed with what only the table knows.
#pragma once

#include "model/player/user_data.h"
#include "protocol/packets/snapshot.h"
#include "protocol/packets/stop_round.h"
#include "ui/windows/window_door.h"

#include <memory>

namespace mj {

struct SeatResult {
    PlayerResult result;
    /// Copied, since a reconnect destroys the seats that held them.
    std::vector<MeldEntry> iExtraCards;
    LocalSeat iLocalSeatId;
    /// Money was won; a change of 0 is no win.
    bool iWin = false;
    /// Shared with the seat, which a reconnect may end before the popup does. A result that shows the player's
    /// picture may fetch it, which writes the record.
    std::shared_ptr<UserData> iUserData;
};

struct HandRecord {
    GameType gameType{};
    /// 0 for a drawn hand.
    int iType = 0;
    HandResult iResult;
    /// By user, for the seated users of the result only.
    std::map<UserId, SeatResult> players;
    /// The player's best win before this hand.
    Coins maxWin = 0;
    /// The player won money.
    bool dropCoinFlag = false;
    /// A Shanghai hand dealt as a kai-bao hand; the room forgets it as the hand ends.
    bool kaiBao = false;

    bool isDrawn() const { return iType == 0; }
    const SeatResult* mine() const {
        for (const auto& [user, seat] : players)
            if (seat.iLocalSeatId == SEAT_1) return &seat;
        return nullptr;
    }
};

/// The result popups, which open on the finished record.
using GameOverWinDoor = Door<WindowTag::GameOverWinPopu, std::shared_ptr<HandRecord>>;
using GameOverLoseDoor = Door<WindowTag::GameOverLosePopu, std::shared_ptr<HandRecord>>;

} // namespace mj
