// What an edition asks of the services that sign in, connect, pay and change screens.
#pragma once

#include "base/json.h"
#include "model/constants.h"
#include "model/economy/shop_data.h"

#include <optional>

#include <string>

namespace mj {

/// The load state fills this in with the services it creates; the editions reach them only through it.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    /// Forgets the signed-in account locally.
    virtual void logOut() = 0;
    /// The device's fields of a login request: "device_type", "device_os", "channel_id" and the rest.
    virtual Json loginParams() = 0;
    /// Sends "login#index" with `params` over the common fields of a request.
    virtual void sendLogin(const Json& params) = 0;
    /// Closes the game connection and opens it again at once, which signs in afresh.
    virtual void reconnect() = 0;
    /// Leaves the start for the lobby; a second call while the change runs is dropped.
    virtual void enterLobby() = 0;
    virtual void openPhoneLogin() = 0;
    /// Asks for WeChat's access token at `url`, whose answer goes on to `RequestLoginAfterVerify`. Never logged.
    virtual void requestWeChatToken(const std::string& url) = 0;
    /// The pay configuration, then the goods list.
    virtual void requestChargeList(bool force) = 0;
    /// The automatic choice of a pay method for `goods`.
    virtual void selectPayWay(const Shop& goods, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData) = 0;
};

} // namespace mj
