// The settings that the server sends after the lobby login: the base information and configuration, the switches
// that hide features, and the room levels with their props.
#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_families.h"
#include "app/requests/welfare_requests.h"
#include "base/enum_from.h"
#include "model/economy/item_data.h"
#include "model/economy/prop_data.h"
#include "model/economy/red_packet_data.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/hall_config.h"
#include "model/social/invitations.h"
#include "model/social/mail_data.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"

#include <algorithm>

namespace mj::replies {
namespace {

using enum WebCommand;

void storeStaticInfo(const Json& s1) {
    BaseInfoData& info = *MyBaseInfoData;
    info.bindTip.set(s1["1"].asString());
    info.defaultImage.set(s1["2"].asString());
    info.brokenMoney.set(s1["4"].asInt64(2000));
    info.netUpdateTime.set(s1["8"].asInt64());
    MyAddFriendShareConfig->initConfig(s1["256"]);
}

void storePlayerInfo(const Json& d1) {
    BaseInfoData& info = *MyBaseInfoData;
    const auto flag = [&](std::string_view bit) { return d1[bit].asInt() == 1; };
    info.bind.set(flag("1"));
    info.firstPay.set(flag("2"));
    info.rankAward.set(d1["8"].asInt());
    info.feedBack.set(d1["16"].asInt());
    info.antiAddiction.set(flag("32"));
    info.tomorrowAward.set(d1["64"].asInt64());
    info.maxWin.set(d1["128"].asInt64());
    const Json& items = d1["256"];
    if (items.contains("22")) MyPackageData->trumpetNum.set(items["22"].asInt());
    MyMailData->numTip.set(d1["512"].asInt());
    info.newGiftOpen.set(flag("1024"));
    MyFriendAwardData->numTip.set(d1["2048"].asInt());
    MyUserData->huaFee.set(d1["4096"].asInt());
    info.boxAward.set(flag("8192"));
    info.flauntOpen.set(flag("16384"));
    info.commentOpen.set(flag("32768"));
}

void onGetBaseInfoResponse(const Json& reply) {
    if (succeeded(reply)) {
        const Json& data = reply["data"];
        if (data.contains("s1")) storeStaticInfo(data["s1"]);
        if (data.contains("d1")) storePlayerInfo(data["d1"]);
        MyBaseInfoData->init.set(true);
        requestGiftInfo();
        requestFlauntInfo();
        requestBankruptInfo();
        requestCommentInfo();
    }
    HallConfig::getInstance().freshNetConfig(false);
    publish(GET_BASEINFO_PHP_REQUEST, reply);
}

void onGetBoxAwardResponse(const Json& reply) {
    const Json& d1 = reply["data"]["d1"];
    if (succeeded(reply) && d1.exists()) MyBaseInfoData->boxAward.set(d1["8192"].asInt() == 1);
}

void storeFanNames(const Json& entry) {
    const Json& conf = entry["conf"];
    if (conf.isObject()) {
        FanXingNames names;
        names.fill(conf);
        *MyFanXingConfig = std::move(names);
    }
    FanXingConfig::save(entry["time"].asInt64(), conf.isObject() ? conf.encode() : "");
}

void storeRedPacketConfig(const Json& entry) {
    std::vector<double> fractions;
    for (const Json& fraction : entry["money"].items()) {
        if (const auto value = fraction.toDouble()) fractions.push_back(*value);
    }
    std::ranges::sort(fractions);
    // Smallest first, like a list that came.
    if (fractions.empty()) fractions = {1.0 / 100, 1.0 / 90, 1.0 / 80, 1.0 / 70, 1.0 / 60};
    RedPacketConfig& config = RedPacketConfig::getInstance();
    config.moneyTb.set(std::move(fractions));
    config.packetNum.set(entry["num"].asInt(8));
    config.open.set(entry["open"].asInt() == 1);
    config.init.set(true);
}

void onGetBaseConfigResponse(const Json& reply) {
    if (!succeeded(reply)) return;
    const Json& data = reply["data"];
    if (const Json& fans = data["s1"]["1"]; fans.exists() && fans["status"].asInt() == 1) storeFanNames(fans);
    if (const Json& packets = data["d1"]["1"]; packets.exists()) storeRedPacketConfig(packets);
    MyBaseConfigData->init.set(true);
}

void onOneKeyHideResponse(const Json& reply) {
    if (!succeeded(reply)) return;
    ShieldData& shield = ShieldData::getInstance();
    shield.initData(reply["data"]);
    shield.init.set(true);
    dealBusinessAfterShield();
}

void onMutiPayConfigResponse(const Json& reply) {
    ShieldData& shield = ShieldData::getInstance();
    const bool before = shield.mutiPayFlag.get();
    if (succeeded(reply)) {
        shield.mutiPayFlag.set(reply["data"]["open"].asInt() == 0);
        // The edition offers the pay ways that are left.
        PlatformManager::getInstance().payPicAdapter();
    }
    shield.mutiPayChanged.set(shield.mutiPayFlag.get() != before);
    GameSocketMgr->sendMsg(PAY_CONFIG_LIMIT_PHP_REQUEST, Json::object(), false);
}

/// Nothing for a level of a rule set that this client does not know.
std::optional<LevelConfig> levelOf(const Json& row) {
    const auto gameType = knownEnum<GameType>(row["gametype"].asInt());
    if (!gameType) return std::nullopt;
    return LevelConfig{.gameType = *gameType,
                       .level = row["level"].asInt(),
                       .recommend = row["recommend"].asDouble(),
                       .require = row["require"].asInt64(),
                       .xzrequire = row["xzrequire"].asInt64(),
                       .uppermost = row["uppermost"].asInt64(),
                       .di = row["basechip"].asInt64(),
                       .name = row["tips"].asString()};
}

void onRoomConfigResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    const Json& data = reply["data"];
    LevelConfigData& levels = *MyLevelConfigData;
    levels.clear();
    for (const Json& row : data["list"].items()) {
        if (auto level = levelOf(row)) levels.add(std::move(*level));
    }
    *GameSupportStateMap = levels.getSupportConfig();
    levels.sort([](const LevelConfig& a, const LevelConfig& b) { return a.xzrequire > b.xzrequire; });
    levels.time = data["time"].asInt64();
    levels.init.set(true);
    // A link that opened the game can be followed now that the levels are known.
    if (app) app->enterRoomByInviteLink();
}

void onPropResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    const Json& data = reply["data"];
    LevelProps props{.level = data["level"].asInt(), .limit = data["limit"].asInt64(2'100'000'000)};
    for (const Json& prop : data["prop"].items()) {
        props.propList.push_back({.id = prop["id"].asInt(), .money = prop["money"].asInt64()});
    }
    MyPropData->add(std::move(props));
}

} // namespace

void addConfigReplies(ReplyTable& table) {
    table[GET_BASEINFO_PHP_REQUEST] = onGetBaseInfoResponse;
    table[BASEINFO_BOX_PHP_REQUEST] = onGetBoxAwardResponse;
    table[GET_BASECONFIG_PHP_REQUEST] = onGetBaseConfigResponse;
    table[ONEKEY_HIDE_PHP_REQUEST] = onOneKeyHideResponse;
    table[IOS_MUTI_PAY_PHP_REQUEST] = onMutiPayConfigResponse;
    table[ROOM_CONFIG_PHP_REQUEST] = onRoomConfigResponse;
    table[PROP_PHP_REQUEST] = onPropResponse;
}

} // namespace mj::replies
