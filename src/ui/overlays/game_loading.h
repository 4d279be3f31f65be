// Shows the loading shade while requests wait for their replies, and gives up on them in time.
#pragma once

#include "base/signal.h"
#include "protocol/command.h"
#include "ui/overlays/toast_shade.h"

#include <variant>

namespace mj {

using PendingCommand = std::variant<WebCommand, PseudoCommand>;

/// The back key stops it.
class GameLoading : public TimerOwner, public Singleton<GameLoading> {
public:
    static constexpr std::chrono::seconds PHP_TIMEOUT = 12s;
    static constexpr std::chrono::seconds CONN_TIMEOUT = 4s;

    /// Shows the shade without waiting for anything.
    void play() { m_loading.play(); }
    /// Waits for `command`, afresh if it does so already. `tip` is shown at the time-out. Without `anim` nothing waits.
    void addPhpCommand(PendingCommand command, std::string tip = {}, bool anim = true);
    /// The same for a wait that may take hours.
    void addPhpCommandLong(PendingCommand command, std::string tip = {}, bool anim = true);
    void onCommandResponse(PendingCommand command);
    bool isCommandRequest(PendingCommand command) const;
    bool isPlaying() const { return static_cast<bool>(m_poll); }

    /// Shows the tip of the newest wait, and stops.
    void timeoutStop();
    /// Forgets every wait, silently.
    void stop();

    /// The connection attempt has taken too long, and its socket is to be closed. `commandTimedOut` follows.
    Signal<> connectTimedOut;
    Signal<PendingCommand> commandTimedOut;

private:
    struct Wait {
        PendingCommand command;
        std::chrono::seconds since;
        std::string tip;
    };

    void teardown() override { stop(); }
    void add(Wait wait, bool anim);
    void drop(PendingCommand command);
    void judgeStop();
    void checkTimeout();

    std::vector<Wait> m_waits; // oldest first
    ToastShade m_loading;
    Handle<Timer> m_poll;
};

} // namespace mj
