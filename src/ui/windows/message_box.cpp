/*
 * Fills a question box from its data and turns each button into one answer. `initView` must run
 * before `fill`, which works on the button handles kept there. All three buttons go through
 * `answer`, which runs the caller's function and then dismisses the box directly; the exit
 * question adds only its award line and the place of its text.
 */
#include "ui/windows/message_box.h"

#include "ui/widgets/text_view.h"

namespace mj {
namespace {

constexpr float kAwardGap = 5;

// An absent text leaves the widget alone, and its path is not even looked up. `T` must be the
// widget's own class.
template <class T = Text>
void setTextOf(const DrawingBase& box, std::string_view path, const std::optional<std::string>& text) {
    if (text) box.find<T>(path).setText(*text);
}

} // namespace

void MessageBox::initView() {
    m_closeBtn = find<Button>("img_bg/close_btn");
    m_leftBtn = find<Button>("img_bg/left_btn");
    m_rightBtn = find<Button>("img_bg/right_btn");
    m_closeBtn->setOnClick([this] { onCloseBtnClick(); });
    m_leftBtn->setOnClick([this] { onLeftBtnClick(); });
    m_rightBtn->setOnClick([this] { onRightBtnClick(); });
}

void MessageBox::fill(const MessageBoxData& data) {
    // Kept as a copy, because the functions in it are called only when a button is clicked, long
    // after this call.
    m_data = data;
    if (data.singleBtn) showSingleBtn();
    setTextOf(*m_leftBtn, "left_text", data.leftText);
    setTextOf(*m_rightBtn, "right_text", data.rightText);
    setTextOf<TextView>(*m_root, "img_bg/content_text", data.text);
    setTextOf(*m_root, "img_bg/title_text", data.titleText);
    if (data.closeBtnHide) m_closeBtn->hide();
}

void MessageBox::showSingleBtn() {
    m_leftBtn->setX(0);
    m_rightBtn->hide();
}

void MessageBox::hideAllBtns() {
    m_leftBtn->hide();
    m_rightBtn->hide();
}

void MessageBox::answer(const std::function<void()>& func, bool isOtherDismiss) {
    // A box on its way out, or one that closes as soon as it is up, has had its answer.
    if (isClosing() || !getVisible()) return;
    // The function may destroy the box, hence the handle. During the show it still runs at once,
    // while `dismiss` only notes the close for the show's end; further clicks then stop at
    // `isClosing`.
    const Handle<MessageBox> self = *this;
    if (func) func();
    if (self) dismiss(true, isOtherDismiss);
}

void LeaveGamePopu::fill(const LeaveGameData& data) {
    MessageBox::fill(data);
    auto& content = find("content_text");
    if (!data.awardInfo) {
        content.setPos(0, -10);
        return;
    }
    content.setPos(0, -20);
    showAward(*data.awardInfo);
}

void LeaveGamePopu::showAward(const LeaveGameAward& award) {
    auto& view = find("award_view");
    auto& tip1 = view.find<Text>("award_tip1");
    auto& amount = view.find<Text>("award_text");
    auto& tip2 = view.find<Text>("award_tip2");
    view.show();
    tip1.setText(award.tip1, 0);
    amount.setText(award.award, 0);
    tip2.setText(award.tip2, 0);
    // One line, centred on the panel: the view is as wide as its three texts.
    const float first = tip1.getSize().width + kAwardGap;
    // Widths of 60, 30 and 40 give `first` 65 and `second` 35, so the view is 140 wide and the
    // texts start at 0, 65 and 100. The texts must be set before this, as their sizes are read
    // here.
    const float second = amount.getSize().width + kAwardGap;
    view.setWidth(first + second + tip2.getSize().width);
    tip1.setX(0);
    amount.setX(first);
    tip2.setX(first + second);
}

} // namespace mj
