/*
 * Shows a chat text in a bubble and ends by itself. `load` rebuilds the bubble and measures the
 * area left for text; `play` compares the text's height with it and either waits or scrolls before
 * the release.
 */
#include "screens/table/anim/chat_anim.h"

#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr Color kChatColor{85, 85, 85};
constexpr Vec2 kTextAt{15, 5};
constexpr float kMarginX = 30;
constexpr float kMarginY = 40;
constexpr int kScrollSlot = 1;

} // namespace

void AnimChat::load(const ChatParams& params) {
    m_params = params;
    removeAllChildren();
    setPos(m_params.pos);
    // Seats 2 and 3 take the right-hand bubble, but just in the in-hand view; otherwise the left
    // one serves every seat.
    const bool right = m_params.isGame && (m_params.seat == 2 || m_params.seat == 3);
    auto& bubble = add<Image>(right ? "animation/roomAnim/word_bg_right.png" : "animation/roomAnim/word_bg_left.png");
    const Size size = bubble.getSize();
    m_area = {size.width - kMarginX, size.height - kMarginY};
    auto& text = bubble.add<Text>(TextParams{
        .text = m_params.chatInfo, .size = kTextSize, .width = m_area.width, .color = kChatColor, .wrap = true});
    text.setPos(kTextAt);
    m_text = text;
}

void AnimChat::play(const ChatParams& params) {
    Animation::play(params);
    const float height = m_text->getSize().height;
    if (height <= m_area.height) {
        runAfter(m_steps, kRead, [this] { release(); });
        return;
    }
    // The text moves by its overflow, but the time follows its full height. A text 200 high in an
    // area of 120 moves by 80 in 4000 ms, and the release comes after 1500 + 4000 + 1500 = 7000
    // ms.
    const float by = height - m_area.height;
    const Millis scroll{static_cast<Millis::rep>(kScrollPerUnit * height)};
    m_text->addPropTranslate(kScrollSlot, {0, 0}, {0, -by}, {.duration = scroll, .delay = kRead});
    runAfter(m_steps, kRead + scroll + kRead, [this] { release(); });
}

void AnimChat::stop() {
    // Also drops the pending release, so a stopped bubble does not end itself later.
    m_steps.reset();
    if (m_text) m_text->stopAllActions();
}

} // namespace mj
