// The settings that the server sends after the lobby login: the base information and configuration, the switches
// that hide features, and the room levels with their props.
#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_families.h"
#include "app/requests/welfare_requests.h"
#include "base/enum_from.h"
#include "base/log.h"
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

constexpr Logger logger = overridePrint("ConfigReplies");

using enum WebCommand;

/// The settings that do not depend on the player, by their bit.
struct StaticInfo {
    // The member names are the bit values themselves, written as decimal text, so a new setting
    // needs its bit's number as its key.
    std::string bindTip;
    std::string defaultImage;
    Coins brokenMoney = 2000;
    std::int64_t netUpdateTime = 0;
    /// What a shared invitation to befriend says.
    AddFriendShareConfig addFriendShare;
    void json(auto& io) {
        io("1", bindTip)("2", defaultImage)("4", brokenMoney)("8", netUpdateTime)("256", addFriendShare);
    }
};

void storeStaticInfo(const StaticInfo& s1) {
    BaseInfoData& info = *MyBaseInfoData;
    info.bindTip.set(s1.bindTip);
    info.defaultImage.set(s1.defaultImage);
    info.brokenMoney.set(s1.brokenMoney);
    info.netUpdateTime.set(s1.netUpdateTime);
    *MyAddFriendShareConfig = s1.addFriendShare;
}

// A nested object with its own numbering: key "22" belongs to the items and is not one of the
// player's bits.
struct PlayerItems {
    std::optional<int> trumpets;
    void json(auto& io) { io("22", trumpets); }
};

/// What the player has and may do, by its bit.
struct PlayerInfo {
    int bind = 0;
    int firstPay = 0;
    int rankAward = 0;
    int feedBack = 0;
    int antiAddiction = 0;
    Coins tomorrowAward = 0;
    Coins maxWin = 0;
    PlayerItems items;
    int mails = 0;
    int newGiftOpen = 0;
    int friendGifts = 0;
    int huaFee = 0;
    int boxAward = 0;
    int flauntOpen = 0;
    int commentOpen = 0;
    void json(auto& io) {
        io("1", bind)("2", firstPay)("8", rankAward)("16", feedBack)("32", antiAddiction)("64", tomorrowAward)(
            "128", maxWin)("256", items)("512", mails)("1024", newGiftOpen)("2048", friendGifts)("4096", huaFee)(
            "8192", boxAward)("16384", flauntOpen)("32768", commentOpen);
    }
};

// Spreads one answer over several models: base information, items, mail, friend gifts and user
// data. Switches count as on only for exactly 1, while numbers are stored as they came.
void storePlayerInfo(const PlayerInfo& d1) {
    BaseInfoData& info = *MyBaseInfoData;
    info.bind.set(d1.bind == 1);
    // Once true, the first-purchase popup is no longer offered.
    info.firstPay.set(d1.firstPay == 1);
    info.rankAward.set(d1.rankAward);
    info.feedBack.set(d1.feedBack);
    info.antiAddiction.set(d1.antiAddiction == 1);
    info.tomorrowAward.set(d1.tomorrowAward);
    info.maxWin.set(d1.maxWin);
    // The only value tested for presence; without it the known number of trumpets stays.
    if (d1.items.trumpets) MyPackageData->trumpetNum.set(*d1.items.trumpets);
    MyMailData->numTip.set(d1.mails);
    info.newGiftOpen.set(d1.newGiftOpen == 1);
    MyFriendAwardData->numTip.set(d1.friendGifts);
    MyUserData->huaFee.set(d1.huaFee);
    info.boxAward.set(d1.boxAward == 1);
    info.flauntOpen.set(d1.flauntOpen == 1);
    info.commentOpen.set(d1.commentOpen == 1);
}

struct BaseInfo {
    std::optional<StaticInfo> s1;
    std::optional<PlayerInfo> d1;
    void json(auto& io) { io("s1", s1)("d1", d1); }
};

// Either half of the answer may be missing, and then its settings stay as they are. The follow-up
// requests go out only after a success, once the values are stored and marked ready.
void onGetBaseInfoResponse(const WebAnswer<BaseInfo>& reply) {
    if (reply.succeeded()) {
        if (reply.data.s1) storeStaticInfo(*reply.data.s1);
        if (reply.data.d1) storePlayerInfo(*reply.data.d1);
        MyBaseInfoData->init.set(true);
        requestGiftInfo();
        requestFlauntInfo();
        requestBankruptInfo();
        requestCommentInfo();
    }
    // Runs after a failure too, so the network configuration does not wait for a good answer.
    // After a success it comes behind the stored update time.
    HallConfig::getInstance().freshNetConfig(false);
}

void onGetBoxAwardResponse(const WebAnswer<BaseInfo>& reply) {
    // Only the box flag is taken, although the answer has the full type. Passing it to
    // storePlayerInfo would also overwrite every other switch and count with whatever was parsed,
    // defaults included.
    if (reply.succeeded() && reply.data.d1) MyBaseInfoData->boxAward.set(reply.data.d1->boxAward == 1);
}

/// The names of the scoring patterns, kept as they came with the time they were given.
struct FanNames {
    int status = 0;
    /// None when the reply holds no object of names.
    std::optional<FanXingNames::Table> conf;
    std::int64_t time = 0;
    void json(auto& io) { io("status", status)("conf", conf)("time", time); }
};

// Builds the new names aside and then swaps them in whole. Without names in the reply the ones in
// memory stay.
void storeFanNames(const FanNames& entry) {
    if (entry.conf) {
        FanXingNames names;
        names.fill(*entry.conf);
        *MyFanXingConfig = std::move(names);
    }
    // The time is saved in either case; the names go with it as JSON text when there are any.
    FanXingConfig::save(entry.time, entry.conf ? JsonWriter::write(*entry.conf).encode() : "");
}

struct RedPacketSettings {
    std::vector<std::optional<double>> money;
    int num = 8;
    int open = 0;
    void json(auto& io) { io("money", money)("num", num)("open", open); }
};

// Entries without a number are dropped and the rest sorted, so 0.5, none, 0.1 becomes 0.1, 0.5. If
// nothing is left, the default list is used, so the setting is not filled with an empty list.
void storeRedPacketConfig(const RedPacketSettings& entry) {
    std::vector<double> fractions;
    for (const std::optional<double>& fraction : entry.money) {
        if (fraction) fractions.push_back(*fraction);
    }
    std::ranges::sort(fractions);
    // Smallest first, like a list that came.
    if (fractions.empty()) fractions = RedPacketConfig::defaultMoneyTb();
    RedPacketConfig& config = RedPacketConfig::getInstance();
    config.moneyTb.set(std::move(fractions));
    config.packetNum.set(entry.num);
    config.open.set(entry.open == 1);
    // Set after the other three values, so whoever waits for it finds them filled.
    config.init.set(true);
}

struct StaticConfig {
    std::optional<FanNames> fans;
    void json(auto& io) { io("1", fans); }
};

struct PlayerConfig {
    std::optional<RedPacketSettings> redPackets;
    void json(auto& io) { io("1", redPackets); }
};

// Both halves use the key "1" for different things: the pattern names under "s1" and the red
// packets under "d1". That is why each half has a type of its own.
struct BaseConfig {
    StaticConfig s1;
    PlayerConfig d1;
    void json(auto& io) { io("s1", s1)("d1", d1); }
};

void onGetBaseConfigResponse(const WebAnswer<BaseConfig>& reply) {
    if (!reply.succeeded()) return;
    // Names are taken only with status 1; any other status keeps both the names in memory and the
    // saved ones.
    if (const auto& fans = reply.data.s1.fans; fans && fans->status == 1) storeFanNames(*fans);
    if (const auto& packets = reply.data.d1.redPackets) storeRedPacketConfig(*packets);
    // Marks the configuration as answered, even when it brought neither names nor red packets.
    MyBaseConfigData->init.set(true);
}

void onOneKeyHideResponse(const WebAnswer<ShieldSwitches>& reply) {
    if (!reply.succeeded()) return;
    ShieldData& shield = ShieldData::getInstance();
    // The switches are filled before the ready flag is set, and the work that waited for them
    // starts last, so that it meets the new values.
    shield.initData(reply.data);
    shield.init.set(true);
    dealBusinessAfterShield();
}

struct PayWays {
    int open = 0;
    void json(auto& io) { io("open", open); }
};

// Records whether the switch really changed, then asks for the pay limits. That request goes out
// after a failure as well, in which case the flag is untouched and the change is false.
void onMutiPayConfigResponse(const WebAnswer<PayWays>& reply) {
    ShieldData& shield = ShieldData::getInstance();
    // Has to be read before the flag is written, or the comparison below could not find a change.
    const bool before = shield.mutiPayFlag.get();
    if (reply.succeeded()) {
        // The flag hides the feature, so it is the reverse of the answer: open 0 sets it to true.
        // If it was false before, the change is then reported as true.
        shield.mutiPayFlag.set(reply.data.open == 0);
        // The edition offers the pay ways that are left.
        PlatformManager::getInstance().payPicAdapter();
    }
    shield.mutiPayChanged.set(shield.mutiPayFlag.get() != before);
    GameSocketMgr->sendMsg(PAY_CONFIG_LIMIT_PHP_REQUEST, Json::object(), false);
}

struct LevelRow {
    int gametype = 0;
    int level = 0;
    double recommend = 0;
    Coins require = 0;
    Coins xzrequire = 0;
    Coins uppermost = 0;
    Coins basechip = 0;
    std::string tips;
    void json(auto& io) {
        io("gametype", gametype)("level", level)("recommend", recommend)("require", require)("xzrequire", xzrequire)(
            "uppermost", uppermost)("basechip", basechip)("tips", tips);
    }
};

/// Nothing for a level of a rule set that this client does not know.
std::optional<LevelConfig> levelOf(const LevelRow& row) {
    const auto gameType = knownEnum<GameType>(row.gametype);
    if (!gameType) return std::nullopt;
    return LevelConfig{.gameType = *gameType,
                       .level = row.level,
                       .recommend = Fen::fromYuan(row.recommend).value_or(Fen{}),
                       .require = row.require,
                       .xzrequire = row.xzrequire,
                       .uppermost = row.uppermost,
                       .di = row.basechip,
                       .name = row.tips};
}

struct Levels {
    std::vector<LevelRow> list;
    std::int64_t time = 0;
    void json(auto& io) { io("list", list)("time", time); }
};

// Collects the usable levels aside first and touches the model only after the check below, so a
// rejected answer leaves the old levels, their time and the supported rule sets as they were.
void onRoomConfigResponse(const WebAnswer<Levels>& reply) {
    if (!reply.ok()) return;
    std::vector<LevelConfig> known;
    for (const LevelRow& row : reply.data.list) {
        if (auto level = levelOf(row)) known.push_back(std::move(*level));
    }
    // A list without a level that this client can play would leave no rule set to play for the rest of the run, as
    // the levels are asked for only until they are known: it is taken for a damaged answer, and the levels known stay.
    if (std::ranges::none_of(known,
                             [](const LevelConfig& level) { return LocalGameSupportStateMap(level.gameType); })) {
        logger.printInfo("the levels' answer lists no level of a rule set that this client plays; kept the old ones");
        return;
    }
    LevelConfigData& levels = *MyLevelConfigData;
    // From here the new list replaces the old one entirely; levels are not merged.
    levels.clear();
    for (LevelConfig& level : known) levels.add(std::move(level));
    *GameSupportStateMap = levels.getSupportConfig();
    // Highest xzrequire first: 0, 50000 and 1000 end up as 50000, 1000, 0.
    levels.sort([](const LevelConfig& a, const LevelConfig& b) { return a.xzrequire > b.xzrequire; });
    levels.time = reply.data.time;
    // Set once the levels, the supported rule sets, the order and the time are all in place.
    levels.init.set(true);
    // A link that opened the game can be followed now that the levels are known.
    if (app) app->enterRoomByInviteLink();
}

struct PropPrice {
    int id = 0;
    Coins money = 0;
    void json(auto& io) { io("id", id)("money", money); }
};

struct LevelPropList {
    int level = 0;
    Coins limit = 2'100'000'000;
    std::vector<PropPrice> prop;
    void json(auto& io) { io("level", level)("limit", limit)("prop", prop); }
};

// Each answer describes a single level, so it is added to the prop data and the data is not
// cleared first, as the levels' answer does with its list.
void onPropResponse(const WebAnswer<LevelPropList>& reply) {
    if (!reply.ok()) return;
    LevelProps props{.level = reply.data.level, .limit = reply.data.limit};
    for (const PropPrice& prop : reply.data.prop) props.propList.push_back({.id = prop.id, .money = prop.money});
    MyPropData->add(std::move(props));
}

} // namespace

// Binds each command to its handler. The two base information commands parse the same type, yet
// only the first stores all of it; the box command updates a single flag.
void addConfigReplies(ReplyTable& table) {
    table.on(GET_BASEINFO_PHP_REQUEST, onGetBaseInfoResponse);
    table.on(BASEINFO_BOX_PHP_REQUEST, onGetBoxAwardResponse);
    table.on(GET_BASECONFIG_PHP_REQUEST, onGetBaseConfigResponse);
    table.on(ONEKEY_HIDE_PHP_REQUEST, onOneKeyHideResponse);
    table.on(IOS_MUTI_PAY_PHP_REQUEST, onMutiPayConfigResponse);
    table.on(ROOM_CONFIG_PHP_REQUEST, onRoomConfigResponse);
    table.on(PROP_PHP_REQUEST, onPropResponse);
}

} // namespace mj::replies
