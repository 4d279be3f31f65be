/*
 * Describes the windows of the mail box and the letter to the window system, each with its layout
 * and a function that supplies sample contents. The box's sample fills the shared models and then
 * plays the server's answer, while the letter's sample is simply the record that the window opens
 * with.
 */
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/social/mail_data.h"
#include "screens/social/mail/mail_box_popu.h"
#include "screens/social/mail/mail_detail_popu.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr Timestamp kSampleTime = 1'798'560'000;

std::shared_ptr<Mail> sampleMail(int id, std::string title, std::string desc, bool gift, bool collected,
                                 MailStatus status) {
    auto mail = std::make_shared<Mail>();
    mail->id = id;
    mail->title = std::move(title);
    mail->desc = std::move(desc);
    // Each higher id is one hour older: letter 3 is dated three hours before the sample time.
    mail->time = kSampleTime - id * 3'600;
    mail->gift = gift;
    mail->award.set(collected);
    mail->status.set(status);
    return mail;
}

std::shared_ptr<FriendAward> sampleGift(int id, std::string nick, Timestamp time) {
    auto gift = std::make_shared<FriendAward>();
    gift->id = UserId{id};
    gift->nick = std::move(nick);
    // An even id gives a man and an odd one a woman, so the two gifts in the box show both.
    gift->setSex(id % 2 == 0 ? Sex::Man : Sex::Woman);
    gift->time = time;
    gift->desc = "送给您1000金币";
    return gift;
}

void stageMailBox() {
    // The models are filled before the answer is dispatched, because the box looks at their counts
    // to choose between list and empty picture.
    MyFriendAwardData->assign(
        {sampleGift(101, "长长的麻友昵称九个字", kSampleTime), sampleGift(102, "东风不败", kSampleTime - 600)});
    MyMailData->assign({
        sampleMail(1, "春节活动奖励发放通知：感谢您一直以来的陪伴与支持",
                   "新春快乐！您的活动奖励已随信送达，请查收附件", true, false, MailStatus::Unread),
        sampleMail(2, "系统维护补偿", "维护期间给您带来的不便，敬请谅解", true, true, MailStatus::Read),
        sampleMail(3, "欢迎来到麻将馆", "祝您牌运亨通", false, false, MailStatus::Read),
    });
    // The player has chosen the letters; their answer comes once the page has asked.
    runAfter(WindowManager::getInstance(), 0ms, [] {
        // The box is looked up when the delayed call runs, and the step is skipped if it is no
        // longer there.
        if (auto* box = dynamic_cast<MailBoxPopu*>(WindowManager::getInstance().containsWindowByTag(MailBoxPopu::kTag)))
            box->chooseTab(MailBoxPopu::Tab::System);
        // Follows the choice of tab, as the box ignores an answer for a tab that is not chosen.
        dispatch(MailListResponse{});
    });
}

std::shared_ptr<Mail> sampleLetter() {
    auto mail = sampleMail(1, "春节活动奖励发放通知：感谢您一直以来的陪伴与支持", "新春快乐！", true, false,
                           MailStatus::Unread);
    mail->detailInit = true;
    mail->titleText = "亲爱的长长的麻友昵称九个字：";
    mail->contentText = "新春快乐！感谢您在过去一年里对麻将馆的陪伴与支持。春节活动的奖励已经随信送达，"
                        "请点击下方的按钮领取。祝您在新的一年里牌运亨通，天天自摸！";
    mail->nameText = "麻将馆运营团队";
    // Three attachments fill one row and begin a second, which shows the layout with an odd count.
    mail->awardInfo = {
        {.awardId = 999, .awardNum = 1'234'567}, {.awardId = 22, .awardNum = 3}, {.awardId = 777, .awardNum = 12}};
    return mail;
}

} // namespace

// Full-screen: Back or the back button dismisses it, and a letter stands above it.
const bool kMailBoxRow = windowRow<MailBoxPopu>(
    {.layout = "mailBoxLayout", .zOrder = 30, .backHide = true, .stateRemove = true}, [] { return LobbyPopupData{}; },
    stageMailBox);
// Its order of 40 puts the letter over the box at 30, and unlike the box it also closes on a touch
// outside.
const bool kMailDetailRow = windowRow<MailDetailPopu>(
    {.layout = "mailDetailPopu", .zOrder = 40, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    sampleLetter);

} // namespace mj
