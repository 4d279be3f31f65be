/*
 * Reads a hand's record into what the result popup shows, and holds the default behaviour that
 * rule sets override through `ResultVariant`. `analysisResult` orders the seats and lets the
 * variant pick the winner; the patterns, rows and share texts are then drawn from that. The free
 * functions that take a record make a variant for the call and pass the work on to it. The rest
 * are small helpers for names, order and wording.
 */
#include "screens/results/result_analysis.h"

#include "model/settings/fan_xing_config.h"
#include "screens/results/result_variant.h"
#include "ui/tool_kit.h"

#include <algorithm>
#include <fmt/format.h>

namespace mj {

bool isHu(const SeatResult& seat) {
    return seat.result.iHuType == HuType::SelfDrawn || seat.result.iHuType == HuType::OnDiscard;
}

const SeatResult* firstOf(const std::vector<const SeatResult*>& seats,
                          const std::function<bool(const SeatResult&)>& pred) {
    const auto found = std::ranges::find_if(seats, [&](const SeatResult* seat) { return pred(*seat); });
    return found == seats.end() ? nullptr : *found;
}

std::optional<std::string> fanName(GameType type, int fanId) {
    return MyFanXingConfig ? MyFanXingConfig->getName(type, fanId) : std::nullopt;
}

FanSummary namedFans(GameType type, const std::vector<Fan>& fans) {
    FanSummary out;
    // A pattern without a configured name is left out of the total too: counts of 8, 4 and 2 with
    // the 4 unnamed give 10, so the total matches what is listed.
    for (const Fan& fan : fans)
        if (auto name = fanName(type, fan.iFanId)) out.entries.push_back({std::move(*name), fan.iFanNum});
    for (const FanEntry& entry : out.entries) out.total += entry.fanNum;
    return out;
}

ShareTexts fanNames(const FanSummary& fans) {
    ShareTexts texts;
    for (const FanEntry& entry : fans.entries) texts.emplace_back(entry.fanName, "");
    return texts;
}

ResultAnalysis analysisResult(const HandRecord& record, UserId me) {
    ResultAnalysis out;
    out.huCard = record.iResult.iHuCard;
    for (const auto& [user, seat] : record.players) {
        // These pointers lead into `record.players`, so the analysis is valid only while the
        // record lives and its players stay unchanged.
        out.sorted.push_back(&seat);
        if (user == me) out.myInfo = &seat;
    }
    std::ranges::stable_sort(out.sorted, {}, [](const SeatResult* seat) { return seat->iLocalSeatId.value; });
    // Comes last because the default choice searches `sorted`, and because a rule set may replace
    // the `huCard` set above.
    makeResultVariant(record.gameType)->pickWinner(record, out);
    return out;
}

FanSummary fanSummary(const HandRecord& record, const SeatResult& shown) {
    return makeResultVariant(record.gameType)->fans(record, shown);
}

void ResultVariant::pickWinner(const HandRecord& /*record*/, ResultAnalysis& analysis) const {
    // With several winners, the one with the lowest local seat is shown.
    analysis.winPlayer = firstOf(analysis.sorted, isHu);
}

FanSummary ResultVariant::fans(const HandRecord& record, const SeatResult& shown) const {
    return namedFans(record.gameType, shown.result.iFansTb);
}

ShareTexts ResultVariant::shareFanTexts(const HandRecord& /*record*/, const SeatResult& /*shown*/,
                                        const FanSummary& fans) const {
    ShareTexts texts;
    for (const FanEntry& entry : fans.entries) texts.emplace_back(entry.fanName, fmt::format("{}番", entry.fanNum));
    return texts;
}

Tiles shownHandCards(const Tiles& hand, std::optional<Tile> huCard) {
    Tiles out = hand;
    if (!huCard) return out;
    // Each meld takes three tiles out of the hand, so the remainder tells whether the winning tile
    // is in it: 14 or 11 leave 2 and it is moved to the end, 13 or 10 leave 1 and it is added. Any
    // other size, or a full hand without that tile, stays as it is.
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
        // Every third entry opens a row, so 7 entries give rows of 3, 3 and 1, and none give no
        // rows.
        if (i % 3 == 0) rows.emplace_back();
        rows.back().push_back(entries[i]);
    }
    return rows;
}

std::string amountText(Coins amount) {
    // The sign is written here and the formatter gets the bare amount; 0 takes the plus.
    return (amount >= 0 ? "+" : "-") + ToolKit::formatMoney(amount < 0 ? -amount : amount);
}

std::string huTypeName(HuType type) {
    switch (type) {
    case HuType::SelfDrawn: return "自摸";
    case HuType::OnDiscard: return "胡牌";
    case HuType::DealtIn: return "放炮";
    default: return "未胡牌";
    }
}

std::vector<const SeatResult*> byAmount(std::vector<const SeatResult*> seats) {
    std::ranges::stable_sort(seats, [](const SeatResult* a, const SeatResult* b) {
        const Coins x = a->result.iTurnMoney;
        const Coins y = b->result.iTurnMoney;
        // When just one of the two is zero, the other goes first, so even a loss stands before it:
        // 5, 0, -3, 8 becomes 8, 5, -3, 0. Equal amounts keep their order.
        if ((x == 0) != (y == 0)) return y == 0;
        return x > y;
    });
    return seats;
}

std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis, const NickCut& nick) {
    return makeResultVariant(record.gameType)->playerRows(record, analysis, nick);
}

ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans) {
    return makeResultVariant(record.gameType)->shareFanTexts(record, shown, fans);
}

std::string positionText(LocalSeat seat, const std::string& myNick) {
    // Local seats count from the player's own as 1; a value outside 1 to 4 gives an empty text.
    switch (seat.value) {
    case 1: return myNick;
    case 2: return "下家";
    case 3: return "对家";
    case 4: return "上家";
    default: return {};
    }
}

} // namespace mj
