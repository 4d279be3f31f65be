// The general question: a title, a text, up to two answers and a close button. Also the exit question.
#pragma once

#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/popup.h"

namespace mj {

/// What is not given keeps the layout's text, or does nothing.
struct MessageBoxData {
    std::optional<std::string> text;
    std::optional<std::string> titleText;
    std::optional<std::string> leftText;
    std::function<void()> leftFunc;
    std::optional<std::string> rightText;
    std::function<void()> rightFunc;
    std::function<void()> closeFunc;
    /// Only the left button, in the middle.
    bool singleBtn = false;
    bool closeBtnHide = false;
};

/// Opened by `WindowTag::MessageBox` or a tag of a subclass. While one is open, the data of another opening of its tag
/// is dropped. An answer runs once, before the box closes at once.
class MessageBox : public Popup<MessageBox, MessageBoxData> {
public:
    static constexpr WindowTag kTag = WindowTag::MessageBox;

    using Popup::Popup;

    void showSingleBtn();
    /// Leaves only the close button, for a box that shows a list of its own.
    void hideAllBtns();

    Button& closeBtn() const { return *m_closeBtn; }
    Button& leftBtn() const { return *m_leftBtn; }
    Button& rightBtn() const { return *m_rightBtn; }

protected:
    void initView() override;
    void fill(const MessageBoxData& data) override;

    void onCloseBtnClick() { answer(m_data.closeFunc, false); }
    void onLeftBtnClick() { answer(m_data.leftFunc, true); }
    void onRightBtnClick() { answer(m_data.rightFunc, true); }

private:
    void answer(const std::function<void()>& func, bool isOtherDismiss);

    Handle<Button> m_closeBtn;
    Handle<Button> m_leftBtn;
    Handle<Button> m_rightBtn;
    MessageBoxData m_data;
};

/// The line under the exit question that tells what tomorrow's sign-in brings.
struct LeaveGameAward {
    std::string tip1;
    std::string award;
    std::string tip2;
};

struct LeaveGameData : MessageBoxData {
    std::optional<LeaveGameAward> awardInfo;
};

/// The exit question.
class LeaveGamePopu : public Popup<LeaveGamePopu, LeaveGameData, MessageBox> {
public:
    static constexpr WindowTag kTag = WindowTag::LeaveGamePopu;

    using Popup::Popup;

protected:
    void fill(const LeaveGameData& data) override;

private:
    void showAward(const LeaveGameAward& award);
};

} // namespace mj
