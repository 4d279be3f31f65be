/*
 * Builds one letter inside a scroll view and ties its button and stamp to the record it was given.
 * fill first lays out the text and the attachments through buildLetter, which measures as it goes,
 * then sizes the view to the result. Only after that does it bind the award and status, and it
 * ends by marking the letter read, so these bindings are already there to react. The button asks
 * for the attachments while they are uncollected and otherwise closes the window.
 */
#include "screens/social/mail/mail_detail_popu.h"

#include "model/constants.h"
#include "model/social/mail_data.h"
#include "net/socket_mgr.h"
#include "screens/social/mail/mail_requests.h"
#include "screens/store/store_goods.h"
#include "ui/layers/base_layer.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"

#include <fmt/format.h>

#include <algorithm>

namespace mj {
namespace {

constexpr Color kInk{182, 86, 15};
constexpr float kScrollBar = 8;
constexpr float kMinBody = 80;
constexpr float kAwardPicture = 80;
constexpr float kAmountGap = 5;
constexpr std::size_t kTitleUnits = 15;
constexpr auto kFallbackPicture = "props/item_9999_large.png";

// Here x is the left edge of the picture and middle is the height on which both the picture and
// the amount are centred, so their different sizes still line up.
void addAward(DrawingBase& area, const MailAward& award, float x, float middle) {
    auto& picture = area.add<Image>(MailDetailPopu::awardPicture(award.awardId));
    picture.setSize(kAwardPicture, kAwardPicture);
    picture.setPos(x, middle - kAwardPicture / 2);
    auto& amount =
        area.add<Text>(TextParams{.text = "x" + ToolKit::formatMoney(award.awardNum), .size = 26, .color = kInk});
    amount.setPos(x + kAwardPicture + kAmountGap, middle - amount.getSize().height / 2);
}

} // namespace

std::string MailDetailPopu::awardPicture(int awardId) {
    // Money is tested first because its picture lies outside the folder from which the other
    // items' files are named.
    if (awardId == static_cast<int>(ItemType::Money)) return "mail/gold_icon.png";
    return hasOwnPicture(awardId) ? fmt::format("props/item_{}_large.png", awardId) : kFallbackPicture;
}

void MailDetailPopu::fill(const std::shared_ptr<Mail>& mail) {
    // Without a letter the button gets no handler, so onButton can rely on m_mail being set.
    if (!mail) return;
    m_mail = mail;
    find<Text>("img_bg/wnd_title").setText(textOrSpace(ToolKit::subUtfStrByCn(mail->title, 1, kTitleUnits, "...")));

    auto& content = find("img_bg/content");
    const Size area = content.getSize();
    auto& scroll = content.add<ScrollView>(0, 0, area.width, area.height, true);
    scroll.setScrollBarWidth(kScrollBar);
    auto& letter = scroll.add<BaseLayer>("mailDetailContent");
    const float height = buildLetter(letter, *mail);
    // The letter and its layout root both take the measured height before the scroll view fits
    // itself to its content.
    letter.setSize(area.width, height);
    letter.layoutRoot()->setSize(area.width, height);
    // The letter grows with its text after it joins the view, which then learns how long it is.
    scroll.fitContent();
    scroll.gotoTop();

    auto& button = find<Button>("img_bg/award_btn");
    auto& label = button.find<Text>("btn_text");
    auto& stamp = letter.find("award_view/award_tag");
    button.setOnClick([this] { onButton(); });
    const bool gift = mail->gift;
    mail->award.bind(*this, [gift, &label, &stamp](bool collected) {
        // A letter without a gift is left alone here; its label comes from the status binding
        // below.
        if (gift) label.setText(collected ? "关 闭" : "领 取");
        stamp.setVisible(gift && collected);
    });
    mail->status.bind(*this, [gift, &label](MailStatus) {
        if (!gift) label.setText("关 闭");
    });
    // Sets the value it already has, for the sake of the award binding, which gives the label and
    // the stamp their first state.
    mail->award.set(mail->award.get());
    // Must follow the bindings: the change of status is what labels the button of a plain letter.
    // The box's row is bound to the same record and changes with it.
    mail->changeStatus(MailStatus::Read);
}

float MailDetailPopu::buildLetter(BaseLayer& letter, const Mail& mail) {
    auto& greeting = letter.find<Text>("title_text");
    greeting.setText(textOrSpace(mail.titleText));
    float y = greeting.getSize().height + 15;

    auto& body = letter.find<TextView>("content_text");
    // A height of 0 lets the body grow with its text rather than scroll within the line that the layout gave it.
    body.setText(textOrSpace(mail.contentText), {}, 0);
    body.setY(y);
    // A short body still takes the least height: a text 50 high moves the signature down by 80 +
    // 10 = 90.
    y += std::max(body.getSize().height, kMinBody) + 10;

    auto& signature = letter.find<Text>("name_text");
    signature.setText(textOrSpace(mail.nameText));
    signature.setY(y);
    y += signature.getSize().height + 10;

    auto& awards = letter.find("award_view");
    awards.setY(y);
    awards.setVisible(mail.gift && !mail.awardInfo.empty());
    if (!mail.gift) return y;

    const float top = letter.find("award_view/award_tip").getSize().height + 10;
    const float width = letter.layoutRoot()->getSize().width;
    // Whole-number division rounds an odd count up: 3 attachments give (3 + 1) / 2 = 2 rows.
    const auto rows = static_cast<float>((mail.awardInfo.size() + 1) / 2);
    for (std::size_t i = 0; i < mail.awardInfo.size(); ++i) {
        // In a letter 800 wide the left column starts at 100 and the right one at 500.
        const float x = width / 8 + (i % 2 == 0 ? 0 : width / 2);
        // The third attachment has index 2, so it stands in the second row, with its middle at top
        // + 100 + 50.
        const float middle = top + kAwardRow * static_cast<float>(i / 2) + kAwardRow / 2;
        addAward(awards, mail.awardInfo[i], x, middle);
    }
    // At least one row is kept in the area, since the stamp is placed on the first row.
    awards.setSize(width, top + kAwardRow * std::max(rows, 1.0F));
    auto& stamp = letter.find("award_view/award_tag");
    // Raises the stamp over the pictures, which were added to the same area after it.
    stamp.setLevel(1);
    stamp.setPos((width - stamp.getSize().width) / 2, top + kAwardRow / 2 - stamp.getSize().height / 2);
    return y + top + kAwardRow * rows;
}

void MailDetailPopu::onButton() {
    // Reads the award at the moment of the press. A successful collection does not close the
    // letter here; the next press does.
    if (m_mail->gift && !m_mail->award.get()) {
        GameSocketMgr->sendMsg(MailAwardRequest{.param = {.id = m_mail->id}});
        return;
    }
    dismiss(true);
}

} // namespace mj
