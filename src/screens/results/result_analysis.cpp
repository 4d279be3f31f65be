#include "screens/results/result_analysis.h"

#include "model/settings/fan_xing_config.h"
#include "model/table/room_config.h"
#include "ui/tool_kit.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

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

std::string amountText(Coins amount) {
    return (amount >= 0 ? "+" : "-") + ToolKit::formatMoney(amount < 0 ? -amount : amount);
}

namespace {

std::string huTypeName(HuType type) {
    switch (type) {
    case HuType::SelfDrawn: return "自摸";
    case HuType::OnDiscard: return "胡牌";
    case HuType::DealtIn: return "放炮";
    default: return "未胡牌";
    }
}

/// Gains first, the largest first, and those who neither won nor lost last.
std::vector<const SeatResult*> byAmount(std::vector<const SeatResult*> seats) {
    std::ranges::stable_sort(seats, [](const SeatResult* a, const SeatResult* b) {
        const Coins x = a->result.iTurnMoney;
        const Coins y = b->result.iTurnMoney;
        if ((x == 0) != (y == 0)) return y == 0;
        return x > y;
    });
    return seats;
}

} // namespace

std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                  const std::function<std::string(const SeatResult&, int)>& nick) {
    std::vector<ResultRow> rows;
    const HandResult& result = record.iResult;
    switch (record.gameType) {
    case GameType::GDMJ:
        for (const SeatResult* seat : analysis.sorted) {
            const PlayerResult& p = seat->result;
            if (result.iPlayType.value_or(kChickenHu) != kPushDownHu) {
                rows.push_back({{ToolKit::subStr(nick(*seat, 12), 9), 0},
                                {p.iTurnMoney > 0 ? "胡牌" : "未胡牌", 450},
                                {amountText(p.iTurnMoney), 20, true, true}});
                continue;
            }
            const Coins hu = p.iTurnMoney - p.iGfxyMoney;
            ResultRow row{{nick(*seat, 9), 0}, {hu > 0 ? "胡牌" : "未胡牌", 300}, {amountText(hu), 400, false, true}};
            if (p.iGfxyMoney != 0) {
                row.push_back({"杠牌", 570});
                row.push_back({amountText(p.iGfxyMoney), 670, false, true});
            }
            rows.push_back(std::move(row));
        }
        break;
    case GameType::SHMJ:
        for (const SeatResult* seat : byAmount(analysis.sorted)) {
            ResultRow row{{nick(*seat, 9), 0}};
            bool first = true;
            float gap = 0;
            for (const UserId partner : seat->result.iCbUsers) {
                const auto found = record.players.find(partner);
                if (found == record.players.end()) continue;
                if (first) row.push_back({"承包", 220});
                row.push_back({nick(found->second, 9), first ? 10.0F : 5.0F, true});
                first = false;
                gap = 100;
            }
            for (std::size_t i = 2; i + 1 < row.size(); ++i) row[i].text += ",";
            row.push_back({huTypeName(seat->result.iHuType), first ? 220 : gap, !first});
            row.push_back({amountText(seat->result.iTurnMoney), 100, true, true});
            rows.push_back(std::move(row));
        }
        break;
    case GameType::HBMJ: {
        const auto sorted = byAmount(analysis.sorted);
        const bool narrow = std::ranges::any_of(sorted, [](const SeatResult* seat) {
            return seat->result.iJichuFen != 0 && seat->result.iFanFen != 0 && seat->result.iGangFen != 0;
        });
        const float nickWidth = narrow ? 160 : 220;
        const float column = narrow ? 200 : 300;
        for (const SeatResult* seat : sorted) {
            ResultRow row{{nick(*seat, 9), 0}};
            float x = nickWidth;
            for (const auto& [label, score] :
                 {std::pair{"基础", seat->result.iJichuFen}, std::pair{"牌型", seat->result.iFanFen},
                  std::pair{"杠牌", seat->result.iGangFen}}) {
                if (score == 0) continue;
                row.push_back({label, x});
                row.push_back({std::to_string(score), 5, true, true});
                x += column;
            }
            rows.push_back(std::move(row));
        }
        break;
    }
    case GameType::CSMJ:
        for (const SeatResult* seat : byAmount(analysis.sorted)) {
            ResultRow row{{nick(*seat, 9), 0},
                          {huTypeName(seat->result.iHuType), 220},
                          {amountText(seat->result.iTurnMoney), 5, true, true}};
            if (result.bird && result.bird->iZhaNiaoStatus && result.bird->iZhaNiaoUid == seat->result.iUserId)
                row.push_back({"中鸟", 520});
            rows.push_back(std::move(row));
        }
        break;
    // These list no players.
    case GameType::GBMJ:
    case GameType::WHMJ:
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: break;
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> shareFanTexts(const HandRecord& record, const SeatResult& shown,
                                                               const FanSummary& fans) {
    std::vector<std::pair<std::string, std::string>> texts;
    const GameType type = record.gameType;
    if (type == GameType::GBMJ || type == GameType::GDMJ)
        for (const FanEntry& entry : fans.entries) texts.emplace_back(entry.fanName, fmt::format("{}番", entry.fanNum));
    else if (type == GameType::SHMJ || type == GameType::HBMJ || type == GameType::CSMJ)
        for (const FanEntry& entry : fans.entries) texts.emplace_back(entry.fanName, "");
    if (type == GameType::GDMJ && shown.result.iHorseResult)
        texts.emplace_back("摸马", fmt::format("x{}", shown.result.iHorseNum));
    // The record keeps the flag: the room has reset it by the time anyone shares.
    if (type == GameType::SHMJ) texts.emplace_back(record.kaiBao ? "开宝" : "未开宝", "");
    for (auto& extra : pushDownShareExtras(record, shown)) texts.push_back(std::move(extra));
    return texts;
}

std::vector<std::pair<std::string, std::string>> pushDownShareExtras(const HandRecord& record,
                                                                     const SeatResult& shown) {
    std::vector<std::pair<std::string, std::string>> extras;
    if (record.gameType != GameType::GDMJ || record.iResult.iPlayType.value_or(kChickenHu) != kPushDownHu)
        return extras;
    const auto plain = [](Coins amount) {
        return (amount >= 0 ? "+" : "-") + std::to_string(amount < 0 ? -amount : amount) + "金币";
    };
    const Coins kong = shown.result.iGfxyMoney;
    const Coins hu = shown.result.iTurnMoney - kong;
    if (hu != 0) extras.emplace_back("胡牌", plain(hu));
    if (kong != 0) extras.emplace_back(kong > 0 ? "杠牌" : "被杠牌", plain(kong));
    return extras;
}

namespace {

std::string seatName(const HandRecord& record, UserId user) {
    static constexpr std::array<const char*, 4> kNames{"我", "下家", "对家", "上家"};
    const auto found = record.players.find(user);
    if (found == record.players.end() || !found->second.iLocalSeatId.valid()) return {};
    return kNames.at(static_cast<std::size_t>(found->second.iLocalSeatId.value - 1));
}

std::string winDesc(const ScWinInfo& win) {
    std::string desc = RoomConfig::isScZimo(win.iHuType) ? "自摸 " : "胡 ";
    bool open = false;
    if (!win.iFanStr.empty()) {
        desc += "(" + win.iFanStr;
        open = true;
    }
    for (const std::string& extra : win.iFanExtra) {
        if (!open) {
            desc += "(";
            open = true;
        } else {
            desc += " ";
        }
        desc += extra;
    }
    if (open) desc += ")";
    return desc;
}

std::string affected(const HandRecord& record, const ScWinInfo& win) {
    const auto& losers = win.iBeiHuInfos;
    if (losers.size() == 1) return seatName(record, losers[0].iUserId);
    if (losers.size() == 3) return "三家";
    if (losers.size() != 2) return {};
    std::string joined;
    for (const ScLoser& loser : losers) {
        const std::string name = seatName(record, loser.iUserId);
        if (name.empty()) continue;
        joined += (joined.empty() ? "" : ",") + name;
    }
    return joined;
}

Coins magnitude(Coins amount) {
    return amount < 0 ? -amount : amount;
}

} // namespace

std::vector<ScLine> scAnalysisWinInfo(const HandRecord& record, UserId me,
                                      const std::function<Coins(Coins money, Coins realMoney)>& use) {
    std::vector<ScLine> lines;
    const auto mine = record.players.find(me);
    if (mine == record.players.end()) return lines;
    const PlayerResult& own = mine->second.result;
    if (const Coins kong = use(own.iGfxyMoney, own.iRealGfxyMoney); kong != 0) lines.push_back({"刮风下雨", kong, {}});
    for (const ScWinInfo& win : own.iWinInfos)
        lines.push_back({winDesc(win), use(win.iTurnMoney, win.iRealTurnMoney), affected(record, win)});
    for (const auto& [user, other] : record.players) {
        if (user == me) continue;
        for (const ScWinInfo& win : other.result.iWinInfos)
            for (const ScLoser& loser : win.iBeiHuInfos)
                if (loser.iUserId == me)
                    lines.push_back(
                        {winDesc(win), use(loser.iLoseMoney, loser.iRealLoseMoney), seatName(record, user)});
    }
    for (const auto& [user, other] : record.players)
        for (const HuaZhuInfo& check : other.result.iHuaZhuInfos)
            if (check.iHuaZhuUserId == me)
                lines.push_back({"被查花猪", -magnitude(use(check.iHuaZhuMoney, check.iHuaZhuRealMoney)),
                                 seatName(record, check.iUserId)});
    for (const HuaZhuInfo& check : own.iHuaZhuInfos)
        lines.push_back({"查花猪", magnitude(use(check.iHuaZhuMoney, check.iHuaZhuRealMoney)),
                         seatName(record, check.iHuaZhuUserId)});
    for (const auto& [user, other] : record.players)
        for (const DajiaoInfo& check : other.result.iDajiaoInfos)
            if (check.iDajiaoUserId == me)
                lines.push_back({"被查大叫", -magnitude(use(check.iDajiaoMoney, check.iDajiaoRealMoney)),
                                 seatName(record, check.iUserId)});
    for (const DajiaoInfo& check : own.iDajiaoInfos)
        lines.push_back({"查大叫", magnitude(use(check.iDajiaoMoney, check.iDajiaoRealMoney)),
                         seatName(record, check.iDajiaoUserId)});
    return lines;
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
