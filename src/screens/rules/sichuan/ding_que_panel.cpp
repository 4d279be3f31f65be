/*
 * Switches one layout between two states: suit buttons to press, and a tip shown while the choice
 * is on its way. A press goes through selectQue, which hands the suit to the owner's callback and
 * at once changes to the waiting state. A suggestion from outside brings the buttons back and
 * starts a timer that flips one button between its two images.
 */
#include "screens/rules/sichuan/ding_que_panel.h"

#include "ui/widgets/button.h"

namespace mj {
namespace {

constexpr std::array<std::pair<DingQueType, std::string_view>, 3> kButtons{{{DingQueType::WAN, "op_view/wan_btn"},
                                                                            {DingQueType::TONG, "op_view/tong_btn"},
                                                                            {DingQueType::TIAO, "op_view/tiao_btn"}}};

} // namespace

DingQuePanel::DingQuePanel(std::function<void(DingQueType)> choose)
    : BaseLayer("dingQuePanel"), m_choose(std::move(choose)) {}

void DingQuePanel::initView() {
    BaseLayer::initView();
    setFillParent(true, true);
    for (const auto& [suit, path] : kButtons) {
        // The suit is copied into the handler, since the loop's binding is gone by the time of a
        // press.
        if (Button* each = getControl<Button>(path)) each->setOnClick([this, suit = suit] { selectQue(suit); });
    }
}

Button* DingQuePanel::button(DingQueType suit) const {
    for (const auto& [each, path] : kButtons) {
        if (each == suit) return getControl<Button>(path);
    }
    return nullptr;
}

bool DingQuePanel::isWaiting() const {
    const auto* tip = getControl("wait_tip");
    return tip && tip->getVisible();
}

// The buttons go without waiting for an answer, so one showing of them gives one choice.
void DingQuePanel::selectQue(DingQueType suit) {
    if (m_choose) m_choose(suit);
    onSelectQueOver();
}

void DingQuePanel::onSelectQueOver() {
    if (auto* buttons = getControl("op_view")) buttons->setVisible(false);
    if (auto* tip = getControl("wait_tip")) tip->setVisible(true);
    stop();
}

void DingQuePanel::stop() {
    m_flash.destroy();
}

void DingQuePanel::freshSuggestQue(std::optional<DingQueType> suggested) {
    if (auto* buttons = getControl("op_view")) buttons->setVisible(true);
    if (auto* tip = getControl("wait_tip")) tip->setVisible(false);
    if (!suggested) return;
    Button* flashing = button(*suggested);
    if (!flashing) return;
    // An earlier flash may have left another button on its pressed image, so the others go back to
    // image 0 first.
    for (const auto& [suit, path] : kButtons) {
        if (Button* each = getControl<Button>(path); each && each != flashing) each->setImageIndex(0);
    }
    stop();
    flashing->setImageIndex(1);
    // The flag starts true to match the image set just above: the button turns to 0 after 800 ms
    // and back to 1 after 1600 ms.
    m_flash = every(kFlashTick, [flashing, pressed = true]() mutable {
        pressed = !pressed;
        flashing->setImageIndex(pressed ? 1 : 0);
    });
}

} // namespace mj
