// The table between hands: who sits where and who is ready, the room's information, the countdown over the one
// player who is not ready, the automatic ready after a hand, and the player's own ready and change of table.
#pragma once

#include "base/owner.h"
#include "engine/motion/timer.h"
#include "protocol/packets/room_entry.h"

#include <optional>

namespace mj {

class DrawingBase;
class RoomController;

class Seating {
public:
    static constexpr Millis kAutoReadyTime = 5000ms;
    static constexpr int kReadyCountdownFrom = 11;

    explicit Seating(RoomController& room);
    ~Seating();

    void initCommandFuncMap(Owner& commands);

    void onEnterRoomSuccess(const LoginRoomRsp& reply);
    /// Also for the players of an entry or a snapshot.
    void onUserEnter(const SeatedPlayer& player);
    void onUserReady(UserId user);
    void onUserCancelReady(UserId user);
    void onUserExit(UserId user);
    void onLogoutRoomRsp();
    void onRoomInfoBd(const RoomInfoBd& info);

    void freshReadyCount();
    void requestReady();
    /// The player's ready view shows exactly while no hand is played.
    void showReadyView();
    void requestChangeDesk(std::optional<ChangeDeskType> type);
    void onStartAutoReadyAnim();
    /// Ends the automatic ready and the countdown.
    void cancel();

private:
    void onReadyCount(int count);
    void stopCountdown();
    void showCountdown();
    void onAutoReadyEnd();

    RoomController& m_room;
    Scope m_readyBind;
    Handle<DrawingBase> m_readyTipView;
    Handle<Timer> m_countdown;
    Handle<Timer> m_autoReady;
    FineMillis m_autoReadyStart{};
    int m_countdownValue = 0;
    Tie m_commands;
};

} // namespace mj
