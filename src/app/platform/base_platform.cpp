/*
 * Builds the login request and settles which kind of account signs in, while PlatformHost does the
 * sending, the reconnecting and the work of the screens. Both phone and guest logins end in
 * requestLoginPhp, which lays the caller's fields over the host's. `lastUserType` in the shared
 * GameConfig carries the choice between calls. switchLogin sends no login itself: it records the
 * type and reconnects, and the new connection starts the login through autoLoginAdapter.
 */
#include "app/platform/base_platform.h"

#include "app/native/native_event.h"
#include "app/platform/platform_host.h"
#include "app/platform/remembered_phone.h"
#include "model/player/shield_data.h"
#include "model/settings/game_config.h"

namespace mj {

void BasePlatform::requestLoginPhp(const Json& fields) {
    m_host.logOut();
    Json params = m_host.loginParams();
    if (!params.isObject()) params = Json::object();
    GameConfig& config = GameConfig::getInstance();
    // Zero or below counts as no type chosen yet, so the edition's own `_loginType` fills in; a
    // type already set stays.
    if (static_cast<int>(config.lastUserType) <= 0) config.lastUserType = _loginType;
    // A caller's field replaces the host's of the same key. The erase below has to stay after this
    // merge to catch session keys that the caller brought.
    if (fields.isObject()) params.merge(fields);
    // Who signs in is the session's to say: a channel's answer cannot name another account or way of signing in.
    for (const char* session : {"mid", "sess_id", "usertype"}) params.erase(session);
    m_host.sendLogin(params);
}

void BasePlatform::requestPhoneLogin() {
    GameConfig& config = GameConfig::getInstance();
    // Handed-over data decides alone: if its username or password is empty the login becomes a
    // guest's, and the remembered account is not read.
    if (const auto& handed = config.lastLoginData) {
        if (!handed->username.empty() && !handed->password.empty()) {
            config.lastUserType = UserType::Phone;
            Json fields = Json::object({{"phoneno", handed->username}, {"pwd", handed->password}});
            if (!handed->verifycode.empty()) fields.set("verifycode", handed->verifycode);
            if (!handed->act.empty()) fields.set("act", handed->act);
            return requestLoginPhp(fields);
        }
        config.lastUserType = UserType::Visitor;
        return requestLoginPhp();
    }
    const RememberedPhone account = readRememberedPhone();
    if (!account.username.empty() && !account.password.empty()) {
        config.lastUserType = UserType::Phone;
        return requestLoginPhp(Json::object({{"phoneno", account.username}, {"pwd", account.password}}));
    }
    config.lastUserType = UserType::Visitor;
    requestLoginPhp();
}

void BasePlatform::startSceneInit() {
    m_host.enterLobby();
}

void BasePlatform::requestChargeList(bool isLogin) {
    m_host.requestChargeList(isLogin);
}

void BasePlatform::selectPayWay(const Shop& goodsInfo, bool isLuoMaFirst, std::optional<ChargeType> sceneChargeData) {
    m_host.selectPayWay(goodsInfo, isLuoMaFirst, sceneChargeData);
}

void BasePlatform::autoLoginAdapter(bool) {
    GameConfig& config = GameConfig::getInstance();
    if (static_cast<int>(config.lastUserType) <= 0) config.lastUserType = _loginType;
    NativeEvent::getInstance().login();
}

void BasePlatform::loginCallbackAdapter(UserType, const Json& data) {
    requestLoginPhp(data);
}

bool BasePlatform::needPayInRoomViewAdapter() {
    return !ShieldData::getInstance().mmPay.get();
}

void BasePlatform::switchLogin(UserType type) {
    GameConfig::getInstance().lastUserType = type;
    m_host.reconnect();
}

} // namespace mj
