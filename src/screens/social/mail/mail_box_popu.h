// The mail box, a page over the whole screen with two tabs: the coins that friends sent, which may be collected a
// number of times a day, and the letters of the house, some carrying things to collect in the letter itself. Each tab
// asks for its list when it is chosen; the lists follow the models that the replies fill.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <memory>
#include <string>

namespace mj {

class BaseLayer;
struct FriendAward;
struct Mail;

class MailBoxPopu : public Popup<MailBoxPopu, MailBoxDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::MailBoxPopu;
    enum class Tab { Friend = 0, System = 1 };
    /// Collections allowed before the first answer tells the day's count.
    static constexpr int kAwardsBeforeAnswer = 10;

    using Popup::Popup;

    Tab tab() const { return m_tab; }
    /// The friends' gifts that may still be collected today.
    int awardsLeft() const { return m_awardNum; }
    void chooseTab(Tab tab);

    /// "今天还可领取N次好友福利"
    static std::string awardsLeftText(int left);
    /// What a letter's view button reads: "领取" while it carries something not yet collected.
    static std::string viewLabel(const Mail& mail);
    /// A letter may be deleted once read, and one that carries something once that was collected.
    static bool deletable(const Mail& mail);

protected:
    void fill(const LobbyPopupData& data) override;

private:
    void fillGiftRow(BaseLayer& row, const std::shared_ptr<FriendAward>& gift);
    void fillMailRow(BaseLayer& row, const std::shared_ptr<Mail>& mail);
    void collect(const FriendAward& gift);
    /// A list's answer shows it, or the empty box, only while its tab is chosen; otherwise it is rebuilt unseen.
    void showAnswered(Tab answered, bool empty);
    DrawingBase& listOf(Tab tab);

    Tab m_tab = Tab::Friend;
    int m_awardNum = kAwardsBeforeAnswer;
};

} // namespace mj
