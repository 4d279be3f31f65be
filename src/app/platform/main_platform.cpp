/*
 * Carries out the login, payment and sharing choices of the main, Apple and channel-base editions.
 * In MainPlatform a new connection signs in by the `lastUserType` kept in GameConfig; WeChat and
 * QQ go out to the native side and return through loginCallbackAdapter, while phone and guest
 * logins are sent directly. ApplePlatform narrows the login and pay choices by flags in
 * ShieldData. MutiPlatform adds a channel's pay method to the shared pay tables and takes the
 * WeChat and QQ sharing entries away.
 */
#include "app/platform/main_platform.h"

#include "app/native/native_event.h"
#include "app/platform/pay_tables.h"
#include "app/platform/platform_host.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/drawing/drawing_base.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/welfare/welfare_info_data.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Platform");

/// The row of login choices is 720 wide, in four views of 180; this is its middle.
constexpr float kMiddleChoiceX = 270;

/// Hides the first two buttons and stacks the others from `top` down.
void dropWeChatAndQQ(std::span<DrawingBase* const> btns, float top) {
    // `y` moves on only for a button that is placed, so a null entry leaves no gap. With four
    // buttons and a top of 50, the third lands at 50 and the fourth at 170; if the third is null,
    // the fourth takes 50.
    float y = top;
    for (std::size_t index = 0; index < btns.size(); ++index) {
        DrawingBase* button = btns[index];
        if (!button) continue;
        if (index < 2) {
            button->setVisible(false);
            continue;
        }
        button->setY(y);
        y += 120;
    }
}

} // namespace

MainPlatform::MainPlatform(PlatformHost& host) : BasePlatform(host) {
    _name = "MainPlatform";
}

void MainPlatform::autoLoginAdapter(bool) {
    GameConfig& config = GameConfig::getInstance();
    logger.printInfo("上次登录方式 = {}", static_cast<int>(config.lastUserType));
    switch (config.lastUserType) {
    case UserType::WeChat:
    case UserType::QQ: NativeEvent::getInstance().login(); break;
    // requestPhoneLogin reads `lastLoginData`, so the reset at the end must stay behind this
    // switch. After it, a later reconnect falls back on the remembered phone account.
    case UserType::Phone: requestPhoneLogin(); break;
    // Covers guests, unset types and any type not listed; requestLoginPhp turns an unset one into
    // the edition's own.
    default: requestLoginPhp(); break;
    }
    // What the phone forms handed over serves this one attempt.
    config.lastLoginData.reset();
}

std::string MainPlatform::weChatTokenUrl(std::string_view base, const Json& answer) {
    // Encoding keeps a value from breaking the query: a code "a&b" goes as "a%26b" instead of
    // starting another parameter.
    return fmt::format("{}?appid={}&secret={}&code={}&grant_type=authorization_code", base,
                       percentEncode(answer["appId"].asString()), percentEncode(answer["appSecret"].asString()),
                       percentEncode(answer["code"].asString()));
}

void MainPlatform::loginCallbackAdapter(UserType type, const Json& data) {
    if (type == UserType::WeChat) {
        const std::string base = Deployment::getInstance().weChatTokenUrl;
        // The WeChat answer brings a code rather than a token, so this branch sends no login
        // itself and first asks for the exchange.
        host().requestWeChatToken(weChatTokenUrl(base, data));
    } else if (type == UserType::QQ) {
        const std::string token = data["access_token"].asString();
        requestLoginPhp(Json::object({{"openid", data["openid"].asString()}, {"atoken", token}}));
        // Stored after requestLoginPhp, which logs out first; the check allows for there being no
        // player data.
        if (MyUserData) MyUserData->thirdToken.set(token);
    }
}

void MainPlatform::loginBtnClickAdapter(int index) {
    switch (index) {
    // The form opens over the present connection; the other three choices reconnect to sign in.
    case 1: host().openPhoneLogin(); break;
    case 2: switchLogin(UserType::WeChat); break;
    case 3: switchLogin(UserType::QQ); break;
    case 4: switchLogin(UserType::Visitor); break;
    default: break;
    }
}

ApplePlatform::ApplePlatform(PlatformHost& host) : MainPlatform(host) {
    _name = "ApplePlatform";
    _shoplistAppid = 1314;
    _requestSid = kRequestSid;
}

void ApplePlatform::loginPopuAdapter(std::span<LoginView, 4> views) {
    // With the flag off, the popup keeps all four choices as they were.
    if (!ShieldData::getInstance().mutiLoginFlag.get()) return;
    for (std::size_t index = 0; index < 3; ++index) views[index].view.setVisible(false);
    views[3].view.setVisible(true);
    views[3].view.setPos(kMiddleChoiceX, 0);
}

void ApplePlatform::payPicAdapter() {
    using namespace pay;
    // A reference to the shared table, so either assignment below replaces the pictures for the
    // whole pay chooser.
    auto& pictures = unitePayTables().UnitePayConfigMap;
    const bool appleOnly = ShieldData::getInstance().mutiPayFlag.get();
    if (appleOnly)
        pictures = {{APPLE_PAY, "apple.png", "苹果支付"}};
    else
        pictures = {{UNION_PAY, "yinlian.png", "银联支付"},
                    {WECHAT_APPLE_PAY, "weixin.png", "微信支付"},
                    {ALI_PAY, "zhifubao.png", "支付宝"},
                    {APPLE_PAY, "apple.png", "苹果支付"}};
}

MutiPlatform::MutiPlatform(PlatformHost& host) : BasePlatform(host) {
    _name = "MutiPlatform";
}

void MutiPlatform::addPayTypeAdapter() {
    logger.printInfo("尝试添加联运支付 {}", _nativePayId.value_or(0));
    if (!_nativePayId) return;
    auto& supported = unitePayTables().UnitePaySupportConfigMap;
    // The search makes repeated calls harmless: a method that the server listed, or an earlier
    // call added, is not entered twice.
    for (const PaySupport& entry : supported) {
        logger.printInfo("查找到一个支付id = {}", entry.id);
        if (entry.id == *_nativePayId) return;
    }
    supported.push_back({.id = *_nativePayId, .limit = -1, .tips = 0});
    logger.printInfo("成功添加联运支付 {}", *_nativePayId);
}

void MutiPlatform::friendInviteAdapter(std::span<DrawingBase* const> btns) {
    // The first remaining button moves to 50 here and to 100 in the table's invitation popup.
    dropWeChatAndQQ(btns, 50);
}

void MutiPlatform::invitePopuAdapter(std::span<DrawingBase* const> btns) {
    dropWeChatAndQQ(btns, 100);
}

void MutiPlatform::shareTaskAdapter(WelfareInfo* welfareInfo) {
    // Closes the sharing task for these editions; a null pointer is accepted and does nothing.
    if (welfareInfo) welfareInfo->open.set(false);
}

} // namespace mj
