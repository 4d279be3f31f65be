// The application state of a table. Its controller is made with the entry that seated the player, and every way out
// of the room ends in its destruction.
#pragma once

#include "ui/layers/base_state.h"

namespace mj {

class RoomState : public BaseState {
public:
    /// `entry` is the login-room reply or the reconnect snapshot.
    explicit RoomState(const Bundle& entry);
};

} // namespace mj
