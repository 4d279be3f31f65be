/*
 * Plays the wings and the number of a big hand over the middle of the screen. initView picks one
 * of two picture sets by fan value and builds the nodes hidden; play then starts a repeating tick
 * that advances the frames and a single timer that destroys the animation. m_index drives
 * everything in between: the frames, the number's change of picture and the final fade.
 */
#include "screens/rules/sichuan/big_fan_anim.h"

#include "base/log.h"
#include "engine/effects/shader_manager.h"
#include "engine/screen_metrics.h"
#include "ui/widgets/image.h"
#include "ui/widgets/images.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("AnimationBigFan");
constexpr int kRootLevel = 30;
constexpr float kOverlap = 30;
enum Slot : std::uint8_t { kGrow = 1, kSettle, kFade };

} // namespace

void AnimationBigFan::initView() {
    // Each set answers to two values: 88 or 1 gives Long, 64 or 0 gives Feng. With any other value
    // no node is built, which is why play checks isValid before starting timers that use them.
    if (m_fanValue == 88 || m_fanValue == 1)
        m_kind = Long;
    else if (m_fanValue == 64 || m_fanValue == 0)
        m_kind = Feng;
    else {
        logger.printError("a big hand of fan value {} has no wings", m_fanValue);
        return;
    }
    const float width = display::width();
    const float height = display::height();
    auto& root = add<Node>();
    root.setSize(width, height);
    root.setLevel(kRootLevel);
    m_root = root;
    FileList wings;
    for (int n = 1; n <= AnimLength; ++n)
        wings.push_back(m_kind == Long ? fmt::format("long_pin/longImg{}.png", n)
                                       : fmt::format("feng_pin/fengImg{}.png", n));
    auto& left = root.add<Images>(wings);
    const Size wing = left.getSize();
    // Each wing reaches 30 past the middle, so the two overlap by 60. On a screen 1000 wide with
    // wings of 400, the left one covers 130 to 530 and the right one 470 to 870.
    left.setPos(width / 2 - wing.width + kOverlap, height / 2 - wing.height / 2);
    left.hide();
    auto& right = root.add<Images>(wings);
    right.setPos(width / 2 - kOverlap, height / 2 - wing.height / 2);
    ShaderManager::addMirror(right, MirrorType::MIRROR_HORIZONTAL);
    right.hide();
    m_left = left;
    m_right = right;
    const std::string stem = m_kind == Long ? "fanshu2" : "fanshu1";
    auto& number1 = root.add<Image>(fmt::format("animation/bigfanAnim/{}1.png", stem));
    const Size number = number1.getSize();
    number1.setPos(width / 2 - number.width / 2, height / 2 - number.height / 2);
    number1.hide();
    auto& number2 = root.add<Image>(fmt::format("animation/bigfanAnim/{}2.png", stem));
    number2.setPos(width / 2 - number.width / 2, height / 2 - number.height / 2);
    number2.hide();
    m_number1 = number1;
    m_number2 = number2;
}

void AnimationBigFan::play() {
    if (!isValid()) return;
    m_index = 0;
    // Its timers are its own, so whoever destroys the node it draws into ends them.
    every(kTick, [this] { tick(); });
    after(kLength, [this] { destroy(); });
}

void AnimationBigFan::tick() {
    m_left->setImageIndex(m_index);
    m_right->setImageIndex(m_index);
    m_left->show();
    m_right->show();
    // The index stops at the last frame, which stays up until the end. The steps below see the
    // index already advanced: on the first tick the wings show frame 0 while m_index is 1.
    m_index = std::min(m_index + 1, AnimLength - 1);
    if (showsNumber()) {
        m_number1->show();
        m_number2->show();
    }
    m_number2->setTransparency(static_cast<float>(m_index) / 10);
    // True on the first tick, so the scaling is added as the animation starts.
    if (m_index == 1) {
        for (Image* number : {m_number1.get(), m_number2.get()}) {
            number->addPropScale(kGrow, 0.01F, 1.2F, {.duration = 400ms}, kCenterDrawing);
            // Starts when the growth ends at 400 ms and brings the number back to its own size, as
            // 1.2 times 1/1.2 is 1.
            number->addPropScale(kSettle, 1, 1 / 1.2F, {.duration = 250ms, .delay = 400ms}, kCenterDrawing);
        }
    }
    // Dims the first picture to 0.6, 0.53 and 0.47 while the second rises through 0.6, 0.7 and
    // 0.8.
    if (m_index >= 6 && m_index <= 8) m_number1->setTransparency(1 - static_cast<float>(m_index) / 15);
    // The index stays on the last frame, so without m_fading each later tick would add the fade
    // again. The fade ends 1 s after this point, 500 ms of delay and 500 ms of fading, and kLength
    // has to leave room for it.
    if (m_index == AnimLength - 1 && !m_fading) {
        m_fading = true;
        m_root->addPropTransparency(kFade, 1, 0, {.duration = 500ms, .delay = 500ms});
    }
}

} // namespace mj
