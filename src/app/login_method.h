// Joins the connection, the editions and the per-account data: starts the automatic login after every connect,
// checks the device's login answers before the edition goes on, finishes the WeChat token step, and signs out.
#pragma once

#include "app/platform/platform_host.h"
#include "base/global.h"

namespace mj {

struct HttpResult;
class Json;
namespace Event {
struct Call;
}

/// Also what the editions reach the connection through.
class LoginMethod : public Owner, public Singleton<LoginMethod>, public PlatformHost {
public:
    /// Listens to the device's answers and to the HTTP results for as long as it lives.
    LoginMethod();

    /// The edition starts the login that the last chosen way calls for.
    void autoRequestLogin(bool firstConnect);
    /// The connection has been opened for the run's login (`globalCheckAutoLogin`).
    bool autoLoginOnce = false;
    void requestGuestLogin();

    /// Empties the models of the signed-in account; nothing is sent.
    void logOut() override;
    Json loginParams() override;
    void sendLogin(const Json& params) override;
    void reconnect() override;
    void enterLobby() override;
    void openPhoneLogin() override;
    void requestWeChatToken(const std::string& url) override;
    /// The shop and its payments are not part of this client yet: neither sends anything.
    void requestChargeList(bool force) override;
    void selectPayWay(const Shop& goods, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData) override;

private:
    void onNativeCallDone(const Event::Call& answer);
    void onHttpRequestsCallBack(const HttpResult& result);
    void weChatAccessTokenCallBack(bool success, const Json& data);
};

} // namespace mj
