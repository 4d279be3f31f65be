/*
 * Fills the popup from `MySignAwardData` when it opens: the header line, the arrow and the five
 * day cards. Signing in is only a request, sent by the main button or by today's card, and the
 * screen waits for `SignInCollected` before it changes. That event does not build the cards again;
 * it changes the main label and stamps one card. The main button picks between signing in and
 * starting a game from the stored award at the moment of the tap.
 */
#include "screens/welfare/sign_award_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/settings/game_config.h"
#include "model/welfare/daily_gifts.h"
#include "net/socket_mgr.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace {

using enum WelfareAwardStatus;

// The command alone makes the request, so there are no fields to write.
struct SignInRequest {
    static constexpr auto command = WebCommand::SIGN_GETAWARD_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

void signIn() {
    GameSocketMgr->sendMsg(SignInRequest{}, false);
}

// Built on the first call and kept for the program's life, so the returned reference stays valid
// for each later popup.
const LobbyCoinNode::CharMap& headerDigits() {
    static const LobbyCoinNode::CharMap map = LobbyCoinNode::digitMap("first_pres_bag/count/", false);
    return map;
}

// `past` is tested first, so `today` matters only for a day that is not past.
std::string cardPicture(bool past, bool today) {
    if (past) return "sign_award/sign_bottom_grey.png";
    return today ? "sign_award/sign_today.png" : "sign_award/unsign_bottom.png";
}

constexpr float kHeaderGap = 5;
constexpr Color kOnLacquer{255, 243, 201};
constexpr Color kOnPaper{90, 52, 32};

} // namespace

// Only the first "##" splits: "a##b##c" gives "a" and "b##c".
std::pair<std::string, std::string> SignAwardPopu::splitTitle(std::string_view title) {
    const std::size_t mark = title.find("##");
    if (mark == std::string_view::npos) return {std::string(title), {}};
    return {std::string(title.substr(0, mark)), std::string(title.substr(mark + 2))};
}

void SignAwardPopu::fill(const NoData& /*data*/) {
    // The button and the listener are bound before the check below, so they work even when nothing
    // is built.
    find<Button>("img_bg/btn_get").setOnClick([this] { onMainAction(); });
    listen<SignInCollected>(*this, [this](const SignInCollected& signed_) { onSigned(signed_.today); });
    // Opened before the sign-in state came, it keeps the layout's own content.
    if (MySignAwardData->init.get()) build();
}

void SignAwardPopu::build() {
    buildHeader();
    buildArrow();
    buildCards();
}

void SignAwardPopu::buildHeader() {
    const auto [before, after] = splitTitle(MySignAwardData->title);
    auto& line = find("img_bg/title_line");
    auto& left = line.find<Text>("left_text");
    auto& right = line.find<Text>("right_text");
    auto& count = line.find("view_count");
    // Both texts and the digits get their content before the placing below, which reads their
    // sizes.
    left.setText(before, 0);
    right.setText(after, 0);

    // Digits of an earlier build would otherwise stay beneath the new ones.
    count.removeAllChildren();
    auto& digits = count.add<LobbyCoinNode>(headerDigits());
    digits.setAlign(kAlignLeft);
    digits.setNumber(std::to_string(MySignAwardData->tipsmoney));

    // Each piece starts 5 after the end of the one before. With a left text 200 wide, digits 120
    // wide and a right text 100 wide, the digits stand at 205, the right text at 330, and the line
    // becomes 430 wide.
    const float digitsAt = left.getSize().width + kHeaderGap;
    count.setX(digitsAt);
    const float rightAt = digitsAt + digits.getSize().width + kHeaderGap;
    right.setX(rightAt);
    line.setWidth(rightAt + right.getSize().width);
}

void SignAwardPopu::buildArrow() {
    auto& holder = find("img_bg/view_arrow");
    holder.removeAllChildren();
    const int today = MySignAwardData->today;
    // No arrow when today is not among the days received. The old one is already gone by then.
    if (today < 1 || today > static_cast<int>(MySignAwardData->count())) return;
    // Days count from 1, so the first card adds no step; day 3 puts the arrow at 78 + 155 * 2 =
    // 388.
    holder.add<Image>("sign_award/arrow.png").setPos(kArrowStart + kCardStep * static_cast<float>(today - 1), 0);
}

void SignAwardPopu::buildCards() {
    const SignAwardData& sign = *MySignAwardData;
    const int today = sign.today;
    const bool signedToday = sign.award == WAS_HAS_GET;
    auto& mainLabel = find<Text>("img_bg/btn_get/text_title");
    for (int day = 1; day <= kDays; ++day) {
        Button& dayCard = card(day);
        // Every card starts untouchable; only today's, while unsigned, is opened to touch again
        // below.
        dayCard.setPickable(false);
        auto& coin = dayCard.find<Image>("img_coin");
        const bool past = day < today;
        const bool isToday = day == today;
        dayCard.setFile(cardPicture(past, isToday));
        coin.setIsGray(past);
        dayCard.find("img_light").setVisible(isToday);
        dayCard.find("img_signed").setVisible(isToday && signedToday);
        const Color ink = isToday || past ? kOnLacquer : kOnPaper;
        dayCard.find<Text>("text_day").setTextColor(ink);

        // A day that the server did not send shows no coins.
        auto& amount = dayCard.find<Text>("text_coin");
        // Also guards the index below: with three days received, cards 4 and 5 hide their coins
        // and `getData` is not read past its end.
        const bool known = day <= static_cast<int>(sign.count());
        coin.setVisible(known);
        amount.setVisible(known);
        if (known) amount.setText(std::to_string(sign.getData()[static_cast<std::size_t>(day - 1)].money), {}, {}, ink);

        if (!isToday) continue;
        if (signedToday) {
            mainLabel.setText("开始游戏");
        } else {
            // Today's card is a second way to sign in, next to the main button.
            dayCard.setPickable(true);
            dayCard.setOnClick([] { signIn(); });
            mainLabel.setText("领取");
        }
    }
}

Button& SignAwardPopu::card(int day) const {
    return find<Button>(fmt::format("img_bg/day{}", day));
}

void SignAwardPopu::onMainAction() {
    // The award is read afresh at each tap, so the same handler signs in before the reply is
    // stored and starts a game after it.
    if (MySignAwardData->award != WAS_HAS_GET) return signIn();
    // Closed by its own answer, so that the lobby's order of popups does not follow on.
    dismiss(true, true);
    app->rooms.requestEnterRoom(GameConfig::getInstance().getLastType(), true);
}

void SignAwardPopu::onSigned(int today) {
    find<Text>("img_bg/btn_get/text_title").setText("快速开始");
    // The label has changed by now whatever the day; a day outside 1 to 5 has no card to look up
    // and stamp.
    if (today < 1 || today > kDays) return;
    Button& dayCard = card(today);
    // A signed card must not send a second request.
    dayCard.setPickable(false);
    auto& stamp = dayCard.find("img_signed");
    stamp.setVisible(true);
    // The stamp drops from 2.5 times its size to its normal size with a bounce, and the finished
    // animation is removed.
    stamp.addPropScale(kStampSlot, 2.5F, 1.0F, {.duration = kStampTime, .ease = Ease::BounceOut}, kCenterDrawing)
        .removeAtEnd();
}

} // namespace mj
