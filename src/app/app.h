// The hub of a player's time in the client: where connection events arrive, where the requests after each lobby
// login go out, and the door to rooms, to the quick charge and to the lobby's popups.
#pragma once

#include "base/global.h"
#include "base/json.h"
#include "base/property.h"

namespace mj {

class App : public Owner {
public:
    App();

    /// Enters the load state: the first change of state of the run.
    void run();

    /// The table is the current state.
    static bool isInRoom();
    /// A hand is being played.
    static bool isInGame();
    /// Someone is signed in and has fewer coins than a player needs not to be broke.
    static bool checkIsBroke();
    /// Accepts a web-API reply {status, msg, data} whose status is 1 and that carries data. Otherwise shows its
    /// message, unless told not to.
    static bool checkResponseOk(const Json& reply, bool avoidErrorTip = false);

    /// Set once the first connection of the run has started the automatic login.
    Property<bool> autoLogin{false};
};

/// The one hub, from `run` on.
extern Global<App> app;

} // namespace mj
