/*
 * Holds the device, channel and build values that requests carry, and turns a web command's number
 * into the envelope sent to the server. The constructor checks the endpoint rows, fills the
 * `StartRecord` base, settles the device id and then adjusts `GameConfig`, so that singleton must
 * be ready first. For a request, `getBasic` looks the command up, splits its endpoint into module
 * and method, and attaches a block that `getAPI` builds anew from the record, `GameConfig` and
 * `MyUserData`. `SocketMgr::sendMsg` then merges the request's own parameters into that block.
 * Because the block is rebuilt on each call, a change of session shows in the next request.
 */
#include "net/php_manager.h"

#include "base/device_id.h"
#include "base/log.h"
#include "engine/dict.h"
#include "engine/screen_metrics.h"
#include "engine/web_values.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <utility>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("PhpManager");

using enum WebCommand;

// Several commands may share an endpoint, as the three rankings do with "ranking#getlist"; the
// reverse, one command with two different endpoints, makes `checkWebEndpoints` throw. Commands on
// a shared endpoint still differ in the request, because `SocketMgr::sendMsg` adds the number as
// "cmd".
constexpr WebEndpointRow kEndpoints[] = {
    {LOGIN_PHP_REQUEST, "login#index"},
    {USERINFO_PHP_REQUEST, "user#getinfo"},
    {NOTICE_PHP_REQUEST, "system#notices"},
    {NEW_PAY_PHP_REQUEST, "newpay#getproduct"},
    {PAY_CONFIG_PHP_REQUEST, "pay#payconf"},
    {PAY_CONFIG_LIMIT_PHP_REQUEST, "pay#payconf"},
    {NEW_ORDER_PHP_REQUEST, "newpay#createorder"},
    {PAY_RECOMMEND_PHP_REQUEST, "pay#recommend"},
    {UPDATE_PHP_REQUEST, "system#update"},
    {REGISTER_SECURITY_CODE_PHP_REQUEST, "user#verifycode"},
    {FORGOT_PASSWORD_PHP_REQUEST, "user#findpwd"},
    {SIGN_AWARD_PHP_REQUEST, "sign#getinfo"},
    {SIGN_GETAWARD_PHP_REQUEST, "sign#getaward"},
    {FIRST_PAY_BAG_PHP_REQUEST, "activity#firstpay"},
    {RANK_DIANFENG_PHP_REQUEST, "ranking#getlist"},
    {RANK_ZHANSHEN_PHP_REQUEST, "ranking#getlist"},
    {RANK_TUHAO_PHP_REQUEST, "ranking#getlist"},
    {ANTI_ADDICTION_PHP_REQUEST, "user#verify"},
    {PO_CHAN_PHP_REQUEST, "user#bankrupt"},
    {MODIFY_USERINFO_PHP_REQUEST, "user#updateinfo"},
    {PROP_PHP_REQUEST, "room#proplist"},
    {ROOM_CONFIG_PHP_REQUEST, "room#getlist"},
    {GET_ACTRELATED_PHP_REQUEST, "activity#actrelated"},
    {PAY_PAYSCENEREPORT_PHP_REQUEST, "pay#reportOrder"},
    {RANK_DIANFENG_GET_AWARD_PHP_REQUEST, "ranking#peakaward"},
    {UPDATE_AWARD_PHP_REQUEST, "system#upaward"},
    {NOTIFY_UPDATE_AWARD_PHP_REQUEST, "system#upnotice"},
    {GET_BASEINFO_PHP_REQUEST, "baseinfo#index"},
    {GET_BASECONFIG_PHP_REQUEST, "basecfg#index"},
    {SEND_WORLD_CHAT_REQUEST, "market#sendsouna"},
    {BUY_ITEM_PHP_REQUEST, "market#change"},
    {ITEM_LIST_PHP_REQUEST, "market#getlist"},
    {EXCHANGE_ITEM_REC_REQUEST, "market#getchangelog"},
    {REPORT_SHARE_PHP_REQUEST, "task#doshare"},
    {MAIL_LIST_PHP_REQUEST, "mail#getlist"},
    {MAIL_VIEW_PHP_REQUEST, "mail#view"},
    {MAIL_DEL_PHP_REQUEST, "mail#del"},
    {MAIL_AWARD_PHP_REQUEST, "mail#award"},
    {ONEKEY_HIDE_PHP_REQUEST, "apple#check"},
    {IOS_MUTI_PAY_PHP_REQUEST, "pay#checkWebPay"},
    {NEW_GIFT_INFO_PHP_REQUEST, "rggif#info"},
    {NEW_GIFT_AWARD_PHP_REQUEST, "rggif#award"},
    {SEND_RED_PACKET_PHP_REQUEST, "redenvelope#send"},
    {RED_PACKET_SENDLOG_PHP_REQUEST, "redenvelope#sendlog"},
    {RED_PACKET_GETLOG_PHP_REQUEST, "redenvelope#getlog"},
    {RED_PACKET_SENDDETAIL_PHP_REQUEST, "redenvelope#logDetail"},
    {REPORT_GETUI_TOKEN_PHP_REQUEST, "apple#push"},
    {GET_FRIEND_LSIT_PHP_REQUEST, "friend#friend_list"},
    {SEND_FRIEND_GIFT_MONEY_REQUEST, "friend#gift_money"},
    {AWARD_FRIEND_GIFT_MONEY_REQUEST, "friend#award_gift"},
    {GET_FRIEND_AWARD_PHP_REQUEST, "friend#gift_list"},
    {FRIEND_SHENQING_LIST_REQUEST, "friend#require_list"},
    {USERINFO_FRIEND_PHP_REQUEST, "user#getinfo"},
    {BATCH_USERINFO_PHP_REQUEST, "user#getinfos"},
    {FRIEND_SUGGEST_LIST_REQUEST, "friend#recommend"},
    {BASEINFO_BOX_PHP_REQUEST, "baseinfo#index"},
    {BOX_INFO_PHP_REQUEST, "activity#taskbox"},
    {FLAUNT_INFO_PHP_REQUEST, "task#checksharestatus"},
    {FLAUNT_AWARD_PHP_REQUEST, "task#award"},
    {BANKRUPT_INFO_PHP_REQUEST, "bankrupt#bankruptData"},
    {USER_BEST_DATA_REQUEST, "user#getuserbestdata"},
    {CONTACTS_ID_DATA_REQUEST, "phonebook#detectPhone"},
    {USER_INFO_BY_ID_REQUEST, "friend#userinfo"},
    {Friend_Room_CONFIG_REQUEST, "battle#room_config"},
    {INVITE_CONTACT_FRIEND_REQUEST, "phonebook#sendInvitationSMS"},
    {MODIFY_REMARK_REQUEST, "friend#modify_alias"},
    {FRIEND_ROOM_BILL_LIST_REQUEST, "battle#billing"},
    {FRIEND_ROOM_BILL_INFO_REQUEST, "battle#billing_detail"},
    {FRIEND_ROOM_INVITE_CONTENT_REQUEST, "battle#invite_content"},
    {FRIEND_ROOM_REWARD_MASTER_REQUEST, "award#room_gift_money"},
    {COMMENT_INFO_PHP_REQUEST, "taskopinion#opinionStatus"},
    {COMMENT_SUCC_PHP_REQUEST, "taskopinion#doOpinion"},
    {COMMENT_AWARD_PHP_REQUEST, "taskopinion#award"},
    {FRIEND_ROOM_INVITE_STATISTICS, "battle#invite_statistics"},
};

// The vector is a function-local static, so it is constructed by the first call. A row can
// therefore be listed while other static objects are still being initialised, whatever their
// order.
std::vector<WebEndpointRow>& listedEndpoints() {
    static std::vector<WebEndpointRow> rows;
    return rows;
}

/// Where an installation keeps the id it made for itself.
constexpr std::string_view kDeviceDict = "device";
constexpr std::string_view kDeviceKey = "id";

// Uses the same word that `operatorName` gives for an unknown SIM type, so gaps in the device
// description read alike.
std::string orUnknown(std::string_view text) {
    return text.empty() ? std::string("未知") : std::string(text);
}

/// What a Windows build, which has no device to tell it, starts from.
StartRecord builtInValues() {
    StartRecord values;
    values.appname.reset();
    values.modelName = "4.1.1";
    values.osVersion.clear();
    values.net = "2G";
    values.mac = "123mac";
    values.appid = "1110";
    values.appkey = "not known";
    values.api = 0x10b04000;
    // Walks over pointers to members, so that the five flags are set by one assignment; a further
    // flag of type int needs only its pointer in this list.
    for (int StartRecord::*pack : {&StartRecord::propCanUse, &StartRecord::faceCanUse, &StartRecord::gdmjCanUse,
                                   &StartRecord::shmjCanUse, &StartRecord::scmjCanUse})
        values.*pack = 1;
    values.isTest = 1;
    return values;
}

} // namespace

// The constant true lets a call serve as the initialiser of a variable. The row is not checked
// here: that happens in the `PhpManager` constructor, so a row listed after that has not been
// through the check.
bool detail::listWebEndpoint(WebEndpointRow row) {
    listedEndpoints().push_back(row);
    return true;
}

// Returns a copy with the built-in rows first, the same order in which `webEndpoint` searches.
std::vector<WebEndpointRow> webEndpointRows() {
    std::vector<WebEndpointRow> rows(std::begin(kEndpoints), std::end(kEndpoints));
    rows.insert(rows.end(), listedEndpoints().begin(), listedEndpoints().end());
    return rows;
}

// The first match wins, built-in rows before listed ones. For rows that passed `checkWebEndpoints`
// the order changes nothing, since repeated rows of a command then name the same endpoint. The
// result views the row's text and not the vector's storage, so it survives later growth of the
// list.
std::optional<std::string_view> webEndpoint(WebCommand command) {
    for (const auto& [known, endpoint] : kEndpoints)
        if (known == command) return endpoint;
    for (const auto& [known, endpoint] : listedEndpoints())
        if (known == command) return endpoint;
    return std::nullopt;
}

// Both sides of the '#' must have text. "login#index" has it at 5 of 11 characters and passes;
// "#index" fails at position 0, "login#" because 5 + 1 equals its size, and "login" because
// nothing is found.
void checkWebEndpoints(std::span<const WebEndpointRow> rows) {
    std::map<WebCommand, std::string_view> seen;
    for (const auto& [command, endpoint] : rows) {
        const std::size_t hash = endpoint.find('#');
        if (hash == 0 || hash == std::string_view::npos || hash + 1 == endpoint.size())
            throw std::logic_error(fmt::format("the endpoint {} of web command {:#x} is no module#method", endpoint,
                                               static_cast<int>(command)));
        // `emplace` leaves an existing entry alone, so `known` is the command's earlier row when
        // `isNew` is false. An exact repeat passes; a different endpoint throws and names both.
        const auto [known, isNew] = seen.emplace(command, endpoint);
        if (!isNew && known->second != endpoint)
            throw std::logic_error(fmt::format("web command {:#x} has two endpoints, {} and {}",
                                               static_cast<int>(command), known->second, endpoint));
    }
}

std::string_view operatorName(int simType) {
    switch (simType) {
    case 1: return "移动";
    case 2: return "联通";
    case 3: return "电信";
    default: return "未知";
    }
}

// The rows are checked before anything else, so a bad table ends the start with an exception
// instead of surfacing at the first request that uses it. Both branches must have filled the
// record before `ensureDeviceId` looks at the id and `initExtraInfo` at the test flag.
PhpManager::PhpManager(const Json& startRecord, Platform platform, std::string_view guid, EditionOf editionOf) {
    checkWebEndpoints(webEndpointRows());
    // Assigning through the base reference replaces the whole start record at once and leaves the
    // fields that `PhpManager` adds, such as `sid`, at their initial values.
    StartRecord& values = *this;
    if (platform == kPlatformWin32) {
        values = builtInValues();
        // "0" counts as no id in `ensureDeviceId`, so a machine without a guid goes on to use a
        // kept or newly made one.
        device_id = guid.empty() ? "0" : std::string(guid);
        // The channel's id and key are settings of the deployment, which the start record carries.
        appid = GetStrFromJsonTable(startRecord, "appid", appid);
        appkey = GetStrFromJsonTable(startRecord, "appkey", appkey);
    } else {
        values = StartRecord::read(startRecord);
        // Has to follow the read, which overwrites `currPlatform` with the plug-in id. From here
        // on it holds an edition id, which `getLoginParam` and `getUnicomChannelId` compare with
        // `PlatformConfig`.
        currPlatform = editionOf(currPlatform);
        // The device id, the push token and the channel's key stay out of the log.
        logger.printInfo("start values: platform {}, version {} ({}), api {:#x}, model {}, os {}, net {}, test {}",
                         currPlatform, versionName, versionCode, api, modelName, osVersion, net, isTest);
    }
    ensureDeviceId();
    initExtraInfo();
}

// Tries three sources in turn: the id from the start, the one kept in the dictionary, and a new
// one. An empty text and "0" both count as missing.
void PhpManager::ensureDeviceId() {
    if (!device_id.empty() && device_id != "0") return;
    // Without an id of its own every installation would sign in as the same guest.
    Dict dict{std::string(kDeviceDict)};
    dict.load();
    // Replaces a leading "0" as well, so that the test for damage below sees only what the
    // dictionary held.
    device_id = dict.getString(kDeviceKey);
    if (isMadeDeviceId(device_id)) return;
    // A kept id of another form is damage, and playing on under it would make this installation someone else.
    if (!device_id.empty()) logger.printInfo("the kept device id is damaged; a new one is made");
    device_id = makeDeviceId();
    dict.setString(kDeviceKey, device_id);
    // Without the save the next start would find no kept id and make another, and the player would
    // lose the guest account tied to this one.
    dict.save();
}

// In a release build the cleared suffix makes the id that `getAPI` sends equal to the plain
// `device_id`. The built-in Windows values set `isTest` to 1, so such a build returns early and
// keeps both settings.
void PhpManager::initExtraInfo() {
    DEBUG_MODE = isTestBuild();
    if (isTestBuild()) return;
    GameConfig& config = GameConfig::getInstance();
    config.lastSuffix.clear();
    config.autoReady = true;
}

UserType PhpManager::getUserType() const {
    // The pointer is tested first, because before sign-in there may be no user data to read
    // `isLogin` from.
    if (MyUserData && MyUserData->isLogin.get()) return MyUserData->userType.get();
    return GameConfig::getInstance().lastUserType;
}

std::optional<Json> PhpManager::getBasic(WebCommand command) const {
    const auto endpoint = webEndpoint(command);
    if (!endpoint) return std::nullopt;
    // Relies on the '#' that `checkWebEndpoints` demands. "login#index" splits at 5 into "login"
    // and "index"; without a '#', `npos` + 1 wraps to 0 and both parts would be the whole text.
    const auto hash = endpoint->find('#');
    return Json::object({{"m", endpoint->substr(0, hash)}, {"p", endpoint->substr(hash + 1)}, {"api", getAPI()}});
}

Json PhpManager::getAPI() const {
    const std::string siteId = device_id + GameConfig::getInstance().lastSuffix;
    // Tests only that user data exists, not `isLogin`. The session id and "mid" can thus come from
    // `MyUserData` while `getUserType` still answers with the last type used. Without user data
    // they are an empty text and 0.
    const bool signedIn = static_cast<bool>(MyUserData);
    return Json::object({
        {"sitemid", siteId},
        {"device_id", siteId},
        {"api", api},
        {"version", versionName},
        {"usertype", static_cast<int>(getUserType())},
        {"sess_id", signedIn ? MyUserData->sessionId.get() : std::string()},
        {"mid", signedIn ? MyUserData->id->value : 0},
        {"sid", sid},
    });
}

// Changes the caller's block in place and leaves `params` as it is.
void PhpManager::mergeApiParams(Json& api, const Json& params) {
    api.merge(params);
}

Json PhpManager::getLoginParam() const {
    Json param = Json::object({
        {"device_type", modelName},
        {"device_os", osVersion},
        {"resolution", display::resolution()},
        {"network_mode", net},
        {"network_operator", operatorName(simType)},
        {"mac_address", mac},
        {"channel_id", appid},
        {"channel_key", appkey},
        {"imsi", imsi},
        {"getui", GameConfig::getInstance().getuiId},
    });
    // `currPlatform` must already be the edition's id here, 54 for this one. Other editions send
    // none of the five fields below.
    if (currPlatform == static_cast<int>(PlatformConfig::applePlatform)) {
        // Works on a copy, so the member keeps what the start record gave. A token that is still
        // empty is sent as an empty text.
        std::string token = APNSToken;
        if (token.empty()) {
            Dict native{"APNSToken"};
            token = native.getString("APNSToken");
        }
        param.set("adid", adid);
        param.set("factoryid", factoryid);
        param.set("APNSToken", token);
        param.set("openudid", openudid);
        param.set("jailbreak", jailbreak);
    }
    return param;
}

std::string PhpManager::getMachineInfo() const {
    // The nine placeholders are filled by position, so a new label needs its argument at the same
    // place in the list.
    return fmt::format(
        "附加信息 [ 平台：{}, 版本号：{}, 机型：{}, 机器版本: {}, phone: {}, 手机卡类型：{}, 机器码: {}, "
        "联网方式：{}, 是否有sd卡：{} ]",
        orUnknown(currPlatformName), orUnknown(versionName), orUnknown(modelName), orUnknown(osVersion),
        orUnknown(phone), operatorName(simType), orUnknown(device_id), orUnknown(net), isSdCard);
}

std::optional<int> PhpManager::getUnicomChannelId() const {
    // The cast accepts a number that no enumerator names; it ends in the default like an edition
    // without a channel. 12 gives 18755, while 54 gives nothing.
    switch (static_cast<PlatformConfig>(currPlatform)) {
    case PlatformConfig::basePlatform: return 21488;
    case PlatformConfig::huaweiPlatform: return 18755;
    case PlatformConfig::lenovoPlatform: return 18639;
    case PlatformConfig::oppoPlatform: return 22744;
    case PlatformConfig::qiHooPlatform: return 18594;
    case PlatformConfig::baiduPlatform: return 18253;
    case PlatformConfig::unicomPlatform: return 12243;
    default: return std::nullopt;
    }
}

} // namespace mj
