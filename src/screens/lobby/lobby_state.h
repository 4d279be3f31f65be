// The lobby as a state of the application. It is built anew on every entry, so only the settings outlive a visit.
#pragma once

#include "ui/layers/base_state.h"

namespace mj {

class LobbyState : public BaseState {
public:
    /// Builds the controller at once: the lobby loads in one step.
    bool load() override;
};

} // namespace mj
