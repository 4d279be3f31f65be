/*
 * Builds the list of open rewards from `WelfareInfoData` and keeps it in step with the entries. A
 * change of status only restyles the button of its row, while an entry that closes makes the whole
 * list again. Opening the popup builds from what is already known and then sends three requests
 * for newer information. A tap looks its entry up again and then claims the reward, opens another
 * popup, enters a room or launches the market.
 */
#include "screens/welfare/welfare_popu.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/requests/welfare_requests.h"
#include "model/player/base_info_data.h"
#include "model/settings/game_config.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

using enum WelfareType;
using enum WelfareAwardStatus;

// The rows' order from top to bottom. A type left out here gets no row, even when its entry is
// open.
constexpr std::array kRowOrder{WT_COMMENT, WT_FLAUNT, WT_BANKRUPT, WT_GIFT, WT_SIGN};
constexpr float kScrollBarWidth = 8;

/// `format` with each "%d" in turn replaced by the next of `values`.
std::string filled(std::string_view format, std::initializer_list<std::int64_t> values) {
    std::string text;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t mark = format.find("%d", at);
        // Without a further mark, `mark - at` is a huge count, which `substr` cuts to the rest of
        // the text. The loop must then stop, since `mark + 2` would wrap round.
        text += format.substr(at, mark - at);
        if (mark == std::string_view::npos) break;
        text += value != values.end() ? std::to_string(*value++) : "";
        at = mark + 2;
    }
    return text;
}

} // namespace

// Grey and tappable are separate. An aid that cannot be claimed is grey and dead, but other
// rewards in that status stay tappable, because their tap leads somewhere. A claimed gift or
// sign-in is grey and still opens its popup.
WelfarePopu::ButtonLook WelfarePopu::buttonLook(WelfareType type, WelfareAwardStatus status) {
    switch (status) {
    case WAS_CANOT_GET:
        return {std::string(WelfareConfigInfo(type).btnTitle), type == WT_BANKRUPT, type != WT_BANKRUPT};
    case WAS_CAN_GET: return {"领 取", false, true};
    case WAS_HAS_GET: return {"已领取", true, type == WT_GIFT || type == WT_SIGN};
    }
    return {};
}

std::string WelfarePopu::description(const WelfareInfo& entry) {
    const std::string_view format = WelfareConfigInfo(entry.type).des;
    // The aid's line does not use `entry.money`; its first value comes from the player's data.
    if (entry.type == WT_BANKRUPT) return filled(format, {MyBaseInfoData->brokenMoney.get(), entry.totalTime});
    return filled(format, {entry.money});
}

void WelfarePopu::fill(const LobbyPopupData& /*data*/) {
    build();
    // Builds again once the entries are complete, as the first build may have found only some of
    // them.
    WelfareInfoData::getInstance().inited.bind(*this, [this](bool complete) {
        if (complete) build();
    });
    requestFlauntInfo();
    requestBankruptInfo();
    requestCommentInfo();
}

void WelfarePopu::build() {
    auto& area = find("img_bg/sv_content");
    area.removeAllChildren();
    const Size size = area.getSize();
    auto& list = area.add<ScrollView>(0, 0, size.width, size.height);
    list.setScrollBarWidth(kScrollBarWidth);

    const WelfareInfoData& welfare = WelfareInfoData::getInstance();
    // In a list 480 high, three open rows are 160 high each; five are 150 each, and the content
    // grows to 750.
    const float height = rowHeight(size.height, welfare.getOpenNum());
    int placed = 0;
    for (const WelfareType type : kRowOrder) {
        const auto entry = welfare.getWelfareData(type);
        // Skipped before `placed` counts, so a missing or closed entry leaves no gap between rows.
        if (!entry || !entry->open.get()) continue;
        auto& cell = list.add<Node>();
        cell.setSize(size.width, height);
        cell.setPos(0, height * static_cast<float>(placed++));
        addRow(cell, *entry);
    }
    list.setNodeSize({size.width, height * static_cast<float>(placed)});
}

void WelfarePopu::addRow(DrawingBase& cell, WelfareInfo& entry) {
    auto& row = cell.add<BaseLayer>("welfareItem");
    // The row takes its layout's size, which centring it in the cell depends on.
    if (const DrawingBase* layout = row.layoutRoot()) row.setSize(layout->getSize());
    row.setAlign(kAlignCenter);

    const WelfareConfig& config = WelfareConfigInfo(entry.type);
    auto& icon = row.find<Image>("title_icon");
    icon.setFile(std::string(config.icon));
    // Fits the drawing to the new picture's own size instead of that of the picture before.
    icon.setSize(icon.getResSize());
    row.find<Text>("text_title").setText(std::string(config.title));
    row.find<Text>("text_tip").setText(description(entry));

    auto& button = row.find<Button>("btn_get");
    auto& label = button.find<Text>("text_btn_title");
    const WelfareType type = entry.type;
    // Runs at once for the present status and again on each change. The binding is tied to the
    // button, and the label is found inside that button.
    entry.status.bindNow(button, [&button, &label, type](WelfareAwardStatus status) {
        const ButtonLook look = buttonLook(type, status);
        label.setText(look.label);
        button.setIsGray(look.greyed, true);
        button.setEnable(look.tappable);
    });
    // The rows below must move up and the height may change, so the whole list is made again. That
    // removes this very button, so nothing may follow `build` here.
    entry.open.bind(button, [this](bool open) {
        if (!open) build();
    });
    // Keeps the type rather than the entry, which `onRowTapped` looks up at each tap.
    button.setOnClick([this, type] { onRowTapped(type); });
}

void WelfarePopu::onRowTapped(WelfareType type) {
    const auto entry = WelfareInfoData::getInstance().getWelfareData(type);
    if (!entry) return;
    const WelfareAwardStatus status = entry->status.get();
    WindowManager& windows = WindowManager::getInstance();
    switch (type) {
    case WT_FLAUNT:
        // Claiming on the spot leaves the popup open, so the row can show the new status. In any
        // other status the tap closes it and asks for a room of the last type played.
        if (status == WAS_CAN_GET) return requestGetFlauntAward();
        dismiss();
        return app->rooms.requestEnterRoom(GameConfig::getInstance().getLastType(), true);
    case WT_BANKRUPT:
        openBankruptAid();
        dismiss();
        return;
    case WT_GIFT:
        windows.open<NewGiftDoor>({}, WindowStyle::POPUP);
        dismiss();
        return;
    case WT_SIGN:
        windows.open<SignAwardDoor>({}, WindowStyle::POPUP);
        app->popups.setPopuStatus(WindowTag::SignAwardPopu, true);
        dismiss();
        return;
    case WT_COMMENT:
        if (status == WAS_CAN_GET) return requestCommentAward();
        // Launches only when at least one market is reported; otherwise the tap does nothing.
        if (NativeEvent::getInstance().GetMarketNum() > 0) NativeEvent::getInstance().LaunchMarket();
        return;
    }
}

} // namespace mj
