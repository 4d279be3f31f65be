/*
 * Works out whose win a Guangdong result popup shows and builds the fan list, horse count, player
 * rows and share texts around it. pushDown decides between the two plays in all of these but the
 * horse count, which depends on the seat's iHorseResult alone. pickWinner writes its choice into
 * the shared ResultAnalysis; the other methods only read what they are handed and keep no state of
 * their own.
 */
#include "screens/rules/guangdong/gd_result.h"

#include "engine/drawing/drawing_base.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"

#include <fmt/format.h>

namespace mj {
namespace {

// These two values are compared with iPlayType from the record, so they have to keep matching it.
constexpr int kChickenHu = 0;
constexpr int kPushDownHu = 1;

/// The horses that the winner hit, right of the header line's patterns: a small horse, a times sign and the count.
constexpr float kHorsesX = 550;
constexpr Size kSmallHorse{51.2F, 60.8F};
constexpr float kSignGap = 5;
constexpr float kSignDrop = 3;
constexpr float kSignScale = 0.7F;
constexpr float kDigitScale = 0.7F;

// A record without a play type counts as a chicken hu, so its winners are looked up in
// iGD_JPH_HuInfos and iGD_HuUserId is ignored.
bool pushDown(const HandRecord& record) {
    return record.iResult.iPlayType.value_or(kChickenHu) == kPushDownHu;
}

} // namespace

void GuangdongResultVariant::pickWinner(const HandRecord& record, ResultAnalysis& analysis) const {
    const HandResult& result = record.iResult;
    if (pushDown(record)) {
        analysis.winPlayer = firstOf(
            analysis.sorted, [&](const SeatResult& seat) { return seat.result.iUserId == result.iGD_HuUserId; });
        // huCard keeps the value it came with, as only the other play has a tile for each winner.
        return;
    }
    const auto listed = [&](const SeatResult& seat) { return result.iGD_JPH_HuInfos.contains(seat.result.iUserId); };
    analysis.winPlayer =
        analysis.myInfo && listed(*analysis.myInfo) ? analysis.myInfo : firstOf(analysis.sorted, listed);
    // at() finds its key here, because both ways of choosing winPlayer go through listed; the test
    // covers a hand in which no seat is listed.
    if (analysis.winPlayer) analysis.huCard = result.iGD_JPH_HuInfos.at(analysis.winPlayer->result.iUserId).iCard;
}

FanSummary GuangdongResultVariant::fans(const HandRecord& record, const SeatResult& shown) const {
    FanSummary out;
    if (pushDown(record)) {
        const std::optional<Fan>& big = record.iResult.iGD_TDH_BigFan;
        if (big)
            if (auto name = fanName(record.gameType, big->iFanId))
                out.entries.push_back({std::move(*name), big->iFanNum});
        // Keeps the list from being empty, both without a big fan and when its id has no name. The
        // total follows the big fan rather than the entries: a named fan of 8 gives one entry and
        // a total of 8, no big fan gives 小胡 and 1.
        if (out.entries.empty()) out.entries.push_back({"小胡", 1});
        out.total = big ? big->iFanNum : 1;
        return out;
    }
    out.entries = namedFans(record.gameType, shown.result.iFansTb).entries;
    const auto& infos = record.iResult.iGD_JPH_HuInfos;
    const auto info = infos.find(shown.result.iUserId);
    // The total is the count recorded for this winner, not a sum over the entries; a seat that is
    // not in the map gets 0.
    out.total = info == infos.end() ? 0 : info->second.iFanNum;
    return out;
}

void GuangdongResultVariant::freshHeaderExtras(DrawingBase& header, const SeatResult& shown) const {
    if (!shown.result.iHorseResult) return;
    auto& horse = header.add<Image>("animation/roomAnim/horseAnim/small_horse.png");
    horse.setSize(kSmallHorse.width, kSmallHorse.height);
    horse.align(kAlignLeft, kHorsesX, 0);
    // x is the left edge of the next picture and moves right as each is placed: the sign starts at
    // 550 + 51.2 + 5 = 606.2, and the digits follow without a gap.
    float x = kHorsesX + kSmallHorse.width + kSignGap;
    auto& sign = header.add<Image>("animation/roomAnim/horseAnim/x.png");
    sign.setSize(sign.getSize().width * kSignScale, sign.getSize().height * kSignScale);
    sign.align(kAlignLeft, x, kSignDrop);
    // Read after setSize, so x moves by the scaled width.
    x += sign.getSize().width;
    // One picture for each digit, so a count of 12 loads 1.png and then 2.png.
    for (const char digit : std::to_string(shown.result.iHorseNum)) {
        auto& image = header.add<Image>(std::string("popu/room/gameOver/win/num/") + digit + ".png");
        image.setSize(image.getSize().width * kDigitScale, image.getSize().height * kDigitScale);
        image.align(kAlignLeft, x, 0);
        x += image.getSize().width;
    }
}

std::vector<ResultRow> GuangdongResultVariant::playerRows(const HandRecord& record, const ResultAnalysis& analysis,
                                                          const NickCut& nick) const {
    std::vector<ResultRow> rows;
    for (const SeatResult* seat : analysis.sorted) {
        const PlayerResult& p = seat->result;
        if (!pushDown(record)) {
            rows.push_back({{ToolKit::subStr(nick(*seat, 12), 9), 0},
                            {p.iTurnMoney > 0 ? "胡牌" : "未胡牌", 450},
                            {amountText(p.iTurnMoney), 20, true, true}});
            continue;
        }
        // iTurnMoney includes the kong money. A turn of 100 with 200 from kongs leaves hu at -100,
        // so the row reads 未胡牌 although the seat gained overall.
        const Coins hu = p.iTurnMoney - p.iGfxyMoney;
        ResultRow row{{nick(*seat, 9), 0}, {hu > 0 ? "胡牌" : "未胡牌", 300}, {amountText(hu), 400, false, true}};
        if (p.iGfxyMoney != 0) {
            row.push_back({"杠牌", 570});
            row.push_back({amountText(p.iGfxyMoney), 670, false, true});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

ShareTexts GuangdongResultVariant::shareFanTexts(const HandRecord& record, const SeatResult& shown,
                                                 const FanSummary& fans) const {
    ShareTexts texts = ResultVariant::shareFanTexts(record, shown, fans);
    if (shown.result.iHorseResult) texts.emplace_back("摸马", fmt::format("x{}", shown.result.iHorseNum));
    if (!pushDown(record)) return texts;
    // The sign is written by hand and the amount made positive first, so -300 becomes "-300金币" and
    // 300 becomes "+300金币".
    const auto plain = [](Coins amount) {
        return (amount >= 0 ? "+" : "-") + std::to_string(amount < 0 ? -amount : amount) + "金币";
    };
    const Coins kong = shown.result.iGfxyMoney;
    const Coins hu = shown.result.iTurnMoney - kong;
    if (hu != 0) texts.emplace_back("胡牌", plain(hu));
    // Zero parts are left out, and a negative kong amount is labelled as paid to somebody else's
    // kong.
    if (kong != 0) texts.emplace_back(kong > 0 ? "杠牌" : "被杠牌", plain(kong));
    return texts;
}

} // namespace mj
