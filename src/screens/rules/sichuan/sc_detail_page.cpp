/*
 * Fills a page of the result popup from the hand's record and swaps it with the main page. The
 * widgets are found by layout path, with the slot number at the end of the name, and a missing one
 * is passed over. Tiles are drawn by a callback from the owner, so this class holds just the
 * choice of slot, the amounts and the motion. Both pages live in the same popup, which must
 * outlive this object, as it is kept by reference.
 */
#include "screens/rules/sichuan/sc_detail_page.h"

#include "screens/lobby/lobby_coin_node.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

#include <cstdlib>

namespace mj {
namespace {

// Each effect has its own slot number, so the slide and the fade of one view can run together and
// be removed separately.
constexpr int kGirlMoveSlot = 7401;
constexpr int kGirlFadeSlot = 7402;
constexpr float kAvatarInset = 5;
constexpr int kTilesScaleSlot = 7403;
constexpr float kTilesScale = 0.75F;

} // namespace

// Seat 4 goes to slot 1, while seats 2 and 3 keep their own numbers; seat 1 is the player and
// falls to the default, which makes fill skip him.
std::optional<int> ScDetailPage::slotOf(LocalSeat seat) {
    switch (seat.value) {
    case 4: return 1;
    case 2: return 2;
    case 3: return 3;
    default: return std::nullopt;
    }
}

// Pictures and numbers are added as new children, so a second call on the same popup would stack
// them on the first ones.
void ScDetailPage::fill(const HandRecord& record) {
    DrawingBase* page = m_popup.tryFind("img_bg/view_detail");
    if (!page) return;
    for (const auto& [user, seat] : record.players) {
        const auto slot = slotOf(seat.iLocalSeatId);
        if (!slot) continue;
        if (auto* head = dynamic_cast<Button*>(page->tryFind(fmt::format("btn_detail_head_{}", *slot)));
            head && seat.iUserData) {
            const Size frame = head->getSize();
            auto& avatar = head->add<Mask>(seat.iUserData->getHeadName(), "inviteFriend/head_mask.png");
            avatar.setSize(frame.width - kAvatarInset, frame.height - kAvatarInset);
            avatar.setAlign(kAlignCenter);
            // As at the seats: a picture not yet on the phone is fetched, and shows when it arrives.
            seat.iUserData->bindHead(avatar, [&avatar](const std::string& name) { avatar.setFile(name); });
        }
        if (DrawingBase* tiles = page->tryFind(fmt::format("view_detail_handcards_{}", *slot)); tiles && m_drawTiles) {
            m_drawTiles(seat, *tiles);
            // A full hand is wider than the main page's row leaves room for here: it shrinks about its middle, so that
            // it stays centred in its view and clear of the head beside it.
            tiles->addPropScaleSolid(kTilesScaleSlot, kTilesScale, kTilesScale, kCenterDrawing);
        }
        if (DrawingBase* coins = page->tryFind(fmt::format("view_detail_coin_{}", *slot))) {
            const Coins amount = seat.result.iTurnMoney;
            auto& number = coins->add<LobbyCoinNode>(LobbyCoinNode::awardMap(amount >= 0));
            // The sign is written apart from the digits, so the number is formatted without its
            // own: -1500 gives a minus and then the text for 1500. Zero counts as a gain and shows
            // a plus.
            number.setNumber((amount >= 0 ? "+" : "-") + ToolKit::formatNumber(std::llabs(amount)), kCoinScale);
            number.setAlign(kAlignRight);
        }
    }
}

void ScDetailPage::swap() {
    DrawingBase* page = m_popup.tryFind("img_bg/view_detail");
    DrawingBase* total = m_popup.tryFind("img_bg/total_view");
    auto* title = dynamic_cast<Text*>(m_popup.tryFind("img_bg/btn_detail/tv_detail_title"));
    DrawingBase* girl = m_popup.tryFind("girl");
    // Both pages must be there before the state flips, or m_shown would no longer tell which one
    // is visible; the title and the figure are optional.
    if (!page || !total) return;
    m_shown = !m_shown;
    page->setVisible(m_shown);
    total->setVisible(!m_shown);
    if (title) title->setText(m_shown ? "关  闭" : "详  情");
    if (!girl) return;
    // Effects of the previous swap are taken off first, so that a quick second press doesn't add
    // to them.
    girl->removeProp(kGirlMoveSlot);
    girl->removeProp(kGirlFadeSlot);
    const Timing slide{.duration = kGirlSlide, .ease = Ease::BackOut};
    if (m_shown) {
        // The fade ends at 200 ms and the slide at 300 ms, so she is already transparent when the
        // end of the slide hides her.
        girl->addPropTranslate(kGirlMoveSlot, {}, {-kGirlDistance, 0}, slide).setEvent([girl] { girl->hide(); });
        girl->addPropTransparency(kGirlFadeSlot, 1, 0, {.duration = kGirlFade});
    } else {
        // She was hidden at the end of the way out, so she must be shown before the way back can
        // be seen.
        girl->show();
        girl->addPropTranslate(kGirlMoveSlot, {-kGirlDistance, 0}, {}, slide);
        girl->addPropTransparency(kGirlFadeSlot, 0, 1, {.duration = kGirlFade});
    }
}

} // namespace mj
