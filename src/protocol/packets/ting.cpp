/*
 * Carries the ready-hand hints as groups, one for each discard. The map is copied into a list to
 * travel, and a reader merges the list back into the map.
 */
#include "protocol/packets/ting.h"

#include <algorithm>

namespace mj {
namespace {

struct TingGroup {
    Tile discard;
    std::vector<TingHint> hints;
};

void wireHint(Wire& io, GameType rules, TingHint& hint) {
    io.byte(hint.iHuCard).int32(hint.iFan, 0).int32(hint.iRemain, 0);
    if (isSichuan(rules)) return;

    // Two bytes share one number: tip 2 and pattern 5 travel as 0x0205, which is 517. Larger
    // values lose their upper bits.
    int packed = (hint.iHuTip & 0xFF) << 8 | (hint.iFanxing & 0xFF);
    io.int32(packed, 0).int16(hint.iFanId);
    hint.iFanxing = packed & 0xFF;
    hint.iHuTip = (packed >> 8) & 0xFF;
}

void wireGroups(Wire& io, GameType rules, TingInfos& infos) {
    std::vector<TingGroup> groups;
    for (const auto& [discard, hints] : infos) groups.push_back({discard, hints});
    io.list(Width::Int32, groups, [&](TingGroup& group) {
        io.byte(group.discard, 0).list(Width::Int32, group.hints, [&](TingHint& hint) { wireHint(io, rules, hint); });
    });
    if (!io.reading()) return;

    for (TingGroup& group : groups) {
        // Groups that repeat a discard are joined, not replaced.
        auto& hints = infos[group.discard];
        for (TingHint& hint : group.hints) {
            hint.iOutCard = group.discard;
            hints.push_back(hint);
        }
    }
}

} // namespace

void wireTing(Wire& io, GameType rules, int& iCanTing, TingInfos& iTingInfos) {
    if (isSichuan(rules)) {
        wireGroups(io, rules, iTingInfos);
        iCanTing = iTingInfos.empty() ? 0 : 1;
        return;
    }
    // A list follows only this exact flag. A 1 read under SHMJ is kept, but no hints are read
    // after it.
    const int listFlag = rules == GameType::GBMJ || rules == GameType::WHMJ ? 1 : 2;
    if (!iTingInfos.empty()) iCanTing = listFlag;
    io.byte(iCanTing);
    iCanTing = std::max(iCanTing, 0);
    if (iCanTing == listFlag) wireGroups(io, rules, iTingInfos);
}

} // namespace mj
