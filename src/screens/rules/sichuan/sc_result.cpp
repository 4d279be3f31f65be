/*
 * Fills the result popup with Sichuan's money lines. initView makes room for the list, builds the
 * second page from the popup's record and ties the detail button to it. freshFans then turns each
 * line of the win analysis into a row of description, signed amount and, where named, the seats
 * concerned.
 */
#include "screens/rules/sichuan/sc_result.h"

#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/results/game_over_popu.h"
#include "screens/rules/sichuan/sc_detail_page.h"
#include "screens/rules/sichuan/sc_lines.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kDescScaleSlot = 1;

} // namespace

// Both are defaulted here and not in the header, where ScDetailPage is only declared: the
// unique_ptr needs the complete type to delete it.
ScResultVariant::ScResultVariant() = default;
ScResultVariant::~ScResultVariant() = default;

void ScResultVariant::initView(GameOverWinPopu& popup) {
    // The header line stays empty, and the list takes its room.
    for (const std::string_view name : {"img_bg/total_view/sep_line_2", "img_bg/total_view/fan_listview"})
        if (auto* node = popup.tryFind(name)) node->setY(node->getPos().y - 40);
    m_detail = std::make_unique<ScDetailPage>(
        popup, [&popup](const SeatResult& seat, DrawingBase& view) { popup.freshCardsView(seat, view); });
    m_detail->fill(popup.record());
    if (auto* button = popup.tryFind<Button>("img_bg/btn_detail")) {
        button->show();
        button->setOnClick([this] { m_detail->swap(); });
    }
}

bool ScResultVariant::freshFans(GameOverWinPopu& popup, DrawingBase& header) {
    header.find("nick_text").hide();
    header.find("fan_text").hide();
    ScrollView& list = popup.addFanList(kListHeight, kRowHeight);
    // Without a room config the plain amount is shown and the real-money one is ignored.
    const auto use = [](Coins money, Coins realMoney) {
        return G_RoomCfg ? G_RoomCfg->getMoneyForUse(money, realMoney) : money;
    };
    for (const ScLine& line : scAnalysisWinInfo(popup.record(), MyUserData ? MyUserData->id.get() : UserId{}, use)) {
        auto& row = GameOverWinPopu::addListRow(list, kRowHeight);
        auto& desc =
            row.add<Text>(TextParams{.text = line.desc, .size = 30, .width = kDescWidth, .height = kRowHeight});
        desc.align(kAlignLeft, 45, 0);
        // A win of many patterns reads longer than its box: it narrows, so that it keeps clear of the amount.
        if (const float width = desc.getSize().width; width > kDescWidth) {
            // A text 500 wide gets the scale 0.8 and is drawn 400 wide. The pivot on its left edge
            // keeps its start in line with the other rows.
            const float scale = kDescWidth / width;
            desc.addPropScaleSolid(kDescScaleSlot, scale, scale, Pivot{0, desc.getSize().height / 2});
        }
        const Coins amount = line.turnMoney;
        // The sign is put in front by hand, so the digits come from the magnitude: -200 gives
        // "200" and then "-200".
        const std::string digits = std::to_string(amount < 0 ? -amount : amount);
        const Color colour = amount > 0 ? Color{255, 28, 27} : Color{220, 16, 16};
        GameOverWinPopu::addListText(row, (amount > 0 ? "+" : "-") + digits, 30, colour).align(kAlignLeft, kAmountX, 0);
        if (!line.affectSeat.empty())
            GameOverWinPopu::addListText(row, line.affectSeat, 30).align(kAlignLeft, kSeatsX, 0);
    }
    list.showScrollBar();
    return true;
}

} // namespace mj
