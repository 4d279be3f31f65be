/*
 * Plays the reveal of an opened box as a chain in which each stage starts the next: a frame of the
 * box's film sets off the light, a frame of the light shows the award, and the end of the award's
 * pop brings in the buttons. The stages share the parameters kept in m_params, and the handles to
 * the parts tell what is already on show. The buttons are built hidden at the start, then close
 * the reveal or go on to the next box. playBoxReveal keeps one reveal at a time on the screen
 * root.
 */
#include "screens/boxes/box_award_anim.h"

#include "anim/anim_manager.h"
#include "anim/vector/swf_player.h"
#include "app/replies/reply_messages.h"
#include "app/requests/room_requests.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "model/welfare/box_info_data.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace mj {
namespace {

constexpr int kLevel = 99;
// The slide and the turn have the same slot number but run on different drawings, the buttons and
// the light.
constexpr int kSlideSlot = 101;
constexpr int kTurnSlot = 101;
constexpr int kPopSlot = 123;
// The buttons wait low, below the box popup's own row of buttons, which shows through the shade.
constexpr Vec2 kCloseAt{-160, 290};
constexpr Vec2 kCloseAlone{0, 290};
constexpr Vec2 kNextAt{160, 290};
constexpr Vec2 kLightAt{0, -10};
constexpr Vec2 kAwardAt{0, -30};
constexpr Vec2 kCountAt{0, 100};
constexpr Vec2 kSlideFrom{0, 30};
constexpr Millis kSlideTime = 400ms;
constexpr Millis kPopTime = 200ms;
constexpr Millis kTurnTime = 3000ms;
constexpr float kLightOpacity = 0.55F;
constexpr Size kBandSize{420, 56};

/// Items with a picture of their own.
constexpr std::array kPictured{22, 201, 202, 301, 302, 401, 501, 502, 503, 999, 9999};
constexpr int kHuaFee = 666;
constexpr auto kFallback = "props/item_9999_large.png";

// Null means there is no film for this box, which play takes as the order to remove the reveal.
const char* openingOf(int boxType) {
    switch (boxType) {
    case 1: return "box1_open_anim_swf_info";
    case 2: return "box2_open_anim_swf_info";
    case 3: return "box3_open_anim_swf_info";
    default: return nullptr;
    }
}

SwfPlayer& addPlayer(DrawingBase& parent, const char* table, int level) {
    auto& player = parent.add<SwfPlayer>(SwfTables::get(table));
    player.setAlign(kAlignCenter);
    player.setLevel(level);
    return player;
}

// The button comes up from 30 below its aligned place and settles there.
void slideIn(Button& button) {
    button.setVisible(true);
    button.addPropTranslate(kSlideSlot, kSlideFrom, {}, {kSlideTime, Ease::BackOut});
}

} // namespace

// The amount is written on the picture for vouchers and for item 666. Item 22 gives
// "props/item_22_large.png" without an amount; item 5, which has no picture of its own, gives the
// fallback without one.
AwardPicture awardPicture(int awardType, int cid) {
    switch (awardType) {
    case 1: return {"props/item_202_large.png"};
    case 2:
        if (cid == kHuaFee) return {kFallback, true};
        if (std::ranges::find(kPictured, cid) != kPictured.end()) return {fmt::format("props/item_{}_large.png", cid)};
        return {kFallback};
    case 3: return {"props/item_huafee.png", true};
    default: return {kFallback};
    }
}

void AnimBoxAward::play(const BoxAwardParams& params) {
    stop();
    // Copied because the later stages read it from callbacks, long after the caller's parameters
    // may be gone.
    m_params = params;
    const char* opening = openingOf(m_params.boxType);
    // The reveal is gone after this, so nothing may follow it here; playBoxReveal finds its handle
    // empty and returns null.
    if (!opening) return destroy();

    setFillParent(true, true);
    auto& shade = add<Image>("ui/shade3.png");
    shade.setFillParent(true, true);
    // The empty handlers make the shade take touches and drags itself, which keeps them from the
    // screen below.
    shade.setEventTouch([] {});
    shade.setEventDrag([] {});
    // Whatever lies on the screen above it takes no touch either while it shows.
    Stage::getInstance().claimFinger(*this);

    SwfPlayer& box = addPlayer(*this, opening, 1);
    box.setFrameEvent(kBurstFrame, [this](int) { burstLight(); });
    box.play(1, true, 1);
    m_box = box;
    addButtons();
}

void AnimBoxAward::addButtons() {
    // Without a following box the close button moves from x -160 to the middle, and m_next stays
    // null, which onPopped allows for.
    const bool hasNext = m_params.newBoxInfo != nullptr;
    auto& close = add<Button>("box/box_btn_2.png");
    close.align(kAlignCenter, hasNext ? kCloseAt.x : kCloseAlone.x, hasNext ? kCloseAt.y : kCloseAlone.y).level(1);
    close.add<Image>("box/box_sure.png").align(kAlignCenter, 0, -3);
    close.setVisible(false);
    close.setOnClick([this] { this->close(); });
    m_close = close;
    if (!hasNext) return;

    auto& next = add<Button>("box/box_btn.png");
    next.align(kAlignCenter, kNextAt.x, kNextAt.y).level(1);
    decorateNext(next, *m_params.newBoxInfo);
    next.setVisible(false);
    next.setOnClick([this] { openNext(); });
    m_next = next;
}

void AnimBoxAward::decorateNext(Button& button, const BoxInfo& next) {
    // An earned box and a gold one (type 3) get the plain open label. Others offer opening at
    // once, with the word for free at a fee of 0 and the coin and amount otherwise.
    if (next.giftRight.get() == BoxRight::CanOpen || next.type == 3) {
        button.add<Image>("box/box_open_tip.png").align(kAlignCenter, 0, -3);
        return;
    }
    button.add<Image>("box/box_quick_open_tip.png").align(kAlignTop, 0, 10);
    if (next.fee == 0) {
        button.add<Text>(TextParams{.text = "免费", .size = 24, .color = kWhite}).align(kAlignBottom, 0, 12);
        return;
    }
    auto& row = button.add<Node>();
    auto& coin = row.add<Image>("box/gold_icon.png");
    auto& fee = row.add<Text>(TextParams{.text = ToolKit::formatMoney(next.fee), .size = 24, .color = {255, 255, 0}});
    const Size coinSize = coin.getSize();
    const Size feeSize = fee.getSize();
    // The row is sized to leave a gap of 5 once its parts are aligned to its two ends: a coin 30
    // wide and a fee 60 wide make a row of 95.
    row.setSize(coinSize.width + 5 + feeSize.width, std::max(coinSize.height, feeSize.height));
    coin.align(kAlignLeft, 0, 0);
    fee.align(kAlignRight, 0, 0);
    row.align(kAlignBottom, 0, 10);
}

void AnimBoxAward::burstLight() {
    // A frame event that comes again while the light still plays starts no second one.
    if (m_burst) return;
    SwfPlayer& burst = addPlayer(*this, "box_award_light_swf_info", 2);
    burst.setFrameEvent(kAwardFrame, [this](int) { showAward(); });
    // The burst goes once it has played; the reveal stays.
    burst.setCompleteEvent([this] {
        if (m_burst) m_burst->destroy();
    });
    burst.play(1, true, 1);
    m_burst = burst;
}

void AnimBoxAward::showAward() {
    if (m_award) return;
    auto& light = add<Image>("box/box_award_light.png");
    const Size lightSize = light.getSize();
    light.setSize(lightSize.width * 2, lightSize.height * 2);
    light.align(kAlignCenter, kLightAt.x, kLightAt.y).level(3);
    // Soft enough that the award and its count stand out against it.
    light.setTransparency(kLightOpacity);
    // A full turn ends where it began, so the repeat shows no jump.
    light.addPropRotate(kTurnSlot, 0, 360, {.duration = kTurnTime, .type = kAnimRepeat}, kCenterDrawing);

    const AwardPicture picture = awardPicture(m_params.awardType, m_params.cid);
    auto& award = add<Image>(picture.file);
    const Size size = award.getSize();
    // Scales by the smaller side and keeps the proportions: 200 by 100 is scaled by 1.5 to 300 by
    // 150. The floor of 1 prevents a division by zero for a picture without size.
    const float scale = kAwardSide / std::max(1.0F, std::min(size.width, size.height));
    award.setSize(size.width * scale, size.height * scale);
    award.align(kAlignCenter, kAwardAt.x, kAwardAt.y).level(3);
    if (picture.showsAmount) {
        award.add<Text>(TextParams{.text = std::to_string(m_params.num), .size = 40, .color = kWhite})
            .align(kAlignBottom, 0, 35);
    }
    m_award = award;

    // The gold digits lie on a dark band, to be read over the light.
    auto& band = add<Image>("animation/alarmNoticeBg.png");
    band.setSize(kBandSize);
    band.align(kAlignCenter, kCountAt.x, kCountAt.y).level(3);
    auto& count = add<Node>();
    count.align(kAlignCenter, kCountAt.x, kCountAt.y).level(3);
    auto& digits = count.add<LobbyCoinNode>(LobbyCoinNode::awardMap(true));
    digits.setNumber("+" + ToolKit::formatNumber(m_params.num));
    // The node takes the size of the digits, so this has to come after setNumber.
    count.setSize(digits.getSize());
    digits.setAlign(kAlignCenter);
    m_count = count;

    // The buttons wait for the end of this pop, so the reveal can't be closed by them before the
    // award is shown.
    award.addPropScale(kPopSlot, 0.8F, 1.0F, {kPopTime, Ease::BackOut}, kCenterDrawing).setEvent([this] {
        onPopped();
    });
}

void AnimBoxAward::onPopped() {
    if (!m_params.msg.empty()) AlarmTip::play(m_params.msg);
    if (m_close) slideIn(*m_close);
    if (m_next) slideIn(*m_next);
}

void AnimBoxAward::close() {
    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::BoxAwardAnim);
    release();
}

void AnimBoxAward::openNext() {
    // The reveal goes first, and its record with it: the next box is held here.
    const std::shared_ptr<BoxInfo> next = m_params.newBoxInfo;
    close();
    if (next) global_box_award_func(*next);
}

AnimBoxAward* playBoxReveal(const BoxAwardParams& params) {
    AnimManager& anims = AnimManager::getInstance();
    anims.removeRootAnimByTag(AnimationTag::BoxAwardAnim, true);
    // Held by a handle, not a reference, because play may destroy the reveal before it returns.
    const Handle<AnimBoxAward> reveal = Stage::getInstance().root().add<AnimBoxAward>();
    reveal->setLevel(kLevel);
    reveal->play(params);
    // A box that shows nothing has gone already, and must not hold the Back key.
    if (!reveal) return nullptr;
    anims.addRootAnim(*reveal, AnimationTag::BoxAwardAnim);
    return reveal.get();
}

// An answer without a box kind passes 0, for which openingOf has no film, so no reveal stays on
// the screen.
void startBoxReveals(const Owner& owner) {
    listen<BoxAwardOpened>(owner, [](const BoxAwardOpened& opened) {
        playBoxReveal({.awardType = opened.awardType,
                       .boxType = opened.boxKind.value_or(0),
                       .cid = opened.cid,
                       .num = opened.value,
                       .newBoxInfo = opened.next,
                       .msg = opened.msg});
    });
}

} // namespace mj
