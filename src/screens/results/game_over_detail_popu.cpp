/*
 * Fills the result popup from one hand record. The seats, the winner and the winner's fan total
 * are worked out first, because the tabs, lists and title drawn afterwards read them. Tabs are
 * numbered from 1 and map to the sorted seats; a list is built when its tab is first shown. The
 * seat pointers come from the analysis of m_record, which the popup holds for as long as it uses
 * them.
 */
#include "screens/results/game_over_detail_popu.h"

#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "screens/results/result_analysis.h"
#include "screens/table/room_messages.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr int kTextSize = 30;
constexpr int kLightSlot = 1;
constexpr float kLightSize = 564;
constexpr float kNickAt = 40;
constexpr float kSummaryAt = 450;
constexpr float kMoneyInset = 40;
constexpr float kDrawTitleDrop = 30;

std::string tabPath(std::string_view name, int index) {
    return fmt::format("img_bg/tab_view/{}{}", name, index);
}

/// Six Chinese characters or so, which a tab holds at its size.
constexpr std::size_t kNickBytes = 18;

std::string nickOf(const SeatResult& seat) {
    return seat.iUserData ? ToolKit::subStr(seat.iUserData->nick.get(), kNickBytes) : std::string{};
}

// Zero takes the gain colour too.
Color moneyColour(Coins amount) {
    return amount >= 0 ? GameOverWinDetailPopu::kGain : kWhite;
}

} // namespace

GameOverWinDetailPopu::GameOverWinDetailPopu(std::string_view layout) : Popup(layout) {}

void GameOverWinDetailPopu::fill(const std::shared_ptr<HandRecord>& record) {
    // A missing record becomes an empty one, so the steps below can dereference it.
    m_record = record ? record : std::make_shared<HandRecord>();
    analysisResult();
    for (int index = 1; index <= 4; ++index)
        find<Button>(tabPath("tab_btn", index)).setOnClick([this, index] { selectTab(index); });
    find<Button>("img_bg/again_btn").setOnClick([this] { requestReady(); });
    freshGameOverInfo();
}

void GameOverWinDetailPopu::analysisResult() {
    const ResultAnalysis analysis = mj::analysisResult(*m_record, MyUserData->id.get());
    m_sorted = analysis.sorted;
    m_mine = analysis.myInfo;
    // A seat marked as winning comes first, in sorted order; only without one is the seat named by
    // iHuOrPaoUserId taken. There may be no winner at all, and then the fan total is 0.
    m_winner = firstOf(m_sorted, [](const SeatResult& seat) {
        return seat.result.iHuType == HuType::SelfDrawn || seat.result.iHuType == HuType::OnDiscard;
    });
    if (!m_winner)
        m_winner = firstOf(m_sorted, [this](const SeatResult& seat) {
            return seat.result.iUserId == m_record->iResult.iHuOrPaoUserId;
        });
    m_fanNum = m_winner ? fanSummary(*m_record, *m_winner).total : 0;
}

void GameOverWinDetailPopu::freshGameOverInfo() {
    // The tabs' texts must exist first: selectTab recolours the nicks that freshUserTabs adds.
    freshUserTabs();
    selectTab(1);
    freshTitle();
}

void GameOverLoseDetailPopu::freshGameOverInfo() {
    freshUserTabs();
    selectTab(1);
}

void GameOverWinDetailPopu::freshUserTabs() {
    for (int index = 1; index <= 4; ++index) {
        auto& nickArea = find(tabPath("nick_view", index));
        auto& moneyArea = find(tabPath("money_view", index));
        const SeatResult* seat = seatOfTab(index);
        // With three seats, tab 4 cannot be tapped and gets no texts.
        find<Button>(tabPath("tab_btn", index)).setPickable(seat != nullptr);
        if (!seat) continue;
        auto& nick = nickArea.add<Text>(
            TextParams{.text = textOrSpace(nickOf(*seat)), .size = kTextSize, .align = kAlignCenter, .color = kWhite});
        nick.setName("nick_text");
        nick.setAlign(kAlignCenter);
        const Coins amount = seat->result.iTurnMoney;
        auto& money = moneyArea.add<Text>(TextParams{.text = ToolKit::formatTurnMoney(amount),
                                                     .size = kTextSize,
                                                     .align = kAlignCenter,
                                                     .color = moneyColour(amount)});
        money.setName("money_text");
        money.setAlign(kAlignCenter);
    }
}

void GameOverWinDetailPopu::selectTab(int index) {
    for (int each = 1; each <= 4; ++each) {
        const bool chosen = each == index;
        // The chosen tab's own button is hidden, so only the others can be tapped.
        find(tabPath("tab_btn", each)).setVisible(!chosen);
        find(fmt::format("img_bg/list_bg/list_view{}", each)).setVisible(chosen);
        if (auto* nick = find(tabPath("nick_view", each)).tryFind<Text>("nick_text"))
            nick->setTextColor(chosen ? kWhite : kOtherNick);
        if (chosen) freshListView(each);
    }
}

void GameOverWinDetailPopu::freshListView(int index) {
    Handle<ScrollView>& built = m_lists[static_cast<std::size_t>(index - 1)];
    if (built) return;
    auto& area = find(fmt::format("img_bg/list_bg/list_view{}", index));
    auto& list = area.add<ScrollView>(0, 0, area.getSize().width, area.getSize().height);
    // Stored before the early returns, so a tab with no seat or nothing to tell keeps its empty
    // list and is not built again.
    built = list;
    const SeatResult* seat = seatOfTab(index);
    if (!seat) return;
    const std::string summary = summaryOf(*seat);
    if (summary.empty()) return;
    auto& row = list.add<Node>();
    row.setSize(area.getSize().width, kRowHeight);
    const auto text = [&row](std::string value, Color colour) -> Text& {
        return row.add<Text>(TextParams{.text = textOrSpace(std::move(value)), .size = kTextSize, .color = colour});
    };
    text(nickOf(*seat), kWhite).setPos(kNickAt, 0);
    text(summary, kWhite).setPos(kSummaryAt, 0);
    Text& money = text(ToolKit::formatTurnMoney(seat->result.iTurnMoney), moneyColour(seat->result.iTurnMoney));
    money.setAlign(kAlignTopRight);
    money.setPos(kMoneyInset, 0);
    // Runs once all the texts are in the row; each is centred by its own height, so one 40 high
    // goes to y 10 in place of the 0 set above.
    for (DrawingBase* child : row.getChildren()) child->setY((kRowHeight - child->getSize().height) / 2);
    list.setNodeSize({area.getSize().width, kRowHeight});
}

std::string GameOverWinDetailPopu::summaryOf(const SeatResult& seat) const {
    const auto told = [this](std::string_view how) { return fmt::format("{} {}番", how, m_fanNum); };
    // The order decides: a self-drawn win makes every other seat 被自摸 before its own type is looked
    // at. After a win on a discard worth 3, the winner reads 胡 3番 and the seat that dealt in 点炮
    // 3番, both with the winner's total; another seat whose money did not change gets no row.
    if (m_winner && seat.iLocalSeatId == m_winner->iLocalSeatId)
        return told(m_winner->result.iHuType == HuType::SelfDrawn ? "自摸" : "胡");
    if (m_winner && m_winner->result.iHuType == HuType::SelfDrawn) return told("被自摸");
    if (seat.result.iHuType == HuType::DealtIn) return told("点炮");
    if (seat.result.iTurnMoney != 0) return "未知";
    return {};
}

const SeatResult* GameOverWinDetailPopu::seatOfTab(int index) const {
    if (index < 1 || index > static_cast<int>(m_sorted.size())) return nullptr;
    return m_sorted[static_cast<std::size_t>(index - 1)];
}

ScrollView* GameOverWinDetailPopu::listOf(int index) const {
    if (index < 1 || index > 4) return nullptr;
    return m_lists[static_cast<std::size_t>(index - 1)].get();
}

void GameOverWinDetailPopu::freshTitle() {
    // Exactly zero for this player means the draw title; a player with no seat in the record gets
    // the light.
    if (m_mine && m_mine->result.iTurnMoney == 0) {
        auto& title = find<Image>("img_bg/title_view/title");
        title.setFile(std::string(path()) + "draw_title.png");
        // The drop is added to the present y, so a second call on the same layout would lower the
        // title again.
        title.setY(title.getPos().y + kDrawTitleDrop);
        return;
    }
    showLight();
}

void GameOverWinDetailPopu::showLight() {
    auto& holder = find("img_bg/light_view");
    auto& light = holder.add<Image>(std::string(path()) + "light.png");
    light.setSize(kLightSize, kLightSize);
    light.align(kAlignCenter);
    // One linear turn in 3600ms, repeated, is a steady 100 degrees a second with no jump between
    // turns.
    light.addPropRotate(kLightSlot, 0, 360, {kLightTurn, Ease::Linear, {}, kAnimRepeat}, Pivot(kCenterDrawing));
}

void GameOverWinDetailPopu::requestReady() {
    // Once the popup is dismissed none of its members are read; the event takes nothing from it.
    dismiss(true);
    EventDispatcher::getInstance().dispatch(RequestReady{});
}

} // namespace mj
