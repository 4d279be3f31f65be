// The first state: it creates every run-long service and model, waits briefly for a fresh server configuration, and
// then makes way for the lobby.
#pragma once

#include "main/launch.h"
#include "ui/layers/base_state.h"

namespace mj {

/// It has no controller. Until the lobby is there to follow it, it shows the title and keeps the connection itself.
class LoadState : public BaseState {
public:
    static constexpr Millis kConfigWait = 3000ms;

    /// The services go into `services`, which outlives the state; those that exist already are kept.
    LoadState(Globals& services, const Launch& launch);

    void resume(const Bundle& bundle) override;
    /// What is meant for the lobby, while the title stands in for it: a lost connection or a refusal is told, and
    /// the player may connect again.
    void dealBundleData(const Bundle& bundle) override;

private:
    void createServices(Globals& services, const Launch& launch);
    /// Leads to the lobby, once, whichever of the wait and the configuration comes first.
    void goOn();
    void standInForLobby();

    Handle<Timer> m_wait;
    Handle<DrawingBase> m_title;
};

} // namespace mj
