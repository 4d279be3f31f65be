// The lobby's settings against the stand-in: the sound choices take effect at once and outlive the game, the notices
// and both terms pages open from there, the update offer follows the device's progress, and the real-name form checks
// its fields before the stand-in checks them again.
#include "app/native/native_event.h"
#include "app/popup_doors.h"
#include "base/files.h"
#include "engine/event_dispatcher.h"
#include "engine/keyboard.h"
#include "engine/sound.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/welfare/lobby_news.h"
#include "net/php_manager.h"
#include "screens/settings/settings_popu.h"
#include "screens/settings/update_popu.h"
#include "support/journey/game_test.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <filesystem>

namespace mj {
namespace {

class SettingsJourney : public GameTest {
protected:
    // Brings the game to a lobby with nothing over it. It calls startGame itself, so a test that
    // restarts the game calls it a second time to log in again.
    void signIn() {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        // Whatever the lobby offers after a login waits its turn.
        ASSERT_TRUE(advanceUntil([] { return MyNoticeData->init.get(); }));
        // Closed after the notices are in, so that a popup they bring up is not left lying over
        // the button that openSettings taps.
        closeLobbyPopups();
    }

    // Needs a lobby that is bare or about to be: it waits for the list of visible windows to empty
    // and fails if a popup stays open. A test that leaves a popup up therefore closes it before
    // calling this again.
    void openSettings() {
        // What closed before has gone, shade and all.
        ASSERT_TRUE(advanceUntil([] { return WindowManager::getInstance().getVisibleTb().empty(); }));
        advance(400ms);
        tap("btn_setting");
        ASSERT_TRUE(advanceUntil([] { return isShown("settingPopu/img_bg/btn_music"); }));
        advance(400ms);
    }

    // Asks the manager for a window by its tag, whose null pointer means there is none. Unlike
    // isShown, it needs no widget path, so it can also tell that a popup has gone.
    static bool open(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; }

    // Replaces what the field at this path holds. The tap has to give the field the keyboard
    // first, since an input that nobody receives fails the assertion.
    void typeInto(std::string_view path, const std::string& text) {
        tapWhenShown(path);
        Keyboard& keyboard = Keyboard::getInstance();
        // Selecting everything comes before the text, or a second call on the same field would add
        // to the first: the real-name test types one name after another into one field. Enter then
        // ends the typing.
        for (const Input& input : std::vector<Input>{KeyInput{Key::SelectAll}, TextInput{text}, KeyInput{Key::Enter}})
            ASSERT_TRUE(keyboard.receive(input)) << path << " takes no typing";
        advance(100ms);
    }

    /// Offers an update of that version whose notes, under a title, say `desc`, and opens the offer from the settings.
    void showOffer(const std::string& version, const std::string& desc) {
        UpdateData& offer = *MyUpdateData;
        // With another status and init still false the button answers with a toast and opens
        // nothing, as the account row's test shows, so both are set before the tap.
        offer.status = 1;
        offer.update = true;
        offer.verstr = version;
        offer.title = "本次更新内容";
        offer.desc = desc;
        offer.setUrl("http://127.0.0.1/mahjong-" + version + ".zip");
        offer.init = true;
        openSettings();
        tap("settingPopu/img_bg/btn_update");
        ASSERT_TRUE(advanceUntil([] { return isShown("updatePopu/img_bg/btn_get"); }));
        advance(400ms);
    }

    // Looks whether the toast is shown before it calls find, which returns a reference and so has
    // no null for a missing widget. Without a toast the result is an empty string, which compares
    // unequal to an expected message.
    static std::string shownToast() { return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : ""; }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }
};

TEST_F(SettingsJourney, MusicTurnedOffIsSilentAtOnceAndStaysOffAfterARestart) {
    signIn();
    openSettings();
    tap("settingPopu/img_bg/btn_music");
    EXPECT_EQ(GameSetting::getInstance().musicVolume.get(), 0.0);
    EXPECT_EQ(Sound::getMusicVolume(), 0.0) << "the music player hears it at once";
    EXPECT_EQ(find<Button>("settingPopu/img_bg/btn_music").getFile(), "setting/close.png");
    // The two choices are separate: turning the music off must leave the effects button as it was.
    EXPECT_EQ(find<Button>("settingPopu/img_bg/btn_effect").getFile(), "setting/open.png");
    tap("settingPopu/img_bg/btn_close");
    ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::SettingPopu); }));

    // The popup has closed by itself before this restart. The next test covers the other way, a
    // restart under the open popup.
    restartGame();
    signIn();
    // Read before the settings are opened again, so the silence has to come from the start of the
    // game and not from the popup applying what it shows.
    EXPECT_EQ(GameSetting::getInstance().musicVolume.get(), 0.0);
    EXPECT_EQ(Sound::getMusicVolume(), 0.0);
    openSettings();
    EXPECT_EQ(find<Button>("settingPopu/img_bg/btn_music").getFile(), "setting/close.png");
    // And a second tap brings it back at half the volume.
    tap("settingPopu/img_bg/btn_music");
    EXPECT_EQ(GameSetting::getInstance().musicVolume.get(), 0.5);
    EXPECT_EQ(Sound::getMusicVolume(), 0.5);
}

// No close button is tapped between the choice and the restart, so a save made just on hiding
// would lose it.
TEST_F(SettingsJourney, AChoiceIsSavedAlsoWhenThePopupGoesWithoutHiding) {
    signIn();
    // Set elsewhere to a third: it counts as on, and one tap turns it off.
    GameSetting::getInstance().soundVolume.set(0.3);
    openSettings();
    EXPECT_EQ(find<Button>("settingPopu/img_bg/btn_effect").getFile(), "setting/open.png");
    tap("settingPopu/img_bg/btn_effect");
    EXPECT_EQ(Sound::getEffectVolume(), 0.0);
    // The game ends under the open popup.
    restartGame();
    signIn();
    // If the tap had not been saved, the volume would come back as something other than zero, such
    // as the 0.3 set above.
    EXPECT_EQ(GameSetting::getInstance().soundVolume.get(), 0.0);
}

TEST_F(SettingsJourney, TheAccountRowShowsTheGuestWhoMayBindANumberOrSwitch) {
    signIn();
    openSettings();
    EXPECT_TRUE(isShown("settingPopu/img_bg/login_type_icon"));
    EXPECT_EQ(find<Image>("settingPopu/img_bg/login_type_icon").getFile(), "setting/visitor.png");
    // A guest's name fits the row, so the limit of 18 is the sole cut here. A name of wide letters
    // is cut further, as the next test shows.
    EXPECT_EQ(find<Text>("settingPopu/img_bg/nick_text").getText(), ToolKit::subStr(MyUserData->nick.get(), 18));
    EXPECT_EQ(find<Text>("settingPopu/img_bg/btn_bind/text_title").getText(), "绑定");
    EXPECT_EQ(find<Text>("settingPopu/img_bg/text_bindtip").getText(), MyBaseInfoData->bindTip.get());
    // The stand-in has no update to offer: the button says so, and no offer opens, at every tap.
    EXPECT_NE(MyUpdateData->status, 1);
    EXPECT_FALSE(MyUpdateData->init);
    // The second between the taps lets whatever the first one set going finish, so the second tap
    // meets the state that the first left behind.
    for (int tapCount = 0; tapCount < 2; ++tapCount) {
        tap("settingPopu/img_bg/btn_update");
        EXPECT_EQ(shownToast(), "暂无版本更新");
        advance(1s);
        EXPECT_TRUE(open(WindowTag::SettingPopu));
        EXPECT_FALSE(open(WindowTag::UpdatePopu));
    }

    // An accepted reply that offers neither an update nor an award still opens, with nothing to claim.
    MyUpdateData->status = 1;
    MyUpdateData->init = true;
    tap("settingPopu/img_bg/btn_update");
    ASSERT_TRUE(advanceUntil([] { return isShown("updatePopu/img_bg/btn_get"); }));
    // The settings give way to the offer once it opens, while in the case of the toast above they
    // stay.
    EXPECT_FALSE(open(WindowTag::SettingPopu));
    EXPECT_EQ(find<Text>("updatePopu/img_bg/btn_get/text_get_title").getText(), "领取奖励");
    // The button is shown but disabled. Its title also differs from that of an offer with an
    // update, which reads 更新领奖 in the forced offer's test.
    EXPECT_FALSE(find<Button>("updatePopu/img_bg/btn_get").getEnable());
}

TEST_F(SettingsJourney, ANicknameOfWideLettersEndsShortOfTheSwitchButton) {
    signIn();
    MyUserData->nick.set(std::string(20, 'W'));
    openSettings();
    const auto& nick = find<Text>("settingPopu/img_bg/nick_text");
    // The text must be shorter than what the limit of 18 leaves by itself, so a cut by drawn width
    // has to come on top of it.
    EXPECT_LT(nick.getText().size(), ToolKit::subStr(MyUserData->nick.get(), 18).size()) << "cut shorter";
    EXPECT_TRUE(nick.getText().ends_with("..."));
    // The name and the button may have different parents, so their positions are compared on the
    // surface. The point at the text's full width and height zero is its upper right corner.
    const float nickEnd = nick.convertPointToSurface({nick.getSize().width, 0}).x;
    EXPECT_LT(nickEnd, find<Button>("settingPopu/img_bg/btn_switch").getAbsolutePos().x);
}

TEST_F(SettingsJourney, OnlyThePacksThatAreNeitherThereNorOnTheirWayStart) {
    signIn();
    PhpManager& php = PhpManager::getInstance();
    php.net = "wifi";
    // Reads the five states afresh at each call, in this order. In this test 0 is a pack that is
    // absent, 1 one that is there and 2 one on its way.
    const auto states = [&php] {
        return std::vector{php.faceCanUse, php.propCanUse, php.gdmjCanUse, php.shmjCanUse, php.scmjCanUse};
    };
    php.faceCanUse = php.propCanUse = php.gdmjCanUse = php.shmjCanUse = php.scmjCanUse = 1;
    openSettings();
    tap("settingPopu/img_bg/btn_download");
    EXPECT_EQ(shownToast(), "恭喜，您已经有全部的资源包了");

    // Each absent pack is marked on its way as its download is asked for, before the device answers.
    php.propCanUse = 0;
    php.shmjCanUse = 2;
    php.scmjCanUse = 0;
    EXPECT_TRUE(startMissingPacks());
    // The states were 1, 0, 1, 2, 0 before the call. Both zeros have become 2, while the pack
    // already on its way and the two that are there keep their values.
    EXPECT_EQ(states(), (std::vector{1, 2, 1, 2, 2}));
    EXPECT_FALSE(startMissingPacks()) << "nothing is asked for twice";

    // Off Wi-Fi it asks first, and with everything on its way confirming starts nothing.
    php.net = "4G";
    tap("settingPopu/img_bg/btn_download");
    ASSERT_TRUE(advanceUntil([] { return open(WindowTag::MessageBox); }));
    advance(400ms);
    // The downloads asked for above have answered by now.
    php.propCanUse = php.shmjCanUse = php.scmjCanUse = 2;
    tap("messageBox/img_bg/right_btn");
    // Nothing stood at 0 when the question was confirmed, so the states stay as they were and the
    // toast that announces a start must not appear.
    EXPECT_EQ(states(), (std::vector{1, 2, 1, 2, 2}));
    EXPECT_NE(shownToast(), "开始下载");
}

TEST_F(SettingsJourney, TheNoticesAndBothTermsPagesOpenFromTheSettings) {
    signIn();
    openSettings();
    tap("settingPopu/img_bg/btn_notice");
    ASSERT_TRUE(advanceUntil([] { return isShown("noticePopu/img_bg/sc_notice"); }));
    advance(400ms);
    EXPECT_FALSE(open(WindowTag::SettingPopu)) << "the settings made way at once";
    const auto& items = find("noticePopu/img_bg/sc_notice").getChildren();
    // Stops the test before front() is called, which has no defined result on an empty list.
    ASSERT_FALSE(MyNoticeData->getData().empty());
    const Notice& first = MyNoticeData->getData().front();
    // This path leads to the first row, so it is compared with the front of the model's list.
    // Tests that need a later row go through getChildren instead.
    EXPECT_EQ(find<Text>("noticePopu/img_bg/sc_notice/noticeItemLayout/img_title_bg/text_title").getText(),
              first.start_time + " " + first.title);
    EXPECT_FALSE(items.empty());
    tap("noticePopu/img_bg/btn_close");
    ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::NoticePopu); }));

    for (const auto& [button, title, file] : {std::tuple{"btn_user_rule", "用户条款", "privacy_policy"},
                                              std::tuple{"btn_service_rule", "服务条款", "terms_of_service"}}) {
        SCOPED_TRACE(title);
        openSettings();
        tap(std::string("settingPopu/img_bg/") + button);
        ASSERT_TRUE(advanceUntil([] { return open(WindowTag::UserRulePopu); }));
        EXPECT_EQ(find<Text>("userRulePopu/text_title").getText(), title);
        EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());
        // The page that the device is handed lies on the stand-in's site.
        const std::string url = SettingPopu::rulePage(file);
        const std::string base = std::string(kServer);
        // Has to hold before the path is cut out below: substr throws when it is told to start
        // beyond the end of the string.
        ASSERT_EQ(url.substr(0, base.size()), base);
        // Takes what lies between the site's address and the query. With a base of 20 characters
        // and the question mark at 32, it takes 12 characters from 20 on. Without a question mark
        // the count becomes huge and substr takes the rest.
        const std::string path = url.substr(base.size(), url.find('?') - base.size());
        const standin::SiteReply page =
            server.site().answer({.path = path, .params = {{"m", "html"}, {"p", "load"}, {"file", file}}});
        EXPECT_EQ(page.status, 200);
        // A status of 200 does not tell the two pages apart, but the title in the body does.
        EXPECT_NE(page.body.find(title), std::string::npos);
        advance(200ms);
        tap("userRulePopu/btn_back");
        ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::UserRulePopu); }));
        // The flag has to fall back on closing. If it stayed set, the check for true in the second
        // pass would hold without the page having done anything.
        EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
    }
    // A file name that is neither of the two pages must be answered with 404 and not with some
    // default page.
    EXPECT_EQ(server.site()
                  .answer({.path = "/duvurer_e5/", .params = {{"m", "html"}, {"p", "load"}, {"file", "../x"}}})
                  .status,
              404);
}

TEST_F(SettingsJourney, ANoticesLinkClosesTheListAndTheLobbyGoesWhereItLeads) {
    signIn();
    MyNoticeData->assign(
        {Notice{.title = "新版本", .content = "更新即可领奖。", .link_type = 6, .link_content = "去更新"},
         Notice{.title = "没有去处", .content = "只是看看。", .link_content = "知道了"}});
    // The link at index 1 closes the list and leads nowhere. The one at index 0, whose link_type
    // is 6, also brings up the update popup.
    for (const auto& [index, opens] : {std::pair{1, false}, std::pair{0, true}}) {
        SCOPED_TRACE(index);
        openSettings();
        tap("settingPopu/img_bg/btn_notice");
        ASSERT_TRUE(advanceUntil([] { return isShown("noticePopu/img_bg/sc_notice"); }));
        advance(400ms);
        const auto items = find<ScrollView>("noticePopu/img_bg/sc_notice").getChildren();
        ASSERT_EQ(items.size(), 2U);
        // The second starts where the first one's height ends.
        EXPECT_FLOAT_EQ(items[1]->getPos().y, items[0]->getPos().y + items[0]->getSize().height);
        // Looked up within its row, since both rows have a widget of this name and a path from the
        // top could not choose between them.
        tap(items[static_cast<std::size_t>(index)]->find("btn_link"));
        ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::NoticePopu); }));
        // Gives a window time to come up after the list has closed. Checked at once, the link that
        // leads nowhere would pass without proving anything.
        advance(400ms);
        EXPECT_EQ(open(WindowTag::UpdatePopu), opens);
        // Leaves the lobby bare for openSettings in the next pass. In the pass whose link leads
        // nowhere there is no such window to close.
        WindowManager::getInstance().closeWindowByTag(WindowTag::UpdatePopu);
        advance(400ms);
    }
}

TEST_F(SettingsJourney, ALongListOfNoticesScrollsToTheLastWhoseLinkStillLeads) {
    signIn();
    std::vector<Notice> notices;
    for (int i = 1; i <= 5; ++i)
        notices.push_back(Notice{.title = fmt::format("活动{}", i),
                                 .content = "每日登录即可领取金币。\n连续登录奖励更多。\n详情请见活动页面。",
                                 .link_content = "知道了"});
    // The last notice alone leads to the update popup, so seeing that popup at the end proves that
    // the tap reached this row and not one above it.
    notices.back().link_type = 6;
    notices.back().link_content = "去更新";
    MyNoticeData->assign(notices);
    openSettings();
    tap("settingPopu/img_bg/btn_notice");
    ASSERT_TRUE(advanceUntil([] { return isShown("noticePopu/img_bg/sc_notice"); }));
    advance(400ms);
    auto& list = find<ScrollView>("noticePopu/img_bg/sc_notice");
    const std::vector<DrawingBase*> items = list.getChildren();
    ASSERT_EQ(items.size(), 5U);
    // Refers into the popup and is good only while the popup lives, so nothing uses it after the
    // tap that closes the list.
    const DrawingBase& link = items.back()->find("btn_link");
    // Without this the test could pass on a list that fits its frame, where the wheel has nothing
    // to do.
    ASSERT_FALSE(isWithinFrame(link, list)) << "the notices are longer than their frame";
    // A negative turn moves towards the end of the list. The second that follows lets the
    // scrolling come to rest before the link is tapped.
    wheel(list, -20);
    advance(1s);
    ASSERT_TRUE(isWithinFrame(link, list)) << "the wheel brings the last notice up";
    tap(link);
    ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::NoticePopu); }));
    advance(400ms);
    EXPECT_TRUE(open(WindowTag::UpdatePopu));
}

TEST_F(SettingsJourney, AnOffersNotesLongerThanTheirBoxScrollToTheirLastLine) {
    signIn();
    std::string desc;
    // Eight lines end in a line break and the ninth, added below, does not, so the notes have nine
    // lines and no empty tenth that would count as their end.
    for (int line = 1; line <= 8; ++line) desc += fmt::format("{}. 优化牌桌的出牌手感；\n", line);
    desc += "9. 修复若干已知问题。";
    ASSERT_NO_FATAL_FAILURE(showOffer("1.8.0", desc));
    auto& notes = find<ScrollView>("updatePopu/img_bg/img_info_bg/sv_update_info");
    ASSERT_EQ(notes.getChildren().size(), 2U);
    const DrawingBase& lines = *notes.getChildren().back();
    // Measures again at each call, because scrolling moves the notes within the box. Both lower
    // edges are taken to the surface, with half a unit allowed for rounding: for a box ending at
    // 500, notes ending at 500.4 are in view and at 501 are not.
    const auto endInView = [&] {
        const float end = lines.convertPointToSurface({0, lines.getSize().height}).y;
        const float frameEnd = notes.convertPointToSurface({0, notes.getSize().height}).y;
        return end <= frameEnd + 0.5F;
    };
    ASSERT_FALSE(endInView()) << "the notes are longer than their box";
    // Negative y is upwards, and the content follows the finger, so the later lines come in from
    // below.
    drag(notes, {0, -600});
    advance(1s);
    EXPECT_TRUE(endInView()) << "a drag brings the last line up";
    EXPECT_FALSE(isWithinFrame(*notes.getChildren().front(), notes)) << "and the title out";
}

TEST_F(SettingsJourney, AnOffersTitleAndThreeLinesOfNotesShowWholeInTheirBox) {
    signIn();
    ASSERT_NO_FATAL_FAILURE(
        showOffer("1.7.0", "1. 新增四川血流玩法的好友房；\n2. 优化牌桌的出牌手感；\n3. 修复若干已知问题。"));
    const auto& notes = find<ScrollView>("updatePopu/img_bg/img_info_bg/sv_update_info");
    ASSERT_EQ(notes.getChildren().size(), 2U);
    const DrawingBase& lines = *notes.getChildren().back();
    // The position is measured within the box, and nothing has been scrolled. Notes that start at
    // 40 and are 90 high end at 130 and need a box at least that high.
    EXPECT_LE(lines.getPos().y + lines.getSize().height, notes.getSize().height) << "the last line is cut";
}

TEST_F(SettingsJourney, AForcedOfferCannotBeClosedAndItsBarFollowsTheDownload) {
    signIn();
    UpdateData& offer = *MyUpdateData;
    offer.status = 1;
    offer.update = true;
    offer.force = true;
    offer.verstr = "9.9.9";
    offer.setUrl("file:///bin/sh");
    offer.init = true;
    openSettings();
    tap("settingPopu/img_bg/btn_update");
    ASSERT_TRUE(advanceUntil([] { return isShown("updatePopu/img_bg/btn_get"); }));
    advance(400ms);
    EXPECT_EQ(find<Text>("updatePopu/img_bg/btn_get/text_get_title").getText(), "更新领奖");
    EXPECT_FALSE(isShown("updatePopu/img_bg/btn_close"));
    ASSERT_TRUE(open(WindowTag::UpdatePopu));
    // Pushed in at the display, so the key takes the game's own way to the popup instead of a
    // direct call to it.
    display().push(KeyInput{Key::Back});
    advance(500ms);
    EXPECT_TRUE(open(WindowTag::UpdatePopu)) << "Back leaves a forced offer open";
    // It asks whether to leave the game instead.
    WindowManager::getInstance().closeWindowByTag(WindowTag::LeaveGamePopu);
    advance(300ms);

    // An address that is no web page is never handed on.
    tap("updatePopu/img_bg/btn_get");
    EXPECT_EQ(shownToast(), "暂时无法更新，请稍后再试");

    auto& bar = find<Image>("updatePopu/img_bg/img_updateProgressBg/img_progress");
    const float full = find("updatePopu/img_bg/img_updateProgressBg").getSize().width;
    EXPECT_EQ(bar.getSize().width, 44);
    // The event carries a pointer to a local object that is gone when the lambda returns, so a
    // listener has to read it during the dispatch. The checks below rely on that too, as they
    // follow without advancing time.
    const auto progress = [](double downloaded, double total) {
        const Json data = Json::object({{"downloadSize", downloaded}, {"totalSize", total}});
        dispatch(Event::Call{.name = native::kUpdateVersion, .data = &data});
    };
    auto& percent = find<Text>("updatePopu/img_bg/img_updateProgressBg/text_percent");
    progress(1234, 5000);
    // 1234 of 5000 is 24.68 percent, and the text drops the fraction. The bar keeps it: were it
    // 444 wide when full, it would now be 44 + 400 * 0.2468, or about 142.7.
    EXPECT_EQ(percent.getText(), "24%");
    EXPECT_FLOAT_EQ(bar.getSize().width, 44 + (full - 44) * 1234.0F / 5000);
    // A total of zero gives nothing to divide by. It is sent after a real value, so that a text
    // reset to zero would be noticed.
    progress(10, 0);
    EXPECT_EQ(percent.getText(), "24%") << "without a total nothing changes";
    // 9000 of 5000 would be 180 percent, so both the text and the width have to be limited.
    progress(9000, 5000);
    EXPECT_EQ(percent.getText(), "100%");
    EXPECT_FLOAT_EQ(bar.getSize().width, full) << "the bar stops at its end";
}

TEST_F(SettingsJourney, TheRealNameFormChecksLengthsAndTheStandinTheDigits) {
    signIn();
    ASSERT_FALSE(account().isVerified);
    WindowManager::getInstance().open<AntiAddictionDoor>({}, WindowStyle::POPUP);
    ASSERT_TRUE(advanceUntil([] { return isShown("antiAddictionLayout/img_bg/btn_confirm"); }));
    advance(400ms);
    // Fills in both fields at each call, since a refused number may have been cleared from the
    // form, and then allows a second for the answer.
    const auto submit = [this](const std::string& name, const std::string& idcard) {
        typeInto("antiAddictionLayout/img_bg/et_name", name);
        typeInto("antiAddictionLayout/img_bg/et_id", idcard);
        tap("antiAddictionLayout/img_bg/btn_confirm");
        advance(1s);
    };

    // Cut at a whole character within 16 bytes.
    typeInto("antiAddictionLayout/img_bg/et_name", "一二三四五六七");
    // These characters take three bytes each in UTF-8: five make 15 and fit, while a sixth would
    // make 18. A cut at exactly 16 bytes would leave a broken character.
    EXPECT_EQ(find<EditText>("antiAddictionLayout/img_bg/et_name").getText(), "一二三四五");
    // The first name is one character and the second four, both with a number of full length. The
    // third case has a good name and a number of 17 characters, one too few, so each refusal has a
    // single cause.
    for (const auto& [name, idcard, refusal] : {std::tuple{"李", "110101199003071234", "请输入有效的姓名"},
                                                std::tuple{"欧阳明月", "110101199003071234", "请输入有效的姓名"},
                                                std::tuple{"李雷", "11010119900307123", "请输入有效的身份证号码"}}) {
        SCOPED_TRACE(name);
        submit(name, idcard);
        EXPECT_EQ(shownToast(), refusal);
    }
    EXPECT_FALSE(account().isVerified);

    // Of the right length but no card's number: the stand-in refuses, and the number is gone from the form.
    submit("李雷", "11010119900307ABCD");
    EXPECT_EQ(shownToast(), "认证失败，请核对姓名和身份证号码");
    EXPECT_TRUE(open(WindowTag::AntiAddictionPopu));
    EXPECT_EQ(find<EditText>("antiAddictionLayout/img_bg/et_id").getText(), "");
    EXPECT_FALSE(MyBaseInfoData->antiAddiction.get());

    // Letters in the last four places were refused above, but an X in the very last place is
    // accepted.
    submit("韩梅梅", "11010119900307123X");
    EXPECT_EQ(shownToast(), "认证成功");
    ASSERT_TRUE(advanceUntil([] { return !open(WindowTag::AntiAddictionPopu); }));
    EXPECT_TRUE(account().isVerified);
    EXPECT_TRUE(MyBaseInfoData->antiAddiction.get());

    // Neither side keeps the number it was given: not the stand-in's record, nor any file of the game's.
    EXPECT_EQ(server.save().encode().find("11010119900307"), std::string::npos);
    // Searches for the first 14 characters, which the numbers submitted above have in common, so a
    // refused number left in a file is found as well as the accepted one. Subfolders are included.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.dataDirectory)) {
        if (!entry.is_regular_file()) continue;
        const auto content = readFile(entry.path().string());
        // A file that cannot be read must fail the test, not count as one without the number.
        ASSERT_TRUE(content.has_value()) << entry.path();
        EXPECT_EQ(content->find("11010119900307"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace mj
