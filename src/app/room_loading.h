// The room-entry loader: while the server has not yet given the player a seat, a shade covers the screen; after 12 s
// the entry is given up, and the server's confirmation hands the table over to the room state.
#pragma once

#include "base/global.h"
#include "engine/state.h"
#include "ui/overlays/toast_shade.h"
#include "ui/widgets/node.h"

namespace mj {

/// It shows nothing of its own but its shade, which lies above every popup. The back key cancels a pending entry.
class RoomLoadingPage : public Node {
public:
    static constexpr int kLevel = 199;
    static constexpr Millis kTimeOut = 12000ms;

    /// Lies on the screen root, which it fills.
    RoomLoadingPage();

    /// An entry is under way: shows the shade and arms the time-out afresh.
    void play();
    /// An entry is pending.
    bool isPlaying() const { return static_cast<bool>(m_timeOut); }
    /// Leaves the room on the server, and stops.
    void cancelEnterRoom();
    /// Hides the shade; no entry is pending.
    void stop();
    /// The server has seated the player, with `room` as the table's record: the room state is entered, or told
    /// again if it is current. A seat that came after the entry was given up is left at once.
    void onEnsureGameType(const Bundle& room);

private:
    void teardown() override;
    void startTimeOut();
    void stopTimeOut();

    ToastShade m_loading;
    Handle<Timer> m_timeOut;
};

/// The room state is current and the server has confirmed its table afresh: the room binds itself to it again.
struct EnsureGameType {
    Bundle room;
};

extern Global<RoomLoadingPage> GlobalRoomLoading;

} // namespace mj
