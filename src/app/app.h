// The hub of a player's time in the client: where connection events arrive, where the requests after each lobby
// login go out, and the door to rooms, to the quick charge and to the lobby's popups.
#pragma once

#include "app/popup_priority.h"
#include "app/quick_charge.h"
#include "app/room_entry.h"
#include "base/global.h"
#include "base/json.h"
#include "base/property.h"
#include "engine/motion/timer.h"
#include "engine/state.h"
#include "net/connection_host.h"
#include "protocol/user_id.h"
#include "ui/windows/window_manager.h"

#include <optional>

namespace mj {

class App : public Owner, public ConnectionHost {
public:
    /// Named after the dictionary and the key that hold the version of the last lobby login.
    static constexpr char kUpdateDict[] = "UPDATE";
    static constexpr char kVersionKey[] = "version";

    /// Follows closed popups, for the lobby's order of popups, and the requests that time out.
    App();

    /// Enters the load state: the first change of state of the run.
    void run();

    /// The table is the current state.
    bool isInRoom() const override;
    /// A hand is being played.
    static bool isInGame();
    /// Someone is signed in and has fewer coins than a player needs not to be broke.
    static bool checkIsBroke();

    // What the connection tells

    /// As the device tells it.
    bool isNetworkAvailable() const override;
    void onSocketConnected() override;
    void logOut() override;
    void onSocketTimeOut() override;
    /// Gives up, as at a heartbeat's time-out, the requests and the room entry that waited on the lost connection.
    void onSocketDropped() override;
    void onNetErrorBackToLobby() override;
    /// Tells the device's side "NetworkError" with the gate and the state, when a gate is known.
    void reportNetError(NetErrorState state) override;
    /// Sends the requests that fill the models, after every successful lobby login.
    void onLoginLobbySuccess();
    /// Changes to the lobby with `bundle`, or hands the lobby the bundle if it is current. Where no lobby is
    /// registered, as for a screen tested alone, the current state gets the bundle.
    static void enterLobby(Bundle bundle = {});
    /// Asks for the sign-in award's state, away from a table, once per login, unless a box that leads elsewhere is
    /// open. The lobby asks again whenever it refreshes the player.
    void judgeRequestSignInfo();

    /// Signs in: the connection is made, and `firstConnection` tells whether it is the run's first. Set by whoever
    /// builds the logins.
    std::function<void(bool firstConnection)> autoRequestLogin;

    /// Set once the first connection of the run has started the automatic login.
    Property<bool> autoLogin{false};

    // The door to popups

    /// Opens a popup of a screen through its door: asks for the login first when `needLogin`, and says "敬请期待"
    /// for a feature that the server has switched off. The activities open on the device's own page.
    template <WindowDoor D>
    void enter2Scene(bool needLogin = true, typename D::Data data = {}, std::optional<WindowStyle> style = {}) {
        if (mayEnter2Scene(D::kTag, needLogin)) WindowManager::getInstance().open<D>(std::move(data), style);
    }
    /// The checks of `enter2Scene`: false when the popup is not to open, also when the device opened its own page.
    bool mayEnter2Scene(WindowTag tag, bool needLogin) const;
    /// The server hides the popup's feature; the player is told so.
    bool checkEnterSceneIsShield(WindowTag tag) const;
    /// Someone is signed in; if not, the login popup opens.
    bool checkCanEnter2Scene() const;

    /// Enters the room of an invitation link, once the room levels are known and away from a table.
    void enterRoomByInviteLink();

    PopupPriority popups;
    RoomEntry rooms;
    QuickCharge charge;

private:
    void announceVersion();
    /// The guide's flags of the user who has signed in.
    void loadGuide();

    /// The user of the last lobby login.
    std::optional<UserId> m_lastMid;
    /// A lobby asked for while the screen was changing, and the wait for that change to end.
    Bundle m_lobbyWanted;
    Handle<Timer> m_lobbyWait;
};

/// The one hub, from `run` on.
extern Global<App> app;

} // namespace mj
