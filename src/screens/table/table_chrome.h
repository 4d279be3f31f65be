// What the table shows around the hands: the desk, the toolbar, the time, the room's information at the centre, the
// remaining wall and the banker mark.
#pragma once

#include "base/owner.h"
#include "engine/motion/timer.h"
#include "protocol/seat.h"

namespace mj {

class DrawingBase;
class Image;
class RoomController;

class TableChrome {
public:
    explicit TableChrome(RoomController& room);
    ~TableChrome();

    /// The banker mark at `seat`, flying in from the centre unless the table is being rebuilt.
    void playZhuangAnimFor(LocalSeat seat, bool reconnect);
    void hideBanker();
    /// The toolbar is open.
    bool toolbarOpen() const { return m_toolOpen; }
    void toggleToolbar();

private:
    void buildDesk();
    void buildToolbar();
    void buildClock();
    void bindCentre();

    RoomController& m_room;
    /// Whatever calls the chrome back ends with it or with the room.
    Scope m_binds;
    Handle<DrawingBase> m_toolNode;
    Handle<Image> m_zhuang;
    Handle<Timer> m_zhuangFly;
    bool m_toolOpen = false;
};

} // namespace mj
