/*
 * Carries login steps between the platform manager, the device, the HTTP module and the game
 * socket. A login starts in `autoRequestLogin` or `requestGuestLogin`, and the platform manager
 * decides how it goes on. Answers come back as events: a device login is checked here before its
 * data reaches `loginCallbackAdapter`, and a WeChat token answer before `requestLoginAfterVerify`.
 * The last chosen user type in `GameConfig` is shared state, by which a late device answer is told
 * from a current one.
 */
#include "app/login_method.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/pay/unite_pay.h"
#include "app/platform/platform_manager.h"
#include "app/platform/plugin_util.h"
#include "app/popup_doors.h"
#include "base/log.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/models.h"
#include "model/settings/game_config.h"
#include "net/http_module.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "platform/native/native_names.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("LoginMethod");

} // namespace

LoginMethod::LoginMethod() {
    // The hook looks the instance up at each call instead of capturing `this`, so the app holds no
    // pointer to this object.
    if (app) app->autoRequestLogin = [](bool firstConnect) { getInstance().autoRequestLogin(firstConnect); };
    listen<Event::Call>(*this, [this](const Event::Call& answer) { onNativeCallDone(answer); });
    listen<HttpResult>(*this, [this](const HttpResult& result) { onHttpRequestsCallBack(result); });
}

void LoginMethod::autoRequestLogin(bool firstConnect) {
    PlatformManager::getInstance().autoLoginAdapter(firstConnect);
}

void LoginMethod::requestGuestLogin() {
    // Stored before the adapter runs, because `onNativeCallDone` drops answers whose type differs
    // from the last chosen one. A device login still under way for another type is thereby given
    // up.
    GameConfig::getInstance().lastUserType = UserType::Visitor;
    PlatformManager::getInstance().loginCallbackAdapter(UserType::Visitor);
}

void LoginMethod::logOut() {
    Models::clearForLogout();
}

Json LoginMethod::loginParams() {
    return PhpManager::getInstance().getLoginParam();
}

void LoginMethod::sendLogin(const Json& params) {
    GameSocketMgr->sendMsg(WebCommand::LOGIN_PHP_REQUEST, params);
}

void LoginMethod::reconnect() {
    GameSocketMgr->closeSocketSync(true);
}

void LoginMethod::enterLobby() {
    // Does nothing while the lobby state is not registered, so a caller must not count on the
    // state having changed.
    if (StateMachine::getInstance().isRegistered(States::Lobby)) StateChange::changeState(States::Lobby);
}

void LoginMethod::openPhoneLogin() {
    WindowManager::getInstance().open<TelLoginDoor>(readRememberedPhone());
}

void LoginMethod::requestWeChatToken(const std::string& url) {
    HttpModule& http = HttpModule::getInstance();
    // `execute` takes only the command, so the address has to be set under that command first.
    http.setUrl(HttpCommand::WeChatAccessToken, url);
    http.execute(HttpCommand::WeChatAccessToken);
}

void LoginMethod::requestChargeList(bool force) {
    UnitePay& pay = UnitePay::getInstance();
    pay.requestChargeConfig(force);
    pay.requestChargeList(force);
}

void LoginMethod::selectPayWay(const Shop& goods, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData) {
    UnitePay::getInstance().autoSelectPay({.goodsInfo = goods, .sceneChargeData = sceneChargeData}, isLuoMaFirst);
}

void LoginMethod::onNativeCallDone(const Event::Call& answer) {
    // Every native answer arrives through this listener, so the ones for other calls are left out
    // by name.
    if (!answer.is(native::kMutiLogin)) return;
    // The device could not even run its login: that is a failed login too.
    if (answer.failed()) {
        logger.printInfo("{}: no answer", answer.name);
        AlarmTip::play("登录失败");
        return;
    }
    // Read only after the `failed()` check above. The login type comes from this data, so a call
    // that failed outright shows its message without being compared with the last chosen type.
    const Json& data = *answer.data;
    const UserType type = PluginUtil::convertPlugin2LoginId(data["pluginId"].asInt(0));
    const int status = data["status"].asInt(0);
    // The content carries codes and tokens; only the outcome goes to the log.
    logger.printInfo("{}: status {}", answer.name, status);
    // An answer for a way that the player has since given up.
    if (GameConfig::getInstance().lastUserType != type) return;
    // A missing status reads as 0 and so counts as a failed login. This test follows the type
    // check, so a failure of a way already given up shows no message.
    if (status != 1) {
        AlarmTip::play("登录失败");
        return;
    }
    PlatformManager::getInstance().loginCallbackAdapter(type, data);
}

void LoginMethod::onHttpRequestsCallBack(const HttpResult& result) {
    if (result.command == HttpCommand::WeChatAccessToken) weChatAccessTokenCallBack(result.success, result.data);
}

void LoginMethod::weChatAccessTokenCallBack(bool success, const Json& data) {
    const std::string openId = data["openid"].asString();
    const std::string token = data["access_token"].asString();
    // A request can succeed and still bring no usable login: both the open id and the token must
    // be there, or the edition is not called.
    if (!success || openId.empty() || token.empty()) {
        AlarmTip::play("登录微信失败");
        return;
    }
    PlatformManager::getInstance().requestLoginAfterVerify(Json::object({{"atoken", token}, {"openid", openId}}));
}

} // namespace mj
