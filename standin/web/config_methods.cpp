#include "standin/room/levels.h"
#include "standin/rules/pattern_names.h"
#include "standin/web/subjects.h"
#include "standin/web/web_api.h"

namespace mj::standin {
namespace {

/// Clients keep the pattern names and fetch them again only when this grows.
constexpr int kConfigTime = 1'750'000'000;

void listLevels(const WebCall& call) {
    Json list = Json::array();
    for (const Level& level : levels()) {
        list.push(Json::object({{"gametype", static_cast<int>(level.gameType)},
                                {"level", level.id},
                                {"recommend", level.recommendedPrice},
                                {"require", level.toEnter},
                                {"xzrequire", level.toStay},
                                {"uppermost", level.ceiling},
                                {"basechip", level.stake},
                                {"tips", level.tip()}}));
    }
    call.reply(Json::object({{"list", list}, {"time", kConfigTime}}));
}

void listProps(const WebCall& call) {
    // A friend room's table asks with the room's own level.
    const int id = call.params["level"].asInt();
    const Level* level = findLevel(id);
    if (!level) level = friendLevel(id);
    if (!level) return call.refuse("该场次不存在");

    // The card shows five: every other level starts its list at the sixth, so that between them all are offered.
    Json props = Json::array();
    const int shift = level->id % 2 == 0 ? 0 : 5;
    for (int i = 0; i < kPropCount; ++i)
        props.push(Json::object({{"id", (i + shift) % kPropCount + 1}, {"money", level->propPrice()}}));
    call.reply(Json::object({{"level", level->id}, {"limit", level->toThrowProps()}, {"prop", props}}));
}

Json patternNamesByGameType() {
    Json byGameType;
    for (const GameType type : kGameTypes) {
        Json byId;
        for (const auto& [id, name] : patternNames(type)) byId.set(std::to_string(id), name);
        byGameType.set(std::to_string(static_cast<int>(type)), std::move(byId));
    }
    return byGameType;
}

void giveBaseConfig(const WebCall& call) {
    // A client that has these names already is told so, and keeps them.
    const bool known = call.params["time"].asInt64() >= kConfigTime;
    const Json names = known ? Json::object({{"status", 0}, {"time", kConfigTime}})
                             : Json::object({{"status", 1}, {"conf", patternNamesByGameType()}, {"time", kConfigTime}});
    const Json redPackets =
        Json::object({{"money", Json::array({0.01, 0.02, 0.03, 0.05, 0.1})}, {"num", 8}, {"open", 1}});
    call.reply(Json::object({{"s1", Json::object({{"1", names}})}, {"d1", Json::object({{"1", redPackets}})}}));
}

/// Every feature is on but the activity centre, a web site of its own that the stand-in does not serve: switched off,
/// its button tells the player that it is still to come instead of opening a page that is not there.
void switchFeatures(const WebCall& call) {
    Json switches;
    for (const char* name : {"appleOneKey", "androidOneKey", "firstPay", "mutiLogin", "exchange", "update", "notice",
                             "rank", "share", "addiction", "box", "friend", "jidiBigFeeSupport", "jidiPay", "mmPay"}) {
        switches.set(name, 0);
    }
    switches.set("activity", 1);
    call.reply(std::move(switches));
}

void addConfigMethods(WebApi& api) {
    api.on("room#getlist", listLevels, WebApi::Access::Anyone);
    api.on("room#proplist", listProps, WebApi::Access::Anyone);
    api.on("basecfg#index", giveBaseConfig, WebApi::Access::Anyone);
    api.on("apple#check", switchFeatures, WebApi::Access::Anyone);
}

} // namespace

const bool kConfigSubject = webSubject("config", addConfigMethods);

} // namespace mj::standin
