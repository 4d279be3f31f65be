/*
 * Shows and hides two auto-play marks, each built on its first play and kept hidden between plays.
 * The badge slides along one prop slot, and its last state decides whether a play moves it or only
 * snaps it into place. The robot has no slide: a repeating timer starts its blinks, and each blink
 * takes its own motions off again. After a release, the next play builds the pictures anew.
 */
#include "screens/table/anim/seat_badges.h"

#include "engine/event_dispatcher.h"
#include "screens/table/room_messages.h"
#include "ui/widgets/image.h"

namespace mj {
namespace {

enum Slot : std::uint8_t { kSlideSlot = 1, kSwingSlot };
constexpr float kRobotScale = 0.7F;

} // namespace

void AnimAi::load(const bool& /*on*/) {
    if (m_badge) return;
    auto& badge = add<Image>("room/userAI.png");
    const Size size = badge.getSize();
    // Its right and bottom edges touch the corner.
    badge.setPos(-size.width, -size.height);
    badge.setEventTouch([](const Touch& touch) {
        // A touch only sends the request; the badge stays until a later play or forceHide.
        if (touch.action == kFingerDown) EventDispatcher::getInstance().dispatch(AskAi{.on = false});
    });
    m_badge = badge;
}

void AnimAi::play(const bool& on) {
    // A repeated state snaps to its end. The badge is checked too, because forceShow may set the
    // flag before one is built.
    if (m_flag == on && m_badge) {
        on ? forceShow() : forceHide();
        return;
    }
    m_flag = on;
    load(on);
    show();
    m_badge->removeProp(kSlideSlot);
    const float width = m_badge->getSize().width;
    if (on) {
        m_badge->addPropTranslate(kSlideSlot, {width, 0}, {0, 0}, {.duration = kSlide, .ease = Ease::BackIn})
            .removeAtEnd();
    } else {
        // With the motion gone the badge would be back in its place, so the node is hidden at that
        // moment.
        m_badge->addPropTranslate(kSlideSlot, {0, 0}, {width, 0}, {.duration = kSlide, .ease = Ease::BackOut})
            .removeAtEnd([this] { hide(); });
    }
}

void AnimAi::forceShow() {
    if (m_badge) m_badge->removeProp(kSlideSlot);
    show();
    m_flag = true;
}

void AnimAi::forceHide() {
    if (m_badge) m_badge->removeProp(kSlideSlot);
    hide();
    m_flag = false;
}

void AnimAi::release() {
    if (m_badge) m_badge->destroy();
    m_flag.reset();
}

void AnimRobot::load(const RobotParams& params) {
    if (m_body) return;
    // Seat 3 has both pictures 50 units higher: the body at -10 instead of 40, the label at 33
    // instead of 83.
    const bool opposite = params.seat == 3;
    auto& body = add<Image>("room/aiAnim/robot_body.png");
    body.setScale(kRobotScale);
    body.align(kAlignCenter, 0, opposite ? -10 : 40);
    auto& label = add<Image>("room/aiAnim/ai_label.png");
    label.setScale(kRobotScale);
    label.align(kAlignCenter, 0, opposite ? 33 : 83);
    auto& eye = body.add<Image>("room/aiAnim/robot_eye.png");
    eye.align(kAlignTop, 0, 18);
    m_body = body;
    m_label = label;
    m_eye = eye;
}

void AnimRobot::play(const RobotParams& params) {
    m_flag = params.flag;
    load(params);
    // The old timer goes first, so that repeated plays never leave two running.
    m_blinks.destroy();
    m_body->removeProp(kSwingSlot);
    m_eye->removeProp(kSwingSlot);
    if (!m_flag) {
        hide();
        return;
    }
    show();
    m_blinks = every(kBlinkPeriod, [this] { blink(); });
}

void AnimRobot::blink() {
    m_body->addPropScale(kSwingSlot, {1, 1}, {1, 0.98F}, {.duration = kSwing, .type = kAnimLoop}, Pivot{0, 81});
    m_eye->addPropScale(kSwingSlot, {1, 1}, {1, 0}, {.duration = kSwing, .type = kAnimLoop}, kCenterDrawing)
        .setEvent([this](int count) {
            // The scales loop by themselves; the first full count removes both, which leaves a
            // single blink per timer tick.
            if (count < 1) return;
            m_body->removeProp(kSwingSlot);
            m_eye->removeProp(kSwingSlot);
        });
}

void AnimRobot::forceHide() {
    hide();
    m_flag = false;
}

void AnimRobot::release() {
    m_blinks.destroy();
    // The eye is a child of the body and goes with it.
    for (Handle<Image>* image : {&m_body, &m_label})
        if (*image) (*image)->destroy();
}

} // namespace mj
