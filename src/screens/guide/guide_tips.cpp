/*
 * Keeps the tips of the registered rule sets in one map for the whole program. The help and
 * pattern tips start as lane tips and add their button and its words.
 */
#include "screens/guide/guide_tips.h"

namespace mj {
namespace {

// Made on first use, so a registration during static start-up finds it ready.
std::map<GameType, GuideTipSet>& tables() {
    static std::map<GameType, GuideTipSet> table;
    return table;
}

} // namespace

GuideTip laneTip(std::string_view counter, int limit, std::string_view text) {
    return {.counter = counter, .limit = limit, .pos = kGuideLane, .tip = text, .timeout = kGuideTipTime};
}

void registerGuideTips(GameType type, GuideTipSet tips) {
    tables().insert_or_assign(type, std::move(tips));
}

GuideTip fanTip(std::string_view counter, int limit, std::string_view text) {
    GuideTip tip = laneTip(counter, limit, text);
    tip.tipleft = "点击";
    tip.tipright = "查看番型介绍";
    tip.guideBtnFan = "room/fan.png";
    return tip;
}

GuideTip helpTip(std::string_view counter, int limit, std::string_view text) {
    GuideTip tip = laneTip(counter, limit, text);
    tip.tipleft = "详情请查看游戏帮助";
    tip.guideBtnHelp = "lobby/lobby_help.png";
    return tip;
}

// The pointer stays good when `type` is registered again, since the map assigns in place.
const GuideTipSet* guideTipsFor(GameType type) {
    const auto found = tables().find(type);
    return found == tables().end() ? nullptr : &found->second;
}

} // namespace mj
