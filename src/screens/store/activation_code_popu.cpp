/*
 * Wires the code field, the submit button and a hotline link into the popup. Each edit goes
 * through onEdited, which enforces the length and toggles the hint; submit checks the text again
 * and sends it as a purchase, and the success event empties the field.
 */
#include "screens/store/activation_code_popu.h"

#include "app/native/native_event.h"
#include "app/replies/reply_messages.h"
#include "app/requests/lobby_requests.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "engine/res_text.h"
#include "model/constants.h"
#include "model/settings/deployment.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kHotlineSize = 28;
constexpr float kHotlineHeight = 45;
constexpr Color kHotlineColor{0, 135, 3};

} // namespace

void ActivationCodePopu::fill(const std::shared_ptr<Item>& /*item*/) {
    m_field = &find<EditTextView>("img_bg/view_body/view_input/editbox");
    m_field->setOnTextChange([this](const std::string& text) { onEdited(text); });
    find<Button>("img_bg/view_body/submit_btn").setOnClick([this] { submit(); });
    listen<BuyItemSucceeded>(*this, [this] {
        m_field->setText("");
        find("img_bg/view_body/view_input/edit_tip").setVisible(true);
    });
    addHotline();
}

// Cuts the text to the limit and shows the hint only while nothing is left. The field is written
// back only if the text changed: 23 characters are replaced by the first 20, while 15 are left
// alone.
void ActivationCodePopu::onEdited(const std::string& text) {
    std::string kept = text;
    if (utf8Length(text) > kMostCharacters) {
        AlarmTip::play("最多输入20个字符");
        kept = ToolKit::subString(text, kMostCharacters);
    }
    if (kept != text) m_field->setText(kept);
    find("img_bg/view_body/view_input/edit_tip").setVisible(kept.empty());
}

void ActivationCodePopu::submit() {
    const std::string code = m_field->getText();
    // An empty field shows one space.
    if (trim(code).empty()) {
        AlarmTip::play("激活码为空，请重新输入");
        return;
    }
    if (utf8Length(code) > kMostCharacters) {
        AlarmTip::play("激活码不能超过20个字符，请重新输入");
        return;
    }
    // The code travels in `extra`; the item and the count are the same for every code.
    globalRequestBuyItem(
        {.itemId = static_cast<int>(ItemType::ActivationCode), .count = 1, .extra = code, .address = ""});
}

void ActivationCodePopu::addHotline() {
    auto& tips = find("img_bg/view_body/view_tip");
    const auto& last = find<Text>("img_bg/view_body/view_tip/tipText4");
    // A copy of its own, which the touch handler below captures by value and keeps after this
    // method returns.
    const std::string number = Deployment::getInstance().hotline;
    auto& hotline = tips.add<Text>(TextParams{.text = number,
                                              .size = kHotlineSize,
                                              .height = kHotlineHeight,
                                              .color = kHotlineColor,
                                              .font = kFontTextUnderLine});
    hotline.setName("text_hotline");
    // Continues the last tip on the same line: a tip at x 40 and 200 wide puts the number at 240.
    hotline.setPos(last.getUnalignPos().x + last.getSize().width, last.getUnalignPos().y);
    hotline.setEventTouch([number](const Touch& touch) {
        // Dials as soon as the finger goes down, without waiting for the release.
        if (touch.action == kFingerDown) NativeEvent::getInstance().DialTelPhone(number);
    });
}

} // namespace mj
