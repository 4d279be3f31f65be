/*
 * Walks the hand's record and makes display lines in a fixed order of groups. Own wins and own
 * checks come from the player's result; what he paid is found by searching the other results for
 * his id. Each amount passes through the caller's `use`, which chooses between two figures, and
 * the small helpers here supply the description and the seat names.
 */
#include "screens/rules/sichuan/sc_lines.h"

#include "model/table/room_config.h"

#include <array>

namespace mj {
namespace {

// Local seats run from 1 to 4 and the names from 0, so seat 3 reads index 2, the opposite player.
// A user not in the record, or without a valid seat, gives an empty name.
std::string seatName(const HandRecord& record, UserId user) {
    static constexpr std::array<const char*, 4> kNames{"我", "下家", "对家", "上家"};
    const auto found = record.players.find(user);
    if (found == record.players.end() || !found->second.iLocalSeatId.valid()) return {};
    return kNames.at(static_cast<std::size_t>(found->second.iLocalSeatId.value - 1));
}

std::string winDesc(const ScWinInfo& win) {
    std::string desc = RoomConfig::isScZimo(win.iHuType) ? "自摸 " : "胡 ";
    // Tells whether the bracket has been opened, since either the main text or the first extra may
    // open it. Main text A with extras B and C gives (A B C), the extras alone (B C), and with
    // neither there is no bracket.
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
    // One loser is named, three become a single phrase and two are joined by a comma; an empty
    // list gives an empty text.
    if (losers.size() == 1) return seatName(record, losers[0].iUserId);
    if (losers.size() == 3) return "三家";
    if (losers.size() != 2) return {};
    std::string joined;
    for (const ScLoser& loser : losers) {
        const std::string name = seatName(record, loser.iUserId);
        // An unknown seat is skipped before the comma is added, so no stray comma is left.
        if (name.empty()) continue;
        joined += (joined.empty() ? "" : ",") + name;
    }
    return joined;
}

Coins magnitude(Coins amount) {
    return amount < 0 ? -amount : amount;
}

} // namespace

// Gives no lines when `me` is not in the record. `use` must hold a function, as it is called
// without a check.
std::vector<ScLine> scAnalysisWinInfo(const HandRecord& record, UserId me,
                                      const std::function<Coins(Coins money, Coins realMoney)>& use) {
    std::vector<ScLine> lines;
    const auto mine = record.players.find(me);
    if (mine == record.players.end()) return lines;
    const PlayerResult& own = mine->second.result;
    // The kong total is left out when the chosen amount is zero, and it names no seat because it
    // is one sum for the hand.
    if (const Coins kong = use(own.iGfxyMoney, own.iRealGfxyMoney); kong != 0) lines.push_back({"刮风下雨", kong, {}});
    for (const ScWinInfo& win : own.iWinInfos)
        lines.push_back({winDesc(win), use(win.iTurnMoney, win.iRealTurnMoney), affected(record, win)});
    // These amounts keep the sign the record gives them, unlike the checks below, whose sign is
    // set here.
    for (const auto& [user, other] : record.players) {
        if (user == me) continue;
        for (const ScWinInfo& win : other.result.iWinInfos)
            for (const ScLoser& loser : win.iBeiHuInfos)
                if (loser.iUserId == me)
                    lines.push_back(
                        {winDesc(win), use(loser.iLoseMoney, loser.iRealLoseMoney), seatName(record, user)});
    }
    // The direction is known from the group, so the sign is forced: 300 and -300 both show as
    // -300. The seat named is the one that made the check.
    for (const auto& [user, other] : record.players)
        for (const HuaZhuInfo& check : other.result.iHuaZhuInfos)
            if (check.iHuaZhuUserId == me)
                lines.push_back({"被查花猪", -magnitude(use(check.iHuaZhuMoney, check.iHuaZhuRealMoney)),
                                 seatName(record, check.iUserId)});
    // The same kind of check from the other side: the amount is always shown as a gain, and the
    // seat is the one that was caught.
    for (const HuaZhuInfo& check : own.iHuaZhuInfos)
        lines.push_back({"查花猪", magnitude(use(check.iHuaZhuMoney, check.iHuaZhuRealMoney)),
                         seatName(record, check.iHuaZhuUserId)});
    // Big calls follow the same two steps as flower pigs: first what the player paid, then what he
    // received.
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

} // namespace mj
