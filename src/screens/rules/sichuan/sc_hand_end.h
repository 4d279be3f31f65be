// What a Sichuan hand's end adds to the common one: the money won from and lost to each other player, kept on the
// device, and the flower-pig and big-call checks that concern the player, marked at the seats before the result.
#pragma once

#include "anim/anim_manager.h"
#include "screens/table/hand_record.h"

#include <functional>
#include <set>

namespace mj {

class RoomController;

class ScHandEnd {
public:
    struct Check {
        LocalSeat seat;
        AnimSCChaType kind;
    };

    explicit ScHandEnd(RoomController& room) : m_room(room) {}

    /// The big settlement: the common end of a hand, without a winning tile and without a drawn branch.
    void onStopRoundBd(const StopRoundScEndBd& end);
    /// One player's part: the final money records that concern the player, and the checks to show.
    void onReadGameRecord(const SeatResult& seat);
    /// Blood-battle: a win of the player during the hand, one provisional record per loser.
    void saveProvisional(const ScHuInfo& win);
    /// Plays the checks of this hand at their seats, all at once, and calls `then` when the last has ended.
    void playChecks(std::function<void()> then);

    std::vector<Check> checks() const;

private:
    void saveGameRecord(UserId user, const std::string& name, Coins amount, bool isGameOver) const;
    std::string nickOf(UserId user) const;

    RoomController& m_room;
    std::set<LocalSeat> m_flowerPigs;
    std::set<LocalSeat> m_bigCalls;
    int m_playing = 0;
    /// The checks' ends, which the animations keep, call this while it lives.
    Scope m_own;
};

} // namespace mj
