#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/stop_round.h"
#include "protocol/sets/entry_list.h"

namespace mj {
namespace {

PacketSet buildTableSet(GameType rules) {
    EntryList list(rules);
    list.add<DealCardBd, GameStartBd, OwnGrabCardBd, OtherGrabCardBd, OutCardBd, OperateBd, QiangGangHuBd,
             StopGameBd>();
    switch (rules) {
    case GameType::GBMJ: return list.add<StopRoundBd>().build("国标");
    case GameType::GDMJ: return list.add<StopRoundBd, GfxyBd>().build("广东");
    case GameType::HBMJ: return list.add<StopRoundBd, GfxyBd>().build("河北");
    case GameType::CSMJ: return list.add<StopRoundBd, GfxyBd, HaiDiManYouBd>().build("长沙");
    case GameType::SHMJ: return list.add<StopRoundBd, SH_ChengBaoBd>().build("上海");
    case GameType::WHMJ: return list.add<StopRoundBd>().build("武汉");
    case GameType::SCXZMJ:
    case GameType::SCXLMJ:
        list.add<RoomInfoBd, DingQueStartBd, DingQueResultBd, GfxyBd, StopRoundScGameBd, StopRoundScEndBd>();
        return list.build("四川");
    }
    return EntryList().build("全局");
}

} // namespace

const PacketSet& tablePackets(GameType rules) {
    static const auto sets = [] {
        std::map<GameType, PacketSet> byRules{{GameType{}, buildTableSet({})}};
        for (const GameType known : kGameTypes) byRules.emplace(known, buildTableSet(known));
        return byRules;
    }();
    return sets.at(isKnown(rules) ? rules : GameType{});
}

} // namespace mj
