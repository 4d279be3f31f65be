/*
 * Plays the partner channels' editions from a table: makeEditions fills one row per channel, and
 * ChannelPlatform reads its row wherever an edition may differ. A new connection reaches
 * autoLoginAdapter, which either signs in a guest at once or starts the channel SDK; the SDK's
 * answer comes back through loginCallbackAdapter, is turned into request fields by loginFields and
 * goes out through requestLoginPhp. The choice of account lives in GameConfig's `lastUserType`,
 * and the channel token in MyUserData. EgamePlatform overrides the login steps because it offers
 * two ways in.
 */
#include "app/platform/channel_platforms.h"

#include "app/native/native_event.h"
#include "app/platform/platform_host.h"
#include "base/log.h"
#include "engine/drawing/drawing_base.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/images.h"
#include "ui/widgets/text.h"

#include <algorithm>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Platform");

/// The row of login choices is 720 wide, in four views of 180; this is its middle.
constexpr Vec2 kMiddleChoice{270, 0};
/// A wide button of a channel's own, in place of the round one.
constexpr Vec2 kWideButton{212, 65};
constexpr Vec2 kWideButtonPos{0, 30};
constexpr double kOpenVolume = 0.5;
/// The request "sid" of the 钱宝 login.
constexpr int kQBaoSid = 7;

// The three SMS methods share one picture and one label, so which of them stands behind the entry
// does not show in the chooser.
std::vector<PayPicture> smsSet() {
    return {{pay::MOBILEMM_PAY, "sms.png", "短信支付"},
            {pay::UNICOM_PAY, "sms.png", "短信支付"},
            {pay::AYX_PAY, "sms.png", "短信支付"}};
}

// The channel's own method goes after the three SMS ones, so a row built with this has four
// pictures.
std::vector<PayPicture> smsSetAnd(PayPicture own) {
    std::vector<PayPicture> pictures = smsSet();
    pictures.push_back(std::move(own));
    return pictures;
}

// Designated initializers must follow the order in which ChannelEdition declares its members. A
// member that a row leaves out keeps its default: flags are false, optionals empty, lists empty.
// The texts are string views, so they must point at literals or other storage that lives as long
// as the table.
std::vector<ChannelEdition> makeEditions() {
    using enum PlatformConfig;
    std::vector<ChannelEdition> rows;
    rows.push_back(
        {.edition = YYPlatform,
         .name = "YYPlatform",
         .label = "YY联运版本",
         .loginType = UserType::YY,
         .shoplistAppid = 1551,
         .showlistPmode = pmode::YY_PAY,
         .nativePayId = pay::YY_PAY,
         // Its "sid" stands in for the common one of every request.
         .answerFields =
             {{"appid", "appid"}, {"appkey", "appkey"}, {"sid", "sid"}, {"time", "time"}, {"account", "account"}},
         // The SDK's session is what the channel's pay service knows the player by.
         .tokenField = "sid",
         .look = {.image = "login/yy.png", .text = "YY登录"},
         .payPictures = {{pay::YY_PAY, "yypay.png", "YY支付"}}});
    // The one row with `addsNativePay`; on the others addPayTypeAdapter does nothing, even where a
    // native pay id is given.
    rows.push_back({.edition = aoTianPlatform,
                    .name = "AoTianPlatform",
                    .label = "傲天联运版本",
                    .loginType = UserType::AoTian,
                    .shoplistAppid = 1386,
                    .showlistPmode = pmode::AOTIAN_PAY,
                    .nativePayId = pay::AOTIAN_PAY,
                    .answerFields = {{"token", "atoken"}, {"userID", "openid"}, {"userName", "username"}},
                    .tokenField = "token",
                    .look = {.image = "login/aotian.png", .text = "傲天登录"},
                    .payPictures = {{pay::AOTIAN_PAY, "aotian.png", "傲天支付"}},
                    .addsNativePay = true});
    // Has no `nativePayId`, so the edition has no channel pay method to add; its goods list is
    // fetched through the MOBILEMM_PAY mode.
    rows.push_back({.edition = baiduPlatform,
                    .name = "BaiduPlatform",
                    .label = "百度品宣版本",
                    .loginType = UserType::Visitor,
                    .shoplistAppid = 1370,
                    .showlistPmode = pmode::MOBILEMM_PAY,
                    .guestOnly = true,
                    .wholeAnswer = true,
                    .payPictures = smsSet(),
                    .hideBindRow = true});
    // An answer {code: "abc", version: "9"} becomes {atoken: "abc", append: {version: "9"}}. The
    // row sets no `look`, since EgamePlatform draws the login popup itself.
    rows.push_back({.edition = egamePlatform,
                    .name = "EgamePlatform",
                    .label = "爱游戏联运版本",
                    .loginType = UserType::Egame,
                    .shoplistAppid = 1276,
                    .showlistPmode = pmode::AYX_PAY,
                    .nativePayId = pay::AYX_PAY,
                    .answerFields = {{"code", "atoken"}},
                    .appendedField = "version",
                    .tokenField = "code",
                    .payPictures = {{pay::AYX_PAY, "sms.png", "短信支付"}}});
    rows.push_back({.edition = huaweiPlatform,
                    .name = "HuaWeiPlatform",
                    .label = "华为联运版本",
                    .loginType = UserType::HuaWei,
                    .shoplistAppid = 1272,
                    .showlistPmode = pmode::HUAWEI_PAY,
                    .nativePayId = pay::HUAWEI_PAY,
                    .answerFields = {{"name", "username"}, {"userId", "openid"}, {"accessToken", "atoken"}},
                    .tokenField = "accessToken",
                    .look = {.image = "login/huawei.png", .text = "华为登录"},
                    .payPictures = smsSetAnd({pay::HUAWEI_PAY, "huawei.png", "华为支付"})});
    // `wholeAnswer` matters even with `guestOnly`: the automatic login skips the SDK, but an SDK
    // answer of type Visitor would still pass loginCallbackAdapter and be sent whole.
    rows.push_back({.edition = jiuYouPlatform,
                    .name = "JiuYouPlatform",
                    .label = "九游联运版本",
                    .loginType = UserType::Visitor,
                    .shoplistAppid = 1484,
                    .showlistPmode = pmode::JIUYOU_PAY,
                    .nativePayId = pay::JIUYOU_PAY,
                    .guestOnly = true,
                    .wholeAnswer = true,
                    .payPictures = {{pay::JIUYOU_PAY, "jiuyou.png", "九游支付"}},
                    .hideBindRow = true});
    // `fixedFields` supplies a one-space username because neither of the two answer fields is
    // mapped to one.
    rows.push_back({.edition = lenovoPlatform,
                    .name = "LenovoPlatform",
                    .label = "联想联运版本",
                    .loginType = UserType::Lenovo,
                    .shoplistAppid = 1273,
                    .showlistPmode = pmode::LENOVO_PAY,
                    .nativePayId = pay::LENOVO_PAY,
                    .answerFields = {{"realm", "openid"}, {"lpsust", "atoken"}},
                    .fixedFields = {{"username", " "}},
                    .tokenField = "lpsust",
                    .look = {.image = "login/lenovoLoginIcon.png",
                             .buttonSize = kWideButton,
                             .buttonPos = kWideButtonPos,
                             .text = "联想登录"},
                    .payPictures = smsSetAnd({pay::LENOVO_PAY, "lenovo.png", "联想支付"})});
    // Signs in through the SDK and forwards its answer unchanged. With no `tokenField` or
    // `fixedToken`, the login leaves the player's channel token as it was.
    rows.push_back({.edition = miPlatform,
                    .name = "MiPlatform",
                    .label = "Mi联运版本",
                    .loginType = UserType::Mi,
                    .shoplistAppid = 1714,
                    .showlistPmode = pmode::MI_PAY,
                    .nativePayId = pay::MI_PAY,
                    .wholeAnswer = true,
                    .look = {.image = "login/mi.png", .text = "小米登录"},
                    .payPictures = {{pay::MI_PAY, "mi.png", "小米支付"}}});
    rows.push_back({.edition = mmPlatform,
                    .name = "mmPlatform",
                    .label = "MM联运版本",
                    .loginType = UserType::Visitor,
                    .shoplistAppid = 1281,
                    .showlistPmode = pmode::MOBILEMM_PAY,
                    .nativePayId = pay::MOBILEMM_PAY,
                    .guestOnly = true,
                    .wholeAnswer = true,
                    .payPictures = {{pay::MOBILEMM_PAY, "sms.png", "短信支付"}},
                    .hideBindRow = true});
    // The answer gives no token here, so a single space stands both in the request's "atoken" and
    // in the player's channel token. `emptyAsText` keeps "username" and "openid" in the request
    // even when the SDK returns them empty.
    rows.push_back({.edition = mobilePlatform,
                    .name = "MobilePlatform",
                    .label = "移动基地版本",
                    .loginType = UserType::Mobile,
                    .shoplistAppid = 1282,
                    .showlistPmode = pmode::MOBILE_PAY,
                    .nativePayId = pay::MOBILE_PAY,
                    .answerFields = {{"name", "username"}, {"imei", "openid"}},
                    .fixedFields = {{"atoken", " "}},
                    .emptyAsText = true,
                    .fixedToken = " ",
                    .payPictures = {{pay::MOBILE_PAY, "sms.png", "短信支付"}},
                    .hideBindRow = true,
                    .hideTermsButtons = true,
                    .musicFromStart = true,
                    .noFirstPay = true,
                    .noChargeAtTable = true});
    // Reuses the guest's button picture; the label is what tells the player that this is the
    // channel's login.
    rows.push_back({.edition = oppoPlatform,
                    .name = "OppoPlatform",
                    .label = "oppo联运版本",
                    .loginType = UserType::Oppo,
                    .shoplistAppid = 1274,
                    .showlistPmode = pmode::OPPO_PAY,
                    .nativePayId = pay::OPPO_PAY,
                    .answerFields = {{"id", "openid"}, {"token", "atoken"}},
                    .tokenField = "token",
                    .look = {.image = "login/login_guest.png", .text = "OPPO登录"},
                    .payPictures = smsSetAnd({pay::OPPO_PAY, "oppo.png", "OPPO支付"}),
                    .channelExit = true,
                    .hideRealName = true,
                    .hideQQGroup = true});
    // The one guest-only row that keeps the bind row in the settings.
    rows.push_back({.edition = ppAssistantPlatform,
                    .name = "PPAssistantPlatform",
                    .label = "PP助手版本",
                    .loginType = UserType::Visitor,
                    .shoplistAppid = 1012,
                    .showlistPmode = pmode::MOBILEMM_PAY,
                    .guestOnly = true,
                    .wholeAnswer = true,
                    .payPictures = smsSet()});
    // The fixed "sid" is laid over any "sid" among the host's login parameters. `look` changes
    // only the label, so the button keeps the picture it had.
    rows.push_back({.edition = qBaoPlatform,
                    .name = "QBaoPlatform",
                    .label = "钱宝联运版本",
                    .loginType = UserType::QBao,
                    .shoplistAppid = 1443,
                    .showlistPmode = pmode::QBAO_PAY,
                    .nativePayId = pay::QBAO_PAY,
                    .answerFields = {{"qianbaocode", "atoken"}},
                    .fixedFields = {{"sid", kQBaoSid}},
                    .look = {.text = "钱宝登录"},
                    .payPictures = {{pay::QBAO_PAY, "sms.png", "钱宝支付"}}});
    rows.push_back({.edition = qiHooPlatform,
                    .name = "QiHooPlatform",
                    .label = "360联运版本",
                    .loginType = UserType::QiHoo,
                    .shoplistAppid = 1011,
                    .showlistPmode = pmode::QIHOO_PAY,
                    .nativePayId = pay::QIHOO_PAY,
                    .answerFields = {{"authocode", "atoken"}},
                    .tokenField = "authocode",
                    .look = {.image = "login/360LoginIcon.png",
                             .buttonSize = kWideButton,
                             .buttonPos = kWideButtonPos,
                             .text = "360登录"},
                    .payPictures = smsSetAnd({pay::QIHOO_PAY, "360.png", "360支付"})});
    rows.push_back({.edition = unicomPlatform,
                    .name = "UnicomPlatform",
                    .label = "联通沃联运版本",
                    .loginType = UserType::Visitor,
                    .shoplistAppid = 1631,
                    .showlistPmode = pmode::UNICOM_PAY,
                    .nativePayId = pay::UNICOM_PAY,
                    .guestOnly = true,
                    .wholeAnswer = true,
                    .payPictures = {{pay::UNICOM_PAY, "sms.png", "短信支付"}},
                    .hideBindRow = true});
    return rows;
}

} // namespace

// The table is built on the first call and never changed afterwards. Platforms hold references to
// its rows, so it must stay alive and must not be resized.
std::span<const ChannelEdition> channelEditions() {
    static const std::vector<ChannelEdition> rows = makeEditions();
    return rows;
}

// Returns null for an id without a row, so a caller has to check before using the result as a
// channel.
const ChannelEdition* findChannelEdition(int platformId) {
    const auto rows = channelEditions();
    const auto found = std::ranges::find(rows, static_cast<PlatformConfig>(platformId), &ChannelEdition::edition);
    return found == rows.end() ? nullptr : &*found;
}

// Keeps a reference to the row, not a copy, so the row must outlive the platform. The assignments
// replace the values that the base constructors set, which is why they stand in the body.
ChannelPlatform::ChannelPlatform(PlatformHost& host, const ChannelEdition& row) : MutiPlatform(host), m_row(row) {
    _name = row.name;
    _loginType = row.loginType;
    _shoplistAppid = row.shoplistAppid;
    _showlistPmode = row.showlistPmode;
    _nativePayId = row.nativePayId;
}

// Sends no channel fields. It does not touch `lastUserType` either, and requestLoginPhp fills that
// in only when it is unset, so a caller changing from another type must write it first.
void ChannelPlatform::guestLogin() {
    MyUserData->userType.set(UserType::Visitor);
    requestLoginPhp();
}

void ChannelPlatform::autoLoginAdapter(bool autoFlag) {
    // The base starts the SDK login, and the request then waits for loginCallbackAdapter; a
    // guest-only edition sends its request right here.
    if (!m_row.guestOnly) return BasePlatform::autoLoginAdapter(autoFlag);
    guestLogin();
}

Json ChannelPlatform::loginFields(const ChannelEdition& row, const Json& answer) {
    // An answer that is not an object adds nothing, because requestLoginPhp merges objects only.
    if (row.wholeAnswer) return answer;
    Json fields = Json::object();
    for (const AnswerField& field : row.answerFields) {
        const Json& value = answer[field.from];
        // With the Huawei row, {name: "", userId: "5"} gives openid "5" and an empty atoken, since
        // "accessToken" is missing, and no username, since "name" is there but empty. With
        // `emptyAsText` the empty name would be sent too.
        const std::string text = value.asString();
        // An SDK that names a field without a value means to leave it out; one that lacks it sends it empty.
        if (!row.emptyAsText && value.exists() && text.empty()) continue;
        fields.set(field.to, text);
    }
    // Set after the answer's fields, so a fixed value wins if both name the same request field.
    for (const FixedField& field : row.fixedFields) fields.set(field.to, field.value);
    // "append" is a nested record, and the field is put in even when the answer lacks it, then as
    // an empty text.
    if (row.appendedField)
        fields.set("append", Json::object().set(*row.appendedField, answer[*row.appendedField].asString()));
    return fields;
}

void ChannelPlatform::loginCallbackAdapter(UserType type, const Json& data) {
    // An answer for another account type is dropped whole: it neither sends a login nor changes
    // the stored token.
    if (type != m_row.loginType) return;
    // requestLoginPhp begins by logging out, so the token is stored after it; storing it earlier
    // would put the new token through that log out.
    requestLoginPhp(loginFields(m_row, data));
    // The token is the channel's proof of the player, which its pay method sends with each order; never logged.
    std::optional<std::string> token;
    // `tokenField` would override `fixedToken` if a row set both; no row does. A row with neither
    // leaves the stored token alone, while a named field that the answer lacks stores an empty
    // one.
    if (m_row.fixedToken) token = std::string(*m_row.fixedToken);
    if (m_row.tokenField) token = data[*m_row.tokenField].asString();
    if (token) MyUserData->thirdToken.set(*token);
}

void ChannelPlatform::loginPopuAdapter(std::span<LoginView, 4> views) {
    // The fourth view, the guest's, is the one reused for the single login, which is why
    // loginBtnClickAdapter accepts choice 4 alone. At x 270 its 180 width ends at 450, leaving 270
    // on either side of the 720 row.
    for (std::size_t index = 0; index < 3; ++index) views[index].view.setVisible(false);
    LoginView& single = views[3];
    single.view.setVisible(true);
    single.view.setPos(kMiddleChoice);
    const SingleLoginLook& look = m_row.look;
    if (look.image) single.btn.setFile(std::string(*look.image));
    // `buttonPos` counts only together with `buttonSize`; a row that sets the position alone would
    // see no change.
    if (look.buttonSize) {
        single.btn.setSize(look.buttonSize->x, look.buttonSize->y);
        single.btn.setPos(look.buttonPos);
    }
    if (look.text) single.text.setText(std::string(*look.text));
}

void ChannelPlatform::loginBtnClickAdapter(int index) {
    if (index != 4) {
        AlarmTip::play("不支持该登录方式");
        return;
    }
    // The reconnect leads back to autoLoginAdapter, which picks the guest or the SDK login by the
    // row.
    switchLogin(m_row.loginType);
}

void ChannelPlatform::addPayTypeAdapter() {
    if (m_row.addsNativePay) MutiPlatform::addPayTypeAdapter();
}

void ChannelPlatform::isOpenMusicAdapter() {
    if (!m_row.musicFromStart) return;
    // A value of 0 mutes and any other gives 0.5. Settings and players both get the volume, so
    // that what is heard agrees with what the settings hold.
    const double volume = PhpManager::getInstance().isOpenMusic == 0 ? 0.0 : kOpenVolume;
    GameSetting& setting = GameSetting::getInstance();
    setting.musicVolume.set(volume);
    setting.soundVolume.set(volume);
    kMusicPlayer->setVolume(volume);
    kEffectPlayer->setVolume(volume);
}

void ChannelPlatform::payPicAdapter() {
    // Replaces the whole picture list rather than adding to it, so a method missing from the row
    // loses its picture.
    unitePayTables().UnitePayConfigMap = m_row.payPictures;
}

void ChannelPlatform::settingBindAdapter(DrawingBase& bindView) {
    if (m_row.hideBindRow) bindView.setVisible(false);
}

void ChannelPlatform::settingServiceAdapter(DrawingBase& ruleView, DrawingBase& serviceView) {
    if (!m_row.hideTermsButtons) return;
    ruleView.setVisible(false);
    serviceView.setVisible(false);
}

void ChannelPlatform::shieldDataAdapter() {
    // The flag is only ever raised here; editions without `noFirstPay` keep the value it already
    // has. firstPayViewAdapter hides the matching view.
    if (m_row.noFirstPay) ShieldData::getInstance().firstPayFlag.set(true);
}

bool ChannelPlatform::needPayInRoomViewAdapter() {
    // The row can only take the button away: where it does not, the base's `mmPay` check still
    // decides.
    return !m_row.noChargeAtTable && BasePlatform::needPayInRoomViewAdapter();
}

void ChannelPlatform::firstPayViewAdapter(DrawingBase& firstPayView) {
    if (m_row.noFirstPay) firstPayView.setVisible(false);
}

void ChannelPlatform::authenticateBtnAdapter(DrawingBase& button) {
    if (m_row.hideRealName) button.setVisible(false);
}

void ChannelPlatform::qqNumberAdapter(DrawingBase& qqNode, DrawingBase& serviceNode) {
    if (!m_row.hideQQGroup) return;
    qqNode.setVisible(false);
    // Moves the service line to the left edge of its parent, into the room that the hidden QQ line
    // leaves.
    serviceNode.setX(0);
}

// The lookup result is dereferenced unchecked, so the table must keep its egamePlatform row.
EgamePlatform::EgamePlatform(PlatformHost& host)
    : ChannelPlatform(host, *findChannelEdition(static_cast<int>(PlatformConfig::egamePlatform))) {}

void EgamePlatform::autoLoginAdapter(bool) {
    GameConfig& config = GameConfig::getInstance();
    const UserType last = config.lastUserType;
    // No earlier login, or one through the channel, starts the SDK; an earlier guest signs in
    // again directly. Any other type, such as Phone, sends nothing and waits for the player to
    // choose in the popup.
    if (static_cast<int>(last) <= 0 || last == UserType::Egame) {
        config.lastUserType = UserType::Egame;
        NativeEvent::getInstance().login();
    } else if (last == UserType::Visitor) {
        guestLogin();
    } else {
        logger.printInfo("上次登录方式 = {}，不自动登录", static_cast<int>(last));
    }
}

void EgamePlatform::loginPopuAdapter(std::span<LoginView, 4> views) {
    // Uses the second and third views, which come back as choices 2 and 3 in loginBtnClickAdapter;
    // the two methods must change together.
    views[0].view.setVisible(false);
    views[3].view.setVisible(false);
    views[1].view.setVisible(true);
    views[2].view.setVisible(true);
    views[1].btn.setFile("login/egame.png");
    views[1].text.setText("爱游戏登录");
    views[2].btn.setFile("login/login_guest.png");
    views[2].text.setText("游客登录");
}

void EgamePlatform::loginBtnClickAdapter(int index) {
    switch (index) {
    // Stores Egame and reconnects, so autoLoginAdapter finds that type and opens the SDK login.
    case 2: switchLogin(UserType::Egame); break;
    case 3:
        // The guest signs in over the connection that is open.
        GameConfig::getInstance().lastUserType = UserType::Visitor;
        // The type is written before this call because requestLoginPhp keeps one that is already
        // set; otherwise Egame could remain and the next connection would open the SDK instead of
        // the guest login.
        guestLogin();
        break;
    default: AlarmTip::play("不支持该登录方式"); break;
    }
}

} // namespace mj
