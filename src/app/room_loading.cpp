/*
 * Runs the wait for a seat with the time-out handle as its state: `play` arms it, and `stop` ends
 * it after a time-out, the back key or the server's confirmation.
 */
#include "app/room_loading.h"

#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/room_entry.h"
#include "ui/layers/base_state.h"

namespace mj {

Global<RoomLoadingPage> GlobalRoomLoading;

RoomLoadingPage::RoomLoadingPage() {
    setName("roomLoading");
    setFillParent(true, true);
    addToRoot();
    setLevel(kLevel);
    listen<BackKey::AtRoomEntry>(*this, [this] {
        if (!isPlaying()) return false;
        cancelEnterRoom();
        return true;
    });
}

void RoomLoadingPage::teardown() {
    // The timer's function holds `this`, so it must be stopped before the node goes.
    stop();
    Node::teardown();
}

void RoomLoadingPage::play() {
    m_loading.play();
    startTimeOut();
}

void RoomLoadingPage::startTimeOut() {
    // Otherwise the timer of an earlier entry would run on and cancel the newer one.
    stopTimeOut();
    m_timeOut = after(kTimeOut, [this] { cancelEnterRoom(); });
}

void RoomLoadingPage::stopTimeOut() {
    if (m_timeOut) m_timeOut->destroy();
}

void RoomLoadingPage::stop() {
    stopTimeOut();
    m_loading.stopTimer();
}

void RoomLoadingPage::cancelEnterRoom() {
    G_RoomCfg->friendInviteData.reset();
    if (GameSocketMgr) GameSocketMgr->sendMsg(LogoutRoomReq{});
    stop();
}

void RoomLoadingPage::onEnsureGameType(const Bundle& room) {
    const bool inRoom = app && app->isInRoom();
    if (!isPlaying() && !inRoom) {
        cancelEnterRoom();
        return;
    }
    if (inRoom)
        dispatch(EnsureGameType{room});
    else
        StateChange::changeState(States::Room, room);
    // Only the wait ends here; `cancelEnterRoom` would log the player out of the seat just
    // confirmed.
    stop();
}

} // namespace mj
