/*
 * Lets the player choose how much to put into a red packet, write a wish and send it. The slider
 * picks one of a few stops, each a fraction of the player's coins; the amount is worked out again
 * when the stop or the balance changes, and the text follows it through a binding. Sending checks
 * the balance against reserves that must remain, and the popup closes only when the packet is
 * reported as sent.
 */
#include "screens/social/world_chat/red_packet_send_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "app/requests/room_requests.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"

#include <cmath>

#include <fmt/core.h>

namespace mj {
namespace {

constexpr Coins kAmountStep = 100;
constexpr Coins kLuckyTail = 88;
constexpr std::string_view kDefaultWish = "恭喜发财！";

} // namespace

// Rounds the share down to whole hundreds and adds 88: a tenth of 12345 coins is 1234, which
// becomes 1200 and then 1288. The result can exceed the share, and is 88 even without coins, so
// send() must still check the balance.
Coins RedPacketSendPopu::amountOf(Coins coins, double fraction) {
    // A fraction such as 1/90 is not exact: a share that should be whole must not fall a coin short.
    const auto share = static_cast<Coins>(std::floor(static_cast<double>(coins) * fraction + 1e-6));
    return share - share % kAmountStep + kLuckyTail;
}

// Spreads the stops evenly from 0 to 1; five stops stand at 0, 0.25, 0.5, 0.75 and 1. Stops count
// from 1.
float RedPacketSendPopu::positionOf(int stop, std::size_t stops) {
    // A single stop stands at the start, and every position chooses it.
    if (stops <= 1) return 0;
    return static_cast<float>(stop - 1) / static_cast<float>(stops - 1);
}

// The last stop that the slider has reached, not the nearest: with five stops, 0.7 still gives
// stop 3. The small allowance keeps a stop's own position from missing it through rounding. The
// answer is at least 1, even for no stops.
int RedPacketSendPopu::stopAt(float progress, std::size_t stops) {
    int chosen = 1;
    for (int stop = 2; stop <= static_cast<int>(stops); ++stop)
        if (positionOf(stop, stops) <= progress + 1e-4F) chosen = stop;
    return chosen;
}

void RedPacketSendPopu::fill(const NoData& /*data*/) {
    const RedPacketConfig& config = RedPacketConfig::getInstance();
    m_fractions = config.moneyTb.get();
    // chooseStop and recompute need at least one fraction, so an empty table gives way to the
    // default one.
    if (m_fractions.empty()) m_fractions = RedPacketConfig::defaultMoneyTb();
    find<Text>("tip").setText(fmt::format("塞红包（{}个红包）", config.packetNum.get()));

    auto& amount = find<Text>("moneyText");
    m_amount.bind(*this, [&amount](Coins coins) {
        const std::string shown = ToolKit::formatMoney(coins);
        if (amount.getText() != shown) amount.setText(shown);
    });

    auto& slider = find<Slider>("p_slider");
    slider.setImages("redPacket/process_bg.png", "redPacket/process_bar.png", "redPacket/dice.png");
    // The middle stop, or the lower of the two middle ones: 3 of 5, 2 of 4, 1 of 1.
    const int start = static_cast<int>((m_fractions.size() + 1) / 2);
    slider.setProgress(positionOf(start, m_fractions.size()));
    slider.setOnChange([this](float progress) { chooseStop(stopAt(progress, m_fractions.size())); });
    // Sets the first amount directly, without relying on the slider to report a position that was
    // set before its callback.
    chooseStop(start);
    MyUserData->money.bind(*this, [this](Coins) { recompute(); });

    auto& wish = find<EditText>("editText");
    m_wish = wish;
    wish.setKeepSpaces(true);
    wish.setOnTextChange([this](const std::string& text) { onWishConfirmed(text); });
    find("tipText").setVisible(true);

    find<Button>("cancel_btn").setOnClick([this] { dismiss(true); });
    find<Button>("send_btn").setOnClick([this] { send(); });
    listen<RedPacketSent>(*this, [this] { dismiss(true); });
}

// The clamp keeps the stop between 1 and the number of fractions, which makes the index in
// recompute() valid.
void RedPacketSendPopu::chooseStop(int stop) {
    m_stop = std::clamp(stop, 1, static_cast<int>(m_fractions.size()));
    recompute();
}

void RedPacketSendPopu::recompute() {
    m_amount.set(amountOf(MyUserData->money.get(), m_fractions[static_cast<std::size_t>(m_stop - 1)]));
}

// An overlong wish is cut back in the field itself. The hint is then decided from the field and
// not from the text passed in, and a wish of nothing but spaces still shows it.
void RedPacketSendPopu::onWishConfirmed(const std::string& text) {
    if (text.size() > kMaxWishBytes) {
        AlarmTip::play(fmt::format("最多输入{}个字符", kMaxWishBytes));
        m_wish->setText(ToolKit::subStr(text, kMaxWishBytes, 1, true));
    }
    find("tipText").setVisible(trim(m_wish->getText()).empty());
}

void RedPacketSendPopu::send() {
    const Coins coins = MyUserData->money.get();
    const Coins amount = m_amount.get();
    // At a table the player must keep several base stakes besides the amount; a balance of exactly
    // that sum passes. This stricter case comes first because its top-up offer depends on the
    // room's level.
    if (app->isInRoom() && coins < kStakesKept * G_RoomCfg->di.get() + amount) {
        AlarmTip::play("您的金币较少，无法在牌局中发红包");
        app->charge.selectGoodsForChargeByLevel(
            {.chargeType = ChargeType::QuickCharge, .level = G_RoomCfg->level.get()});
        return;
    }
    if (coins < amount + kCoinsKept) {
        AlarmTip::play("您的金币较少，无法发红包");
        app->charge.selectGoodsForChargeVarMoney();
        return;
    }
    std::string wish = m_wish->getText();
    // A blank wish becomes the default one; any other goes out with its spaces as typed.
    if (trim(wish).empty()) wish = kDefaultWish;
    globalSendRedPacket(amount, RedPacketConfig::getInstance().packetNum.get(), wish);
}

} // namespace mj
