// The mail box against the real stand-in: a friend's gift sent by one game and collected in another's box, a letter
// of the house read, collected and deleted, and what the box does with answers that come late or say odd things.
#include "app/popup_doors.h"
#include "model/economy/item_data.h"
#include "model/player/user_data.h"
#include "model/social/mail_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/social/mail/mail_box_popu.h"
#include "screens/social/mail/mail_detail_popu.h"
#include "screens/social/mail/mail_requests.h"
#include "support/journey/lobby_player.h"
#include "support/screenshot.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using Tab = MailBoxPopu::Tab;

// Looks the popups up afresh by their tags at each call and keeps no pointer to them, so the
// helpers stay usable while the box and a letter open and close.
class MailJourney : public LobbyPlayerTest {
protected:
    MailJourney() {
        // Writes down web requests as "m#p" in order of arrival, such as "friend#gift_list", the
        // same form that scriptNext takes. Other packets are passed over.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>())
                methods.push_back(request->envelope["m"].asString() + "#" + request->envelope["p"].asString());
        });
    }

    // Null while the box is closed, which the tests use to wait for its closing.
    static MailBoxPopu* box() {
        return dynamic_cast<MailBoxPopu*>(WindowManager::getInstance().containsWindowByTag(MailBoxPopu::kTag));
    }
    static MailDetailPopu* letter() {
        return dynamic_cast<MailDetailPopu*>(WindowManager::getInstance().containsWindowByTag(MailDetailPopu::kTag));
    }
    // Needs an open box. Both tabs' lists can be found whichever tab is chosen, so a test can
    // inspect the hidden one.
    static ListView& list(Tab tab) {
        return box()->find<ListView>(tab == Tab::Friend ? "sv_mail_friend" : "sv_mail_sys");
    }
    // Gives no rows when the box is closed, so it can be polled in a wait. The vector is a copy
    // taken at the call; ask again after the list has changed.
    static std::vector<DrawingBase*> rows(Tab tab) { return box() ? list(tab).views() : std::vector<DrawingBase*>{}; }
    // Covers the rows that have a view, which can be fewer than the model's entries: four letters
    // may give three titles.
    static std::vector<std::string> titles(Tab tab) {
        std::vector<std::string> shown;
        for (const DrawingBase* row : rows(tab)) shown.push_back(row->find<Text>("text_title").getText());
        return shown;
    }
    static std::string label(const DrawingBase& row, std::string_view button) {
        return row.find(button).find<Text>("text_btnTitle").getText();
    }

    /// Opens the box from the lobby's button and waits for the friends' gifts that it asks for.
    void openBox() {
        // The wait below wants exactly one gift request, so one left from an earlier opening would
        // make the count 2 and the wait fail.
        methods.clear();
        tapWhenShown("btn_mail");
        ASSERT_TRUE(advanceUntil([this] { return box() && std::ranges::count(methods, "friend#gift_list") == 1; }));
        // The wait ends when the request reaches the server; this time is for the reply and the
        // rows built from it.
        advance(500ms);
    }
    void chooseLetters() {
        tap(box()->find("view_title/btn_sysmail"));
        // Where the model is already initialised this ends at once, and the 200 ms below are all
        // the time that a new answer gets.
        ASSERT_TRUE(advanceUntil([] { return MyMailData->init.get(); }));
        advance(200ms);
    }

    std::vector<std::string> methods;
};

// Follows one gift through both games and the server: client 0 gives, client 1 collects, and the
// result is checked in the taker's box, in his model and in his server account.
TEST_F(MailJourney, AGiftFromAFriendInAnotherGameIsCollectedFromTheMailBox) {
    startGame();
    addClient();
    ASSERT_TRUE(advanceUntil([&] {
        return as(0, [] { return MyUserData->isLogin.get(); }) && as(1, [] { return MyUserData->isLogin.get(); });
    }));
    advance(1s);
    for (int client : {0, 1}) as(client, [&] { closeLobbyPopups(); });
    const UserId giver = as(0, [] { return MyUserData->id.get(); });
    const UserId taker = as(1, [] { return MyUserData->id.get(); });
    // These are references into the server's own accounts, so changes to them are seen by the
    // server, and later reads show its current state.
    standin::Account& giverAccount = *server.accounts().find(giver);
    standin::Account& takerAccount = *server.accounts().find(taker);
    giverAccount.nick = "送金币的长昵称九个字";
    // The friendship is entered on both sides, since each account keeps its own set of friends.
    giverAccount.friends.insert(taker);
    takerAccount.friends.insert(giver);

    as(0, [&] {
        // Only the receiver is named in the request; the giver is the player of the client whose
        // connection sends it.
        GameSocketMgr->sendMsg(WebCommand::SEND_FRIEND_GIFT_MONEY_REQUEST, Json::object({{"fmid", taker.value}}));
        EXPECT_TRUE(advanceUntil([] { return shownToast() == "赠送成功"; }));
    });
    as(1, [&] {
        // The stand-in's word of the gift lights the lobby's badge before the box is opened.
        ASSERT_TRUE(advanceUntil([] { return MyFriendAwardData->numTip.get() == 1; }));
        EXPECT_TRUE(isShown("mail_num_bg"));
        // Taken before the box opens, so that the checks below measure the gift alone, whatever
        // the player started with.
        const Coins before = MyUserData->money.get();
        openBox();
        ASSERT_EQ(rows(Tab::Friend).size(), 1u);
        const DrawingBase& row = *rows(Tab::Friend)[0];
        // The giver's nick is cut to four characters and dots to fit the row.
        EXPECT_EQ(row.find<Text>("text_title").getText(), "送金币的...");
        EXPECT_EQ(label(row, "btn_view"), "领取");
        EXPECT_FALSE(row.find("btn_del").getVisible());
        EXPECT_EQ(box()->find<Text>("img_bottom/bottom_text").getText(), "今天还可领取10次好友福利");
        // The day's count, shorter than the tip that the bar first showed, stands in the middle of the bar.
        const Bitmap shot = screenshot();
        int left = shot.size.width;
        int right = 0;
        // Finds the text by its bright pixels in the strip from 50 to 10 pixels above the bottom
        // edge, and notes the leftmost and rightmost of them.
        for (int y = shot.size.height - 50; y < shot.size.height - 10; ++y)
            for (int x = 0; x < shot.size.width; ++x)
                if (const Color pixel = shot.at(x, y); pixel.r > 200 && pixel.g > 190 && pixel.b > 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The middle of the text has to match the middle of the screen within 10 pixels: on a
        // screen 1280 wide, text from 300 to 980 has its middle at 640.
        EXPECT_NEAR((left + right) / 2, shot.size.width / 2, 10) << "the text runs from " << left << " to " << right;

        tap(row.find("btn_view"));
        ASSERT_TRUE(advanceUntil([] { return rows(Tab::Friend).empty(); }));
        EXPECT_EQ(MyUserData->money.get(), before + 1'000);
        // The game's balance and the server's must agree, so the gift is neither just drawn on the
        // screen nor just booked on the server.
        EXPECT_EQ(takerAccount.money, before + 1'000);
        // One of the day's ten collections is used up, in the box's own count and in the text made
        // from it.
        EXPECT_EQ(box()->awardsLeft(), 9);
        EXPECT_EQ(box()->find<Text>("img_bottom/bottom_text").getText(), "今天还可领取9次好友福利");
        EXPECT_FALSE(isShown("mailBoxLayout/img_no_mail")) << "only a list's answer shows the empty box";
    });
}

// Takes the welcome letter through its whole life, and on the way tries to open a letter that
// belongs to a different account. The row, the opened letter, the lobby's badge and the server's
// account are checked along the way.
TEST_F(MailJourney, ALetterIsReadCollectedAndDeletedAndAnotherPlayersLetterIsRefused) {
    signIn();
    standin::Account& stranger = *server.accounts().addGuest("a stranger's device");
    // Keeps the id of a letter that exists but lies in another account, so a refusal cannot come
    // from an id that was never given out.
    const int strangers =
        server.accounts()
            .sendMail(stranger,
                      {.title = "别人的信", .time = server.unixTime(), .gift = {{standin::ItemId::Money, 50'000}}})
            ->id;
    EXPECT_TRUE(isShown("mail_num_bg")) << "the welcome letter is unread";
    openBox();
    chooseLetters();
    EXPECT_THAT(titles(Tab::System), ElementsAre("欢迎来到麻将馆"));
    EXPECT_FALSE(list(Tab::Friend).getVisible());
    const DrawingBase& row = *rows(Tab::System)[0];
    EXPECT_EQ(row.find<Image>("img_icon").getFile(), "mail/mail_new.png");
    EXPECT_EQ(label(row, "btn_view"), "领取");
    EXPECT_FALSE(row.find("btn_del").getVisible()) << "not before what it carries is collected";

    // The connection is the player: another's mail id opens nothing, and speaking for him with his "mid" is refused.
    GameSocketMgr->sendMsg(MailViewRequest{.param = {.id = strangers}});
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "该信件已不存在"; }));
    // Takes the regular request as JSON and swaps in the stranger's id as "mid". This refusal has
    // a different text from the one above, so the first toast cannot pass for the second.
    Json impersonating = toJson(MailViewRequest{.param = {.id = strangers}});
    impersonating.set("mid", stranger.id.value);
    GameSocketMgr->sendMsg(WebCommand::MAIL_VIEW_PHP_REQUEST, impersonating);
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "账号信息不符，请重新登录"; }));
    EXPECT_EQ(letter(), nullptr);
    // Looks at the server's side as well: a refused view must not mark the stranger's letter as
    // read.
    EXPECT_FALSE(stranger.mails[0].isRead);

    // The number before collecting, because the gift is checked as three more trumpets and not as
    // a total.
    const int trumpets = MyPackageData->trumpetNum.get();
    tap(rows(Tab::System)[0]->find("btn_view"));
    ASSERT_TRUE(advanceUntil([] { return letter() != nullptr; }));
    advance(500ms);
    // Opening the letter has already changed the row's icon, before anything is collected.
    EXPECT_EQ(rows(Tab::System)[0]->find<Image>("img_icon").getFile(), "mail/mail_old.png");
    EXPECT_EQ(find<Text>("mailDetailPopu/btn_text").getText(), "领 取");
    EXPECT_FALSE(isShown("mailDetailContent/award_tag"));
    tap("mailDetailPopu/award_btn");
    ASSERT_TRUE(advanceUntil([&] { return MyPackageData->trumpetNum.get() == trumpets + 3; }));
    EXPECT_EQ(find<Text>("mailDetailPopu/btn_text").getText(), "关 闭");
    EXPECT_TRUE(isShown("mailDetailContent/award_tag"));
    // Collecting changes the row behind the open letter too: its button now offers viewing, and
    // the letter may be deleted.
    EXPECT_EQ(label(*rows(Tab::System)[0], "btn_view"), "查看");
    EXPECT_TRUE(rows(Tab::System)[0]->find("btn_del").getVisible());
    // The same button that collected now closes the letter, as its new caption says.
    tap("mailDetailPopu/award_btn");
    ASSERT_TRUE(advanceUntil([] { return letter() == nullptr; }));

    tap(rows(Tab::System)[0]->find("btn_del"));
    ASSERT_TRUE(advanceUntil([] { return rows(Tab::System).empty(); }));
    // The row's going is not enough; the letter must be gone from the server's account as well.
    EXPECT_TRUE(account().mails.empty());
    EXPECT_NE(shownToast(), "删除信件失败");
    EXPECT_FALSE(isShown("mailBoxLayout/img_no_mail"));
    tap("mailBoxLayout/btn_back");
    ASSERT_TRUE(advanceUntil([] { return box() == nullptr; }));
    EXPECT_FALSE(isShown("mail_num_bg")) << "nothing unread is left";
}

// Deletes the top letter of a list longer than its frame and samples the new top row while it
// moves, so a jump, a move backwards or a wrong resting place would each fail.
TEST_F(MailJourney, TheLettersBelowADeletedOneSlideUpIntoItsPlace) {
    signIn();
    // The letters are sent oldest first and the list shows the newest on top. With the welcome
    // letter there are four, of which the last lies below the frame.
    for (const char* title : {"第一封", "第二封", "第三封"})
        server.accounts().sendMail(account(), {.title = title, .time = server.unixTime(), .isRead = true});
    openBox();
    chooseLetters();
    ASSERT_EQ(MyMailData->count(), 4u);
    ASSERT_THAT(titles(Tab::System), ElementsAre("第三封", "第二封", "第一封")) << "three rows fill the list";
    // The distance between two neighbouring tops gives the row's height and gap together.
    const float row = rows(Tab::System)[1]->getPos().y - rows(Tab::System)[0]->getPos().y;
    EXPECT_FLOAT_EQ(row, 182) << "a row and the gap below it";

    tap(rows(Tab::System)[0]->find("btn_del"));
    // Waits on the model, because the number of views does not tell: the fourth letter moves up
    // and there are three rows again.
    ASSERT_TRUE(advanceUntil([] { return MyMailData->count() == 3; }));
    const float top = rows(Tab::System)[0]->getPos().y;
    EXPECT_GT(top, 0) << "the next letter starts where it stood";
    std::vector<float> tops;
    // Samples the top row each 10 ms until it reaches 0, with a limit of 20 samples so that a row
    // that never arrives ends the loop after 200 ms.
    while (tops.size() < 20 && (tops.empty() || tops.back() > 0)) {
        advance(10ms);
        tops.push_back(rows(Tab::System)[0]->getPos().y);
    }
    EXPECT_FLOAT_EQ(tops.back(), 0);
    EXPECT_GE(tops.size(), 5u) << "it slides rather than jumps";
    // With greater as the order, the positions may fall or stay but not rise: 150, 90, 90, 0
    // passes, while 90, 100, 0 does not.
    EXPECT_TRUE(std::ranges::is_sorted(tops, std::greater{}));
    // The welcome letter, which had no row before, has come in at the bottom.
    EXPECT_THAT(titles(Tab::System), ElementsAre("第二封", "第一封", "欢迎来到麻将馆"));
}

TEST_F(MailJourney, AListAnsweredForTheOtherTabIsRebuiltUnseen) {
    signIn();
    openBox();
    // No friend has sent anything: the friends' tab shows the empty box.
    EXPECT_TRUE(isShown("mailBoxLayout/img_no_mail"));
    // The letters have not been loaded yet, so the count of 1 below comes from the answer to the
    // request sent here.
    EXPECT_EQ(MyMailData->count(), 0u);

    // The letters' answer to an earlier choice of their tab comes in while the friends' tab is chosen.
    GameSocketMgr->sendMsg(MailListRequest{.mid = MyUserData->id.get()});
    ASSERT_TRUE(advanceUntil([] { return MyMailData->count() == 1; }));
    advance(200ms);
    EXPECT_EQ(box()->tab(), Tab::Friend);
    EXPECT_FALSE(list(Tab::System).getVisible());
    // The empty box belongs to the chosen friends' tab, so a letter arriving for the other tab
    // must not hide it.
    EXPECT_TRUE(isShown("mailBoxLayout/img_no_mail"));
    EXPECT_THAT(titles(Tab::System), ElementsAre("欢迎来到麻将馆")) << "the rows are there for the tab's next showing";

    // Choosing a tab asks again each time, the chosen one too.
    methods.clear();
    chooseLetters();
    tap(box()->find("view_title/btn_sysmail"));
    advance(1s);
    // One request comes from chooseLetters and one from tapping the tab that is already chosen.
    // The record was cleared first, so the request sent by hand above is not counted.
    EXPECT_EQ(std::ranges::count(methods, "mail#getlist"), 2);
    EXPECT_TRUE(list(Tab::System).getVisible());
    EXPECT_FALSE(isShown("mailBoxLayout/img_no_mail"));
}

TEST_F(MailJourney, GiftsBeyondTheDaysAllowanceAreNotAskedFor) {
    signIn();
    // Must be set before the box opens, since it answers the next gift request. All 5 of 5 awards
    // are used, which leaves 5 - 5 = 0, although a gift is still listed.
    server.web().scriptNext("friend#gift_list",
                            Json::decode(R"({"status": 1, "data": {"award_count": 5, "award_current": 5,
                         "list": [{"mid": 7, "nick": "老友", "time": 100, "desc": "送给您1000金币"}]}})"));
    openBox();
    EXPECT_EQ(box()->awardsLeft(), 0);
    ASSERT_EQ(rows(Tab::Friend).size(), 1u);
    // From here on a recorded method could only come from the tap, so an empty record shows that
    // the game refused by itself.
    methods.clear();
    tap(rows(Tab::Friend)[0]->find("btn_view"));
    advance(500ms);
    EXPECT_TRUE(methods.empty());
    EXPECT_EQ(find<TextView>("messageBox/content_text").getText(), "今天领取福利次数已用完，请明天再来吧！");
}

TEST_F(MailJourney, ALetterShowsTheServersTextsAsTheyStandAndItemsItHasNoPictureForAsAGift) {
    signIn();
    // The texts carry the marks of printf and of fmt. If one were used as a format string and not
    // as plain text, it would come out changed or fail.
    server.web().scriptNext("mail#getlist", Json::decode(R"({"status": 1, "data": [
        {"id": 5, "title": "100%返利{}", "desc": "%s%d", "time": 100, "status": 0, "gift": 1, "award": 0}]})"));
    // The attachments' keys are item ids as text: two are numbers and one is a path. The path must
    // not find its way into the name of a picture file.
    server.web().scriptNext("mail#view", Json::decode(R"({"status": 1, "data": {"id": 5, "title": "100%返利{}",
        "receive": "%s：", "content": "短", "send": "{0}", "status": 1,
        "giftArr": {"999": 12345, "../../x": 1, "777": 2}}})"));
    openBox();
    chooseLetters();
    EXPECT_THAT(titles(Tab::System), ElementsAre("100%返利{}"));
    tap(rows(Tab::System)[0]->find("btn_view"));
    ASSERT_TRUE(advanceUntil([] { return letter() != nullptr; }));
    advance(500ms);
    EXPECT_EQ(find<Text>("mailDetailPopu/wnd_title").getText(), "100%返利{}");
    EXPECT_EQ(find<Text>("mailDetailContent/title_text").getText(), "%s：");
    EXPECT_EQ(find<Text>("mailDetailContent/name_text").getText(), "{0}");

    // Three attachments: two to a row, the third alone at the first place of the second.
    const DrawingBase& area = find("mailDetailContent/award_view");
    std::vector<const Image*> pictures;
    // The stamp is an image in the same area, so it is left out by name and just the attachments'
    // pictures are counted.
    for (const DrawingBase* child : area.getChildren())
        if (const auto* image = dynamic_cast<const Image*>(child); image && child->getName() != "award_tag")
            pictures.push_back(image);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0]->getFile(), "mail/gold_icon.png");
    EXPECT_EQ(pictures[1]->getFile(), "props/item_9999_large.png") << "an id that is no number";
    EXPECT_EQ(pictures[2]->getFile(), "props/item_9999_large.png") << "an item without a picture of its own";
    // Place i stands in column i % 2 and row i / 2. The third picture, i = 2, is therefore in
    // column 0 of row 1: the first one's x, and one kAwardRow further down.
    EXPECT_FLOAT_EQ(pictures[0]->getPos().x, 55);
    EXPECT_FLOAT_EQ(pictures[1]->getPos().x, 275);
    EXPECT_FLOAT_EQ(pictures[2]->getPos().x, 55);
    EXPECT_FLOAT_EQ(pictures[2]->getPos().y - pictures[0]->getPos().y, MailDetailPopu::kAwardRow);

    // A short body still keeps 80 units before the signature; the letter ends below the second row.
    const float body = find("mailDetailContent/content_text").getPos().y;
    // The body counts as 80 high even when its text is shorter, and a gap of 10 follows: a body at
    // y 60 puts the signature at 150.
    EXPECT_FLOAT_EQ(find("mailDetailContent/name_text").getPos().y, body + 80 + 10);
    const float tip = find("mailDetailContent/award_view/award_tip").getSize().height + 10;
    // The rows begin below the tip and its gap of 10. Three attachments at two to a row need two
    // rows, so the letter's height includes two times kAwardRow.
    EXPECT_FLOAT_EQ(find("mailDetailContent").getSize().height, area.getPos().y + tip + 2 * MailDetailPopu::kAwardRow);
}

// Opens letters straight from the model, with nothing left to collect in either case, so the
// button closes the letter and sends no request.
TEST_F(MailJourney, ALetterWithoutAttachmentsClosesAndOneCollectedBeforeShowsItsStamp) {
    signIn();
    struct Case {
        bool gift;
        bool collected;
        bool stamp;
    };
    for (const Case& each : {Case{false, false, false}, Case{true, true, true}}) {
        auto mail = std::make_shared<Mail>(Mail{.id = 9, .title = "信", .gift = each.gift});
        mail->award.set(each.collected);
        // Both cases carry an attachment entry, so it is the gift flag and not the entry that
        // decides whether the award area is shown.
        mail->awardInfo = {{.awardId = 22, .awardNum = 1}};
        MyMailData->assign({mail});
        WindowManager::getInstance().open<MailDetailDoor>(mail);
        advance(500ms);
        EXPECT_EQ(isShown("mailDetailContent/award_view"), each.gift);
        EXPECT_EQ(isShown("mailDetailContent/award_tag"), each.stamp);
        EXPECT_EQ(find<Text>("mailDetailPopu/btn_text").getText(), "关 闭");
        // The popup works on the same shared Mail that the test holds, so marking it as read is
        // visible here.
        EXPECT_EQ(mail->status.get(), MailStatus::Read);
        EXPECT_TRUE(MyMailData->changeFlag.get());
        methods.clear();
        tap("mailDetailPopu/award_btn");
        ASSERT_TRUE(advanceUntil([] { return letter() == nullptr; }));
        EXPECT_TRUE(methods.empty());
    }
}

// Uses a letter higher than its frame to show that the scroll range reaches its whole content,
// down to the last row of attachments and back up to the title.
TEST_F(MailJourney, ALongLetterScrollsToItsSignatureAndAttachments) {
    signIn();
    auto mail = std::make_shared<Mail>(Mail{.id = 11, .title = "周年庆", .gift = true});
    mail->titleText = "亲爱的玩家：";
    for (int line = 1; line <= 12; ++line)
        mail->contentText += fmt::format("第{}条：活动期间每日登录都有好礼相送。\n", line);
    mail->nameText = "运营团队";
    mail->awardInfo = {
        {.awardId = 1, .awardNum = 1000}, {.awardId = 22, .awardNum = 1}, {.awardId = 23, .awardNum = 1}};
    MyMailData->assign({mail});
    WindowManager::getInstance().open<MailDetailDoor>(mail);
    advance(500ms);
    // The scroll view is found as the first child of the content box. The cast to a reference
    // throws if another kind of drawing stands there.
    const auto& scroll = dynamic_cast<const ScrollView&>(*find("mailDetailPopu/img_bg/content").getChildren().front());
    const DrawingBase& signature = find("mailDetailContent/name_text");
    std::vector<const DrawingBase*> pictures;
    for (const DrawingBase* child : find("mailDetailContent/award_view").getChildren())
        if (dynamic_cast<const Image*>(child) && child->getName() != "award_tag") pictures.push_back(child);
    ASSERT_EQ(pictures.size(), 3u);
    // Without this the checks after the wheel would prove nothing, since a short letter has its
    // signature in view from the start.
    ASSERT_FALSE(isWithinFrame(signature, scroll)) << "the letter is longer than its frame";

    wheel(scroll, -20);
    advance(1s);
    EXPECT_TRUE(isWithinFrame(signature, scroll));
    // The last of three pictures stands in the second row, so bringing it into view takes more
    // than reaching the signature.
    EXPECT_TRUE(isWithinFrame(*pictures.back(), scroll)) << "the last attachment comes into view";
    drag(scroll, {0, 2000});
    advance(1s);
    EXPECT_TRUE(isWithinFrame(find("mailDetailContent/title_text"), scroll)) << "and the letter back to its start";
}

TEST_F(MailJourney, TheSampleShowsTheStagedLettersFull) {
    signIn();
    // The stand-in keeps the lists that the stage filled, as the gallery, which has none, does.
    for (const char* method : {"friend#gift_list", "mail#getlist"})
        server.web().scriptNext(method, Json::decode(R"({"status": 0, "msg": "稍后再试"})"));
    ASSERT_NE(WindowManager::getInstance().openSample(MailBoxPopu::kTag), nullptr);
    advance(500ms);
    ASSERT_EQ(rows(Tab::System).size(), 3u);
    EXPECT_TRUE(list(Tab::System).getVisible());
    // The staged letters differ: the first still has something to collect and cannot be deleted
    // yet, while the third can.
    EXPECT_EQ(label(*rows(Tab::System)[0], "btn_view"), "领取");
    EXPECT_FALSE(rows(Tab::System)[0]->find("btn_del").getVisible());
    EXPECT_TRUE(rows(Tab::System)[2]->find("btn_del").getVisible());
}

} // namespace
} // namespace mj
