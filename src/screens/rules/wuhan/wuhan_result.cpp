/*
 * Chooses the seat that a Wuhan hand's result is shown for and puts a panel of columns where the
 * popup's header texts were. pickWinner leaves its choice in the shared analysis, and freshFans
 * reads it there beside the player's own seat, so the choice has to come first. The panel gets a
 * fixed name when it is added, and wuhanPanelOf finds it again by that name.
 */
#include "screens/rules/wuhan/wuhan_result.h"

#include "model/player/user_data.h"
#include "screens/results/game_over_popu.h"
#include "screens/rules/wuhan/wuhan_panel.h"
#include "ui/tool_kit.h"

namespace mj {
namespace {

constexpr std::string_view kPanelName = "wuhan_panel";

std::string nickOf(const SeatResult& seat, int bytes) {
    return seat.iUserData ? ToolKit::subStr(seat.iUserData->nick.get(), bytes) : std::string{};
}

} // namespace

void WuhanResultVariant::pickWinner(const HandRecord& /*record*/, ResultAnalysis& analysis) const {
    analysis.winPlayer = firstOf(analysis.sorted, [](const SeatResult& seat) { return seat.result.iTurnMoney > 0; });
}

bool WuhanResultVariant::freshFans(GameOverWinPopu& popup, DrawingBase& header) {
    header.find("nick_text").hide();
    header.find("fan_text").hide();
    if (auto* line = popup.tryFind("img_bg/total_view/sep_line_2")) line->hide();
    const ResultAnalysis& analysis = popup.analysis();
    std::string folder(popup.path());
    // A winner's popup for another's win keeps the loser's pictures.
    const Coins mine = analysis.myInfo ? analysis.myInfo->result.iTurnMoney : 0;
    // Zero stands both for a player without a seat in this result and for one whose coins did not
    // move; both keep the popup's own folder.
    if (mine != 0 && analysis.winPlayer != analysis.myInfo) folder = "popu/room/gameOver/lose/";
    std::vector<WuhanColumn> columns = wuhanColumns(popup.record(), analysis, nickOf);
    const std::string myNick = analysis.myInfo ? nickOf(*analysis.myInfo, 12) : std::string{};
    popup.setShareExtras(wuhanShareExtras(analysis, columns, myNick));
    auto& total = popup.find("img_bg/total_view");
    // The columns are moved away here, so the share extras above must be built from them first.
    auto& panel = total.add<WuhanResultPanel>(std::move(columns), folder);
    panel.setName(std::string(kPanelName));
    panel.setPos((total.getSize().width - panel.getSize().width) / 2, header.getPos().y + 10);
    return true;
}

WuhanResultPanel* wuhanPanelOf(const GameOverWinPopu& popup) {
    auto* total = popup.tryFind("img_bg/total_view");
    return total ? total->tryFind<WuhanResultPanel>(kPanelName) : nullptr;
}

} // namespace mj
