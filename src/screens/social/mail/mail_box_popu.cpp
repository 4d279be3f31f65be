/*
 * Binds one list to the friends' gifts and one to the letters, and asks the server for a tab's
 * contents each time that tab is chosen. The rows come from the two models, while an answer heard
 * here only settles whether its tab shows the list or the empty picture. The day's remaining
 * collections are kept in m_awardNum, which the gift answers set and collect reads before it sends
 * anything. The buttons in a letter's row only send requests; the row then redraws itself from the
 * letter's observed status and award.
 */
#include "screens/social/mail/mail_box_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/social/mail_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/common/title_tabs.h"
#include "screens/social/mail/mail_requests.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr auto kSystemTip = "友情提示：系统只保留7天内的邮件，超过会自动删除哦";
/// Width units of a row's title and summary, which stop short of its buttons.
constexpr std::size_t kTitleUnits = 15;
constexpr std::size_t kDescUnits = 16;
// Goes to subStr in fillGiftRow, not to cut, so it is not in the width units of the two limits
// above.
constexpr std::size_t kNickBytes = 12;

struct TabNodes {
    const char* button;
    const char* title;
    const char* list;
    TitleTabSide side;
};
// The entries stand in the order of the Tab values, because nodesOf uses the value as the index:
// Friend is 0 and System is 1.
constexpr std::array kTabs{
    TabNodes{"view_title/btn_friendmail", "view_title/btn_friendmail/text_title_left", "sv_mail_friend",
             TitleTabSide::Left},
    TabNodes{"view_title/btn_sysmail", "view_title/btn_sysmail/text_title_right", "sv_mail_sys", TitleTabSide::Right},
};

const TabNodes& nodesOf(MailBoxPopu::Tab tab) {
    return kTabs[static_cast<std::size_t>(tab)];
}

std::string cut(std::string_view text, std::size_t units) {
    return ToolKit::subUtfStrByCn(text, 1, units, "...");
}

} // namespace

std::string MailBoxPopu::awardsLeftText(int left) {
    return fmt::format("今天还可领取{}次好友福利", left);
}

std::string MailBoxPopu::viewLabel(const Mail& mail) {
    return mail.gift && !mail.award.get() ? "领取" : "查看";
}

// For a letter with a gift the status plays no part: one that was read but whose gift is still
// waiting gives false.
bool MailBoxPopu::deletable(const Mail& mail) {
    return mail.gift ? mail.award.get() : mail.status.get() != MailStatus::Unread;
}

void MailBoxPopu::fill(const LobbyPopupData& /*data*/) {
    coverLobby(*this);
    swingPageLantern(*this);
    find<Button>("btn_back").enableAnim(false);
    find<Button>("btn_back").setOnClick([this] { dismiss(true); });
    for (const Tab tab : {Tab::Friend, Tab::System}) {
        find<Button>(nodesOf(tab).button).setOnClick([this, tab] { chooseTab(tab); });
    }

    // Both lists use the same row layout, so each fill function has to set or hide the parts that
    // its kind of row does not share.
    bindList(find<ListView>("sv_mail_friend"), *MyFriendAwardData, "mailItemLayout",
             [this](BaseLayer& row, const std::shared_ptr<FriendAward>& gift) { fillGiftRow(row, gift); })
        .slideOnRemoval();
    bindList(find<ListView>("sv_mail_sys"), *MyMailData, "mailItemLayout",
             [this](BaseLayer& row, const std::shared_ptr<Mail>& mail) { fillMailRow(row, mail); })
        .slideOnRemoval();

    listen<FriendAwardListResponse>(*this, [this](const FriendAwardListResponse& answer) {
        if (answer.succeeded) {
            // With 10 collections a day and 3 already made, 7 are left.
            m_awardNum = answer.awardCount - answer.awardCurrent;
            // The number is kept whichever tab is open, but the line at the bottom is shared with
            // the letters' notice, so it is written only on the friends' tab.
            if (m_tab == Tab::Friend) find<Text>("img_bottom/bottom_text").setText(awardsLeftText(m_awardNum));
        } else {
            AlarmTip::play("您的好友信件列表为空");
        }
        // Runs after a failed answer too, and goes by what the model holds rather than by the
        // answer.
        showAnswered(Tab::Friend, MyFriendAwardData->count() == 0);
    });
    listen<MailListResponse>(*this,
                             [this](const MailListResponse&) { showAnswered(Tab::System, MyMailData->count() == 0); });
    listen<AwardFriendGiftResponse>(*this, [this](const AwardFriendGiftResponse& collected) {
        m_awardNum = collected.awardCount - collected.awardCurrent;
        if (m_tab == Tab::Friend) find<Text>("img_bottom/bottom_text").setText(awardsLeftText(m_awardNum));
    });

    // Comes last, as it sends the first request: the lists are bound and the listeners are in
    // place by then.
    chooseTab(Tab::Friend);
}

DrawingBase& MailBoxPopu::listOf(Tab tab) {
    return find(nodesOf(tab).list);
}

// Choosing the tab that is already open is not filtered out; it sends the request again and so
// refreshes the list.
void MailBoxPopu::chooseTab(Tab tab) {
    m_tab = tab;
    for (const Tab each : {Tab::Friend, Tab::System}) {
        const TabNodes& nodes = nodesOf(each);
        showTitleTab(find<Button>(nodes.button), find<Text>(nodes.title), nodes.side, each == tab);
        listOf(each).setVisible(each == tab);
    }
    const UserId me = MyUserData->id.get();
    if (tab == Tab::Friend) {
        GameSocketMgr->sendMsg(FriendAwardListRequest{.mid = me});
    } else {
        GameSocketMgr->sendMsg(MailListRequest{.mid = me});
        find<Text>("img_bottom/bottom_text").setText(kSystemTip);
    }
}

void MailBoxPopu::showAnswered(Tab answered, bool empty) {
    // If the player moves to the letters before the friends' answer arrives, that late answer
    // would otherwise hide the letters' list and show the wrong one.
    if (answered != m_tab) return;
    find("img_no_mail").setVisible(empty);
    for (const Tab each : {Tab::Friend, Tab::System}) listOf(each).setVisible(!empty && each == answered);
}

void MailBoxPopu::fillGiftRow(BaseLayer& row, const std::shared_ptr<FriendAward>& gift) {
    row.find<Text>("text_title").setText(textOrSpace(ToolKit::subStr(gift->nick, kNickBytes)));
    row.find<Text>("text_time").setText(ToolKit::getTimeMDHMS(gift->time));
    row.find<Text>("text_desc").setText(textOrSpace(cut(gift->desc, kDescUnits)));
    // The layout is shared with the letters, and a friend's gift offers no deletion.
    row.find("btn_del").hide();

    auto& icon = row.find<Image>("img_icon");
    icon.setFile("ui/blank.png");
    const Size size = icon.getSize();
    auto& head = icon.add<Mask>("ui/blank.png", "rank/self_place/head_mask.png");
    head.setSize(size.width, size.height);
    // The mask is both the owner of the binding and what the callback captures, so the callback is
    // tied to the mask that it changes.
    gift->bindHead(head, [&head](const std::string& file) { head.setFile(file); });

    auto& view = row.find<Button>("btn_view");
    view.find<Text>("text_btnTitle").setText("领取");
    // The handler holds the shared record, so the gift it refers to stays alive as long as the
    // button can be pressed.
    view.setOnClick([this, gift] { collect(*gift); });
}

void MailBoxPopu::collect(const FriendAward& gift) {
    // The count is not lowered here when a request goes out; the answer brings the new one. Until
    // the first answer it is kAwardsBeforeAnswer, so an early press is let through.
    if (m_awardNum <= 0) {
        WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "今天领取福利次数已用完，请明天再来吧！",
                                                                     .leftText = "确定",
                                                                     .singleBtn = true,
                                                                     .closeBtnHide = true},
                                                      WindowStyle::NORMAL);
        return;
    }
    // The gift is named by its sender together with its time, which tells two gifts from the same
    // friend apart.
    GameSocketMgr->sendMsg(AwardFriendGiftRequest{.mid = MyUserData->id.get(), .fmid = gift.id, .sendtime = gift.time});
}

void MailBoxPopu::fillMailRow(BaseLayer& row, const std::shared_ptr<Mail>& mail) {
    row.find<Text>("text_title").setText(textOrSpace(cut(mail->title, kTitleUnits)));
    row.find<Text>("text_time").setText(ToolKit::getTimeMDHMS(mail->time));
    row.find<Text>("text_desc").setText(textOrSpace(cut(mail->desc, kDescUnits)));

    auto& icon = row.find<Image>("img_icon");
    auto& del = row.find<Button>("btn_del");
    auto& view = row.find<Button>("btn_view");
    auto& label = view.find<Text>("text_btnTitle");
    // A plain reference, because the callbacks below are bound to the letter's own fields: a
    // shared pointer in them would make the letter hold itself.
    const Mail& shown = *mail;
    const auto showState = [&icon, &del, &label, &shown] {
        icon.setFile(shown.status.get() == MailStatus::Unread ? "mail/mail_new.png" : "mail/mail_old.png");
        del.setVisible(deletable(shown));
        label.setText(viewLabel(shown));
    };
    // The first binding also draws the row at once, so the second only has to follow later
    // changes. Both redraw everything, since the delete button and the label depend on the gift as
    // well as the status.
    mail->status.bindNow(row, [showState](MailStatus) { showState(); });
    mail->award.bind(row, [showState](bool) { showState(); });

    // The buttons need only the number, so it is copied and they do not hold the record.
    const int id = mail->id;
    del.setOnClick([id] { GameSocketMgr->sendMsg(MailDelRequest{.param = {.id = id}}); });
    view.setOnClick([id] { GameSocketMgr->sendMsg(MailViewRequest{.param = {.id = id}}); });
}

} // namespace mj
