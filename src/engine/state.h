// A top-level state of the application: loading, the lobby or a table.
#pragma once

#include "engine/motion/timer.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/snapshot.h"

#include <string>
#include <variant>

namespace mj {

class DrawingBase;

enum class States { Load = 1, Lobby, Room };

/// In this order: a state that has got no further than `Loaded` has never run.
enum class StateStatus { Unloaded = 1, Loading, Loaded, Started, Resumed, Paused, Stoped, Droped };

/// Why the lobby is entered; the lobby shows its message box by it.
enum class StateEvent {
    LoginRoomError = 1, ///< a room refused the player or put them out
    SocketClosed = 2,   ///< reconnecting gave up
    GameNotSupport = 3,
    ReadyTimeout = 4, ///< the table removed a player who did not get ready
    AutoReadyBroke = 5,
};

/// What comes with a change to the lobby state.
struct LobbyBundle {
    StateEvent type{};
    std::string msgTip;
    /// The player must sign in again; automatic reconnects stay off until then.
    bool reLogin = false;
};

/// What a change of state hands to the new state: nothing, why the lobby is entered, or the table's whole record,
/// from which the room builds itself (the server's answer to an entry, or the snapshot of a table come back to).
using Bundle = std::variant<std::monostate, LobbyBundle, LoginRoomRsp, ReconnSuccess>;

/// The machine calls the steps and keeps the status, so an override need not call these empty ones.
class State : public TimerOwner {
public:
    StateStatus getCurStatus() const { return alive() ? m_status : StateStatus::Droped; }

    /// Called once a frame until it answers true.
    virtual bool load() { return true; }
    virtual void run() {}
    virtual void resume(const Bundle& /*bundle*/) {}
    virtual void pause() {}
    virtual void stop() {}
    virtual void unload() {}

    /// The bundle of a request for this state while it is the current one.
    virtual void dealBundleData(const Bundle& /*bundle*/) {}
    /// What a sliding change moves, if anything.
    virtual DrawingBase* layoutRoot() { return nullptr; }

private:
    friend class StateMachine;

    StateStatus m_status = StateStatus::Unloaded;
};

} // namespace mj
