/*
 * Fills the gift window from the shared gift model and runs the wait on its claim button. Two
 * bindings drive it: one refreshes tip, items and countdown when the gift is open, the other greys
 * the button by the award status. Filling and refilling both ask the server for the gift's data, a
 * tap on the button sends the claim, and the event of a collected gift closes the window.
 */
#include "screens/boxes/new_gift_popu.h"

#include "app/replies/reply_messages.h"
#include "app/requests/welfare_requests.h"
#include "engine/event_dispatcher.h"
#include "model/welfare/daily_gifts.h"
#include "net/socket_mgr.h"
#include "ui/tool_kit.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr Millis kTick = 1000ms;
constexpr float kPictureDrop = 20;
constexpr float kPictureSide = 130;
constexpr float kAmountInset = 13;
constexpr int kAmountSize = 32;

struct NewGiftAwardRequest {
    static constexpr auto command = WebCommand::NEW_GIFT_AWARD_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

} // namespace

// 3725 seconds give 01:02:05, and 90000 give 25:00:00.
std::string giftCountdownText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void NewGiftPopu::fill(const NoData& /*data*/) {
    setGray(true);
    const NewGiftInfo& gift = NewGiftInfo::getInstance();
    auto& view = find("img_bg/view_gift");
    gift.open.bind(view, [this](bool open) {
        if (open) return freshInfo();
        setGray(true);
    });
    gift.award.bind(view, [this](WelfareAwardStatus award) {
        const bool nothing = award == WelfareAwardStatus::WAS_CANOT_GET;
        setGray(nothing);
        if (nothing) find<Text>("img_bg/gift_btn/gift_time").setText("已领取");
    });
    find<Button>("img_bg/gift_btn").setOnClick([] { GameSocketMgr->sendMsg(NewGiftAwardRequest{}, true); });
    listen<NewGiftCollected>(*this, [this] { dismiss(true); });
    requestGiftInfo(true);
}

void NewGiftPopu::refill(const NoData& /*data*/) {
    requestGiftInfo(true);
}

void NewGiftPopu::freshInfo() {
    const NewGiftInfo& gift = NewGiftInfo::getInstance();
    find<Text>("img_bg/tip_bg/gift_tip").setText(gift.msg);
    placeItems();

    // A time below zero counts as no wait at all, so the claim caption appears at once.
    m_countdown = static_cast<int>(std::max<std::int64_t>(gift.time.count(), 0));
    // The old timer goes before a new one starts, since two running together would take two
    // seconds off the countdown every second.
    m_timer.destroy();
    if (m_countdown > 0) m_timer = find("img_bg/gift_btn").every(kTick, [this] { tick(); });
    // Called directly as well, so that the caption is right from the start and also when there is
    // no wait and so no timer.
    tick();
}

void NewGiftPopu::placeItems() {
    auto& view = find("img_bg/view_gift");
    view.removeAllChildren();
    std::vector<GiftItem> shown;
    // Unsupported items drop out before the places are worked out, so they leave no gaps.
    for (const GiftItem& item : NewGiftInfo::getInstance().gift)
        if (ItemSupportMap(item.id)) shown.push_back(item);
    // Evenly across the area, each in the middle of its share.
    const Size area = view.getSize();
    const auto count = static_cast<float>(shown.size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // An area 600 wide with three items gets centres at 100, 300 and 500. With no items the
        // loop does not run, so there is no division by zero.
        const float x = area.width * (2 * static_cast<float>(k) + 1) / (2 * count);
        auto& frame = view.add<Image>("popu/public/newGift/gift_icon.png");
        const Size size = frame.getSize();
        frame.setPos(x - size.width / 2, area.height / 2 - size.height / 2);
        auto& picture = frame.add<Image>(fmt::format("props/item_{}_large.png", static_cast<int>(shown[k].id)));
        picture.setSize(kPictureSide, kPictureSide);
        picture.align(kAlignCenter, 0, kPictureDrop);
        frame.add<Text>(TextParams{.text = ToolKit::formatMoney(shown[k].value), .size = kAmountSize, .color = kCream})
            .align(kAlignBottom, 0, kAmountInset);
    }
}

void NewGiftPopu::tick() {
    auto& caption = find<Text>("img_bg/gift_btn/gift_time");
    caption.setText(m_countdown == 0 ? "领 取" : giftCountdownText(m_countdown));
    m_countdown = std::max(0, m_countdown - 1);
    setGray(m_countdown > 0);
}

void NewGiftPopu::setGray(bool gray) {
    find<Button>("img_bg/gift_btn").setIsGray(gray);
}

} // namespace mj
