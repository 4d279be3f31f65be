#include "screens/results/result_analysis.h"

#include "model/settings/fan_xing_config.h"

#include <algorithm>

namespace mj {
namespace {

bool isHu(const SeatResult& seat) {
    return seat.result.iHuType == HuType::SelfDrawn || seat.result.iHuType == HuType::OnDiscard;
}

const SeatResult* firstOf(const std::vector<const SeatResult*>& sorted, auto&& pred) {
    const auto found = std::ranges::find_if(sorted, [&](const SeatResult* seat) { return pred(*seat); });
    return found == sorted.end() ? nullptr : *found;
}

std::optional<std::string> nameOf(GameType type, int fanId) {
    return MyFanXingConfig ? MyFanXingConfig->getName(type, fanId) : std::nullopt;
}

constexpr int kChickenHu = 0;
constexpr int kPushDownHu = 1;

} // namespace

ResultAnalysis analysisResult(const HandRecord& record, UserId me) {
    ResultAnalysis out;
    out.huCard = record.iResult.iHuCard;
    for (const auto& [user, seat] : record.players) {
        out.sorted.push_back(&seat);
        if (user == me) out.myInfo = &seat;
    }
    std::ranges::stable_sort(out.sorted, {}, [](const SeatResult* seat) { return seat->iLocalSeatId.value; });

    const HandResult& result = record.iResult;
    switch (record.gameType) {
    case GameType::GBMJ:
    case GameType::HBMJ: out.winPlayer = firstOf(out.sorted, isHu); break;
    case GameType::WHMJ:
        out.winPlayer = firstOf(out.sorted, [](const SeatResult& seat) { return seat.result.iTurnMoney > 0; });
        break;
    case GameType::GDMJ:
        if (result.iPlayType.value_or(kChickenHu) == kPushDownHu) {
            out.winPlayer =
                firstOf(out.sorted, [&](const SeatResult& seat) { return seat.result.iUserId == result.iGD_HuUserId; });
        } else {
            const auto listed = [&](const SeatResult& seat) {
                return result.iGD_JPH_HuInfos.contains(seat.result.iUserId);
            };
            out.winPlayer = out.myInfo && listed(*out.myInfo) ? out.myInfo : firstOf(out.sorted, listed);
            if (out.winPlayer) out.huCard = result.iGD_JPH_HuInfos.at(out.winPlayer->result.iUserId).iCard;
        }
        break;
    case GameType::SHMJ: {
        const auto hasFans = [](const SeatResult& seat) { return !seat.result.iFansTb.empty(); };
        out.winPlayer = out.myInfo && hasFans(*out.myInfo) ? out.myInfo : firstOf(out.sorted, hasFans);
        break;
    }
    case GameType::CSMJ:
        if (!out.sorted.empty())
            out.winPlayer = *std::ranges::max_element(out.sorted, {},
                                                      [](const SeatResult* seat) { return seat->result.iTurnMoney; });
        break;
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: out.winPlayer = out.myInfo; break;
    }
    return out;
}

FanSummary fanSummary(const HandRecord& record, const SeatResult& shown) {
    FanSummary out;
    const GameType type = record.gameType;
    if (isSichuan(type) || type == GameType::WHMJ) return out;
    if (type == GameType::GDMJ && record.iResult.iPlayType.value_or(kChickenHu) == kPushDownHu) {
        const std::optional<Fan>& big = record.iResult.iGD_TDH_BigFan;
        if (big)
            if (auto name = nameOf(type, big->iFanId)) out.entries.push_back({std::move(*name), big->iFanNum});
        if (out.entries.empty()) out.entries.push_back({"小胡", 1});
        out.total = big ? big->iFanNum : 1;
        return out;
    }
    for (const Fan& fan : shown.result.iFansTb)
        if (auto name = nameOf(type, fan.iFanId)) out.entries.push_back({std::move(*name), fan.iFanNum});
    if (type == GameType::GDMJ) {
        const auto& infos = record.iResult.iGD_JPH_HuInfos;
        const auto info = infos.find(shown.result.iUserId);
        out.total = info == infos.end() ? 0 : info->second.iFanNum;
        return out;
    }
    for (const FanEntry& entry : out.entries) out.total += entry.fanNum;
    if ((type == GameType::HBMJ || type == GameType::CSMJ) && out.entries.empty()) out.entries.push_back({"小胡", 1});
    return out;
}

Tiles shownHandCards(const Tiles& hand, std::optional<Tile> huCard) {
    Tiles out = hand;
    if (!huCard) return out;
    if (out.size() % 3 == 2) {
        if (const auto found = std::ranges::find(out, *huCard); found != out.end()) {
            const Tile tile = *found;
            out.erase(found);
            out.push_back(tile);
        }
    } else if (out.size() % 3 == 1) {
        out.push_back(*huCard);
    }
    return out;
}

std::vector<std::vector<FanEntry>> fanRows(const std::vector<FanEntry>& entries) {
    std::vector<std::vector<FanEntry>> rows;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i % 3 == 0) rows.emplace_back();
        rows.back().push_back(entries[i]);
    }
    return rows;
}

std::string positionText(LocalSeat seat, const std::string& myNick) {
    switch (seat.value) {
    case 1: return myNick;
    case 2: return "下家";
    case 3: return "对家";
    case 4: return "上家";
    default: return {};
    }
}

} // namespace mj
