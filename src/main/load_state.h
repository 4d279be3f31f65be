// The first state: it creates every run-long service and model, waits briefly for a fresh server configuration, and
// then makes way for the lobby.
#pragma once

#include "main/launch.h"
#include "ui/layers/base_state.h"

namespace mj {

/// It has no controller and shows nothing of its own.
class LoadState : public BaseState {
public:
    static constexpr Millis kConfigWait = 3000ms;

    /// The services go into `services`, which outlives the state; those that exist already are kept.
    LoadState(Globals& services, const Launch& launch);

    void resume(const Bundle& bundle) override;

private:
    void createServices(Globals& services, const Launch& launch);
    /// Leads to the lobby, once, whichever of the wait and the configuration comes first.
    void goOn();

    Handle<Timer> m_wait;
};

} // namespace mj
