// The player's own page against the stand-in: the profile's edits are sent once, on leaving the page, and kept by
// the server across a restart; the best records follow the hands really played; the red-packet logs come a page
// at a time.
#include "app/app.h"
#include "app/popup_doors.h"
#include "base/saturating.h"
#include "engine/keyboard.h"
#include "model/economy/red_packet_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/table/level_config_data.h"
#include "model/welfare/lobby_news.h"
#include "net/socket_mgr.h"
#include "protocol/coins.h"
#include "protocol/packets/web_tunnel.h"
#include "protocol/tile.h"
#include "screens/table/card.h"
#include "screens/table/room_controller.h"
#include "screens/user/user_popu.h"
#include "support/journey/table_journey.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_editor.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>
#include <iostream>
#include <limits>

namespace mj {
namespace {

using testing::Contains;

class UserPageJourney : public TableJourney {
protected:
    // Brings a fresh game to a lobby with its popups closed, so that the avatar can be tapped. The
    // recorder is connected last, which keeps the requests of the sign-in itself out of `methods`.
    void signInAtLobby() {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        closeLobbyPopups();
        advance(1s);
        // Must be connected once per test: a second recorder would enter each request twice, and
        // openPage, which waits for exactly one user#getinfo, would fail.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>()) methods.push_back(methodOf(*request));
        });
    }

    // Joins the two names in the envelope with a hash sign: m "user" and p "getinfo" give
    // "user#getinfo", the form in which the tests count requests.
    static std::string methodOf(const PhpRequest& request) {
        return request.envelope["m"].asString() + "#" + request.envelope["p"].asString();
    }

    /// Opens the page from the lobby's avatar and waits for the profile that it asks for.
    UserPopu& openPage() {
        // Emptied before the tap, not after it. A user#getinfo left from an earlier visit would
        // end the wait below at once, and together with the new one it would make two, which the
        // wait for one never accepts.
        methods.clear();
        tapWhenShown("btn_head");
        EXPECT_TRUE(advanceUntil([] { return page() != nullptr; }));
        EXPECT_TRUE(advanceUntil([this] { return std::ranges::count(methods, "user#getinfo") == 1; }));
        advance(1s);
        return *page();
    }

    // Null while no window carries the tag, since a dynamic_cast of null is null. openPage waits
    // for this to become non-null and leavePage for it to become null again.
    static UserPopu* page() {
        return dynamic_cast<UserPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::UserPopu));
    }

    // Waits for the window to go and then one second more. The edits are sent on leaving, so that
    // second is what lets a test count the update, or claim that there was none.
    void leavePage() {
        tap("btn_back");
        ASSERT_TRUE(advanceUntil([] { return page() == nullptr; }));
        advance(1s);
    }

    // Reads the text that the field draws, which can differ from what was typed: the page drops a
    // percent sign and cuts a name that is too long.
    static std::string shownNick() { return find<EditText>("img_inner_bg/img_nick_bg/et_nick").shownText(); }

    /// Opens the field's editor, replaces its text with `text` and confirms it.
    void typeNick(const std::string& text) {
        // The tap must open an editor, as the keys that follow go to the keyboard and not to a
        // named widget. Selecting everything and erasing it first makes the result independent of
        // the old name. An empty `text` skips the input and confirms an empty field.
        tap("img_inner_bg/img_nick_bg/et_nick");
        ASSERT_NE(TextEditor::current(), nullptr);
        press(Key::SelectAll);
        press(Key::Backspace);
        if (!text.empty()) {
            ASSERT_TRUE(Keyboard::getInstance().receive(TextInput{text}));
        }
        press(Key::Enter);
        advance(100ms);
    }

    // A key that the keyboard reports as not received fails the test here, rather than later as a
    // puzzling difference in the text.
    static void press(Key key) { ASSERT_TRUE(Keyboard::getInstance().receive(KeyInput{key})); }

    standin::Account& account() { return *server.accounts().find(MyUserData->id.get()); }

    std::vector<std::string> methods;
};

TEST_F(UserPageJourney, ANicknameOfWideLettersStaysWithinItsField) {
    signInAtLobby();
    // Set on the server and not typed, so that the first check is about a name that arrives with
    // the profile; the typed one is checked further down.
    account().nick = std::string(20, 'W');
    openPage();
    const auto& box = find("img_inner_bg/img_nick_bg");
    const auto& field = find<EditText>("img_inner_bg/img_nick_bg/et_nick");
    // Measured anew at each call, because the field may be drawn at another scale after each name.
    // getSize does not show the shrinking, so the right edge is carried to the surface to get the
    // end as drawn. The box keeps its size and is measured once.
    const auto fieldEnd = [&field] { return field.convertPointToSurface({field.getSize().width, 0}).x; };
    const float boxEnd = box.convertPointToSurface({box.getSize().width, 0}).x;
    EXPECT_EQ(shownNick(), std::string(20, 'W'));
    EXPECT_LE(fieldEnd(), boxEnd);
    // Typed afresh, and then a short name, which is drawn at its size again.
    typeNick(std::string(19, 'M'));
    EXPECT_LE(fieldEnd(), boxEnd);
    typeNick("Li");
    // The distance between the drawn edges equals the field's own size only at scale one, so this
    // fails if the shrinking for the long names were left in place.
    EXPECT_EQ(field.convertPointToSurface({field.getSize().width, 0}).x - field.getAbsolutePos().x,
              field.getSize().width);
}

// Sets the balances straight in the model while the page is open, so it also checks that the texts
// are fitted again at each change and not just when the page is built.
TEST_F(UserPageJourney, TheLargestBalancesStayShortOfWhatStandsAfterThem) {
    signInAtLobby();
    openPage();
    auto& coins = find<Text>("img_inner_bg/text_coin");
    auto& vouchers = find<Text>("img_inner_bg/view_huafee/text_huafee");
    const auto endOf = [](const DrawingBase& node) { return node.convertPointToSurface({node.getSize().width, 0}).x; };
    const auto startOf = [](const DrawingBase& node) { return node.convertPointToSurface({0, 0}).x; };
    // The balances stand on the line of the recharge button and of the vouchers' frame, shrunk or not.
    const auto middleOf = [](const DrawingBase& node) {
        return node.convertPointToSurface({0, node.getSize().height / 2}).y;
    };
    const float recharge = startOf(find("img_inner_bg/btn_recharge"));
    // The vouchers must end before whichever comes first, the right edge of their frame or the
    // left edge of the exchange button.
    const float frame = std::min(endOf(find("img_inner_bg/view_huafee")), startOf(find("img_inner_bg/btn_exchange")));
    for (const Coins most : {Coins{kMostVouchersCarried}, std::numeric_limits<Coins>::max()}) {
        MyUserData->setMoney(most);
        // The vouchers are held as an int while the loop counts in Coins, so the largest Coins
        // value is brought down to what an int can hold instead of wrapping to some small or
        // negative number, which would fit without any shrinking.
        MyUserData->huaFee.set(saturatingCast<int>(most));
        EXPECT_EQ(coins.getText(), ToolKit::skipMoney(most));
        EXPECT_LE(endOf(coins), recharge) << most;
        EXPECT_LE(endOf(vouchers), frame) << most;
        // Shrinking must not push the text to the left over the vouchers' picture either.
        EXPECT_GE(startOf(vouchers), startOf(find("img_inner_bg/view_huafee/img_huafee"))) << most;
        // A text shrunk about its top corner would rise off the line, so the middles are compared.
        // Half a unit is left for rounding.
        EXPECT_NEAR(middleOf(coins), middleOf(find("img_inner_bg/btn_recharge")), 0.5) << most;
        EXPECT_NEAR(middleOf(vouchers), middleOf(find("img_inner_bg/view_huafee")), 0.5) << most;
    }
    // A balance that fits is drawn at its size.
    MyUserData->huaFee.set(8);
    // Follows the largest values on purpose: the text was shrunk just before, and its drawn width
    // must return to its own size for a single digit.
    EXPECT_FLOAT_EQ(endOf(vouchers) - startOf(vouchers), vouchers.getSize().width);
}

TEST_F(UserPageJourney, LeavingThePageUnchangedSendsNothingAndKeepsTheSpacesOfANickname) {
    signInAtLobby();
    account().nick = "Li Lei";
    UserPopu& popup = openPage();
    EXPECT_EQ(shownNick(), "Li Lei");
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get()) << "the lobby hides behind the page";
    // Changing the sex and back is no change.
    tap("img_inner_bg/btn_female");
    tap("img_inner_bg/btn_male");
    // The last tap returns to the sex that a new guest has. The page must therefore compare the
    // final choice with the one it was given; if it merely noted that a button was tapped, an
    // update would be sent.
    tap("img_inner_bg/btn_female");
    // The real-name button follows the verification.
    EXPECT_EQ(find<Text>("btn_authenticate/text_title").getText(), "实名认证");
    // Changed in the model with the page already open: the title and the button must both follow
    // without a new visit.
    MyBaseInfoData->antiAddiction.set(true);
    EXPECT_EQ(find<Text>("btn_authenticate/text_title").getText(), "已认证");
    EXPECT_FALSE(find<Button>("img_inner_bg/btn_authenticate").getEnable());
    EXPECT_EQ(popup.tab(), UserPopu::Tab::Profile);
    leavePage();
    // Covers the whole visit, as openPage emptied the list and leavePage waited a second after the
    // window closed.
    EXPECT_THAT(methods, testing::Not(Contains("user#updateinfo")));
    EXPECT_EQ(account().nick, "Li Lei");
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());

    // An emptied field keeps the name.
    openPage();
    // A second visit, so that the empty name is the sole edit. It must neither be sent nor replace
    // the name on the server.
    typeNick("");
    leavePage();
    EXPECT_THAT(methods, testing::Not(Contains("user#updateinfo")));
    EXPECT_EQ(account().nick, "Li Lei");
}

TEST_F(UserPageJourney, ANicknameWithAMarkThatNoOneSeesIsRefusedWithTheServersReason) {
    signInAtLobby();
    account().nick = "Li Lei";
    openPage();
    typeNick("李\xe2\x80\x8b雷"); // a zero-width space, which the field does not draw
    leavePage();
    // The page does send this name, since the refusal is the server's to make. One request and no
    // repeat is expected, and the toast then carries the reason.
    EXPECT_EQ(std::ranges::count(methods, "user#updateinfo"), 1);
    EXPECT_TRUE(advanceUntil([] { return shownToast() == "昵称中含有看不见的字符，请重新输入"; })) << shownToast();
    EXPECT_EQ(account().nick, "Li Lei");
    // The refused name must not stay on the client either, so both the model and a newly opened
    // page are checked for the old one.
    EXPECT_EQ(MyUserData->nick.get(), "Li Lei");
    openPage();
    EXPECT_EQ(shownNick(), "Li Lei");
}

TEST_F(UserPageJourney, TheNicknameSexAndTitleChangedAreKeptByTheServerAcrossARestart) {
    signInAtLobby();
    // Set before the page is opened, so that the profile it fetches already carries the level and
    // the list of titles that goes with it.
    account().level = 9; // four titles are open to the player
    openPage();
    ASSERT_EQ(MyUserData->tarr->size(), 4U);
    EXPECT_EQ(find<Button>("img_inner_bg/btn_female").getFile(), "user/check_box2.png") << "a new guest is a woman";

    // The percent sign is taken out and the characters around it stay, so seven characters remain
    // of the eight typed.
    typeNick("百分之%百的牌友");
    EXPECT_EQ(shownNick(), "百分之百的牌友") << "the sign goes";
    // The characters begin at bytes 0, 3, 6 and so on. The seventh begins at 18, below 20, and is
    // kept whole although it ends at 21; the eighth would begin at 21 and is dropped. No character
    // is ever cut in its middle.
    typeNick("长长的昵称一共八个"); // nine characters of three bytes: the first seven begin within 20 bytes
    EXPECT_EQ(shownNick(), "长长的昵称一共");
    typeNick("Li Lei");
    tap("img_inner_bg/btn_male");
    tap("img_inner_bg/btn_choose");
    ASSERT_TRUE(isShown("img_inner_bg/img_title_choose_bg"));
    // The rows are named by the id of their title, so this picks title 2, the value expected on
    // the account below. Picking closes the chooser and changes the text at once, while the server
    // hears of it on leaving.
    tap("img_title_choose_bg/sc_title_choose/2");
    EXPECT_FALSE(isShown("img_inner_bg/img_title_choose_bg"));
    EXPECT_EQ(find<Text>("btn_title_bg/text_user_title").getText(), "小有名气");
    leavePage();
    // Three things were changed and the name was typed three times, yet a single request carries
    // the final state of them all.
    EXPECT_EQ(std::ranges::count(methods, "user#updateinfo"), 1);
    ASSERT_TRUE(advanceUntil([this] { return account().nick == "Li Lei"; }));
    // On the account 0 stands for the male button tapped above.
    EXPECT_EQ(account().sex, 0);
    EXPECT_EQ(account().titleId, 2);
    EXPECT_EQ(MyUserData->nick.get(), "Li Lei");
    EXPECT_EQ(MyUserData->title.get(), "小有名气");

    restartGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    // A returning player is shown the notices first, and the day's sign-in after them.
    ASSERT_TRUE(advanceUntil([] { return MyNoticeData->init.get(); }));
    closeLobbyPopups();
    EXPECT_EQ(MyUserData->nick.get(), "Li Lei");
    openPage();
    EXPECT_EQ(shownNick(), "Li Lei");
    EXPECT_EQ(find<Button>("img_inner_bg/btn_male").getFile(), "user/check_box2.png");
    EXPECT_EQ(find<Text>("btn_title_bg/text_user_title").getText(), "小有名气");
    // The chooser has not been opened on this visit, so the mark's own visibility is asked for,
    // not whether it can be seen on the screen.
    EXPECT_TRUE(find("img_title_choose_bg/sc_title_choose/2/img_chosen").getVisible());
}

TEST_F(UserPageJourney, TheTitleChooserScrollsToTitlesBelowItsThreeRowsAndOpensOnTheOneWorn) {
    signInAtLobby();
    account().level = 20;
    openPage();
    ASSERT_GT(MyUserData->tarr->size(), 3U);
    // The titles are held in the order of their ids, so the last entry is the lowest row of the
    // chooser. With more than three titles it starts out of view, which is why the wheel is needed
    // before the tap.
    const std::string last = std::to_string(MyUserData->tarr->rbegin()->first);
    tap("img_inner_bg/btn_choose");
    wheel("img_title_choose_bg/sc_title_choose", -10);
    advance(1s);
    tap("img_title_choose_bg/sc_title_choose/" + last);
    EXPECT_EQ(find<Text>("btn_title_bg/text_user_title").getText(), MyUserData->tarr->rbegin()->second);

    // Worn, the last title is the one that the chooser opens on, lit and in view, on a later visit too.
    leavePage();
    ASSERT_TRUE(advanceUntil([this, &last] { return std::to_string(account().titleId) == last; }));
    openPage();
    // The list and its rows exist before the chooser is opened, so both can be looked up here and
    // checked once it is open.
    auto& list = find<ScrollView>("img_title_choose_bg/sc_title_choose");
    const DrawingBase& worn = find("img_title_choose_bg/sc_title_choose/" + last);
    tap("img_inner_bg/btn_choose");
    EXPECT_TRUE(worn.find("img_chosen").getVisible());
    EXPECT_TRUE(isWithinFrame(worn, list));
    // The first row being out of view proves that the list was scrolled to the worn title, and not
    // that it is tall enough to show them all.
    EXPECT_FALSE(isWithinFrame(*list.getChildren().front(), list));
}

TEST_F(UserPageJourney, TheBestRecordShowsTheHandWonAtTheTable) {
    // The wall deals 12 tiles in four runs and a single 4p, 13 in all. The drawn 4p completes the
    // pair and the win, which gives the 14 tiles counted on the page below.
    sitWith(GameType::GBMJ, standin::ChosenWall{.mine = "123m 456m 789m 123p 4p", .myDraws = "4p"});
    ASSERT_NO_FATAL_FAILURE(winAndLeave());
    // This test comes to the lobby from a table and not through signInAtLobby, so it connects the
    // recorder itself. Without it openPage would wait for a user#getinfo that is never noted.
    server.requested.connect(scope, [this](const Packet& packet) {
        if (const auto* request = packet.as<PhpRequest>()) methods.push_back(methodOf(*request));
    });
    // The figures expected on the page are read from the server's record, so the test does not
    // depend on how much this hand pays.
    const standin::BestRecord& kept = account().bestRecords.at(static_cast<int>(GameType::GBMJ));
    ASSERT_EQ(kept.hands, 1);

    openPage();
    tap("view_title/btn_best_grade");
    ASSERT_TRUE(advanceUntil([] { return find<ScrollView>("sv_best_grade").getChildren().size() > 6; }));
    std::vector<std::string> texts;
    // The texts are gathered without regard to their places, so a change of layout does not break
    // the checks as long as the same figures are shown.
    for (const Text* text : below<Text>(find("sv_best_grade"))) texts.push_back(text->getText());
    EXPECT_THAT(texts, Contains("1"));
    EXPECT_THAT(texts, Contains(std::to_string(kept.biggestWin)));
    EXPECT_THAT(texts, Contains(std::to_string(kept.bestScore) + "番"));
    EXPECT_EQ(below<Card>(find("sv_best_grade/view_tiles")).size(), 14U) << "the winning hand, tile by tile";
    EXPECT_FALSE(isShown("text_no_grade"));

    // Another rule set has no hands yet; coming back draws the first from what was fetched.
    tap("sv_best_grade_menu/btn_gdmj");
    ASSERT_TRUE(advanceUntil([] { return isShown("text_no_grade"); }));
    const auto asked = std::ranges::count(methods, "user#getuserbestdata");
    // One request for the rule set that the tab opened on and one for the rule set just tapped.
    EXPECT_EQ(asked, 2);
    tap("sv_best_grade_menu/btn_gbmj");
    // The second tap falls on the button that is already lit; neither may ask the server again, as
    // the first answer is still held.
    tap("sv_best_grade_menu/btn_gbmj");
    advance(1s);
    EXPECT_EQ(std::ranges::count(methods, "user#getuserbestdata"), asked);
    EXPECT_FALSE(isShown("text_no_grade"));
}

TEST_F(UserPageJourney, TheBestRecordMenuOpensOnTheLastRuleSetInViewAndReachesEveryOne) {
    signInAtLobby();
    const std::vector<GameType> types = MyLevelConfigData->getSupportGameTypeTb();
    // With all eight the menu is longer than its frame, which the checks on its first and last
    // button rely on.
    ASSERT_EQ(types.size(), 8U);
    // Must be set before the page is opened, because the menu takes its first choice from the last
    // rule set played.
    GameConfig::getInstance().setLastType(types.back());
    openPage();
    tap("view_title/btn_best_grade");
    advance(1s);
    auto& menu = find<ScrollView>("sv_best_grade_menu");
    const std::vector<DrawingBase*> buttons = menu.getChildren();
    ASSERT_EQ(buttons.size(), types.size());
    const auto& last = dynamic_cast<const Button&>(*buttons.back());
    EXPECT_EQ(last.getFile(), "help/btn_selected.png");
    EXPECT_TRUE(isWithinFrame(last, menu)) << "the lit button is brought into view";
    EXPECT_FALSE(isWithinFrame(*buttons.front(), menu));

    // Turns back to the top, since the first button was just shown to be out of view and has to be
    // reached before it can be tapped.
    wheel(menu, 10);
    advance(1s);
    tap(*buttons.front());
    advance(1s);
    EXPECT_EQ(dynamic_cast<const Button&>(*buttons.front()).getFile(), "help/btn_selected.png");
    drag(menu, {0, -900});
    advance(1s);
    // The button before the last is used because the last was lit when the menu opened. This one
    // has not been chosen yet, so its lit picture can come only from the tap.
    ASSERT_TRUE(isWithinFrame(*buttons.at(buttons.size() - 2), menu)) << "a drag reaches the end of the menu";
    tap(*buttons.at(buttons.size() - 2));
    advance(1s);
    EXPECT_EQ(dynamic_cast<const Button&>(*buttons.at(buttons.size() - 2)).getFile(), "help/btn_selected.png");
}

TEST_F(UserPageJourney, ABestHandOfManyPatternsScrollsToItsLastPattern) {
    signInAtLobby();
    Json patterns = Json::object();
    std::vector<std::string> names;
    // Walks up the ids until nine have a name for this rule set; an id without one is passed over.
    // The names are kept in the order of the ids, so the last of them is the pattern expected
    // lowest on the page.
    for (int id = 1; id <= 40 && names.size() < 9; ++id) {
        if (const auto name = MyFanXingConfig->getName(GameType::GBMJ, id)) {
            patterns.set(std::to_string(id), 1);
            names.push_back(*name);
        }
    }
    ASSERT_EQ(names.size(), 9U) << "three lines of patterns, which reach below the frame";
    Json holds = Json::array();
    for (const Tile tile : parseTiles("123m 456m 789m 123p 44p")) holds.push(tile.value());
    // Written straight into the account in place of a hand played at the table, as a win with nine
    // patterns would be hard to deal. The hand is stored as encoded text, which the page has to
    // take apart.
    account().bestRecords[static_cast<int>(GameType::GBMJ)] = {
        .hands = 3,
        .biggestWin = 500,
        .bestScore = 9,
        .bestHand = Json::object({{"holds", std::move(holds)}, {"fanxing", std::move(patterns)}}).encode()};
    GameConfig::getInstance().setLastType(GameType::GBMJ);
    openPage();
    tap("view_title/btn_best_grade");
    ASSERT_TRUE(advanceUntil([] { return find<ScrollView>("sv_best_grade").getChildren().size() > 6; }));

    auto& view = find<ScrollView>("sv_best_grade");
    const Text* lastPattern = nullptr;
    // Runs through all the texts without stopping at the first match, so if the name is drawn
    // twice the later one is taken.
    for (const Text* text : below<Text>(view))
        if (text->getText() == names.back()) lastPattern = text;
    ASSERT_NE(lastPattern, nullptr);
    EXPECT_FALSE(isWithinFrame(*lastPattern, view));
    wheel(view, -10);
    advance(1s);
    EXPECT_TRUE(isWithinFrame(*lastPattern, view)) << "the wheel brings the last pattern up";
    // The finger moves down, which brings the top of the record back and sends the last pattern
    // out below the frame again.
    drag(view, {0, 900});
    advance(1s);
    EXPECT_FALSE(isWithinFrame(*lastPattern, view));
}

/// The page on a narrow and on a wide screen.
class BestHandLayout : public UserPageJourney, public testing::WithParamInterface<PixelSize> {
protected:
    // The screen gets its size in the constructor, before signInAtLobby starts the game, so that
    // the page is laid out for that width from the beginning.
    BestHandLayout() { setScreen(GetParam()); }

    // Turns the written notation into the list of tile values that a stored hand holds: "44p"
    // gives two equal numbers.
    static Json tileList(const char* notation) {
        Json list = Json::array();
        for (const Tile tile : parseTiles(notation)) list.push(tile.value());
        return list;
    }
    /// The first `count` flowers, by their bytes.
    static Json flowers(int count) {
        // The values run on from 0x51, so a count of 8 gives 0x51 to 0x58.
        Json list = Json::array();
        for (int flower = 0; flower < count; ++flower) list.push(0x51 + flower);
        return list;
    }
};

TEST_P(BestHandLayout, TheLongestBestHandFitsItsPanelOnOneLine) {
    signInAtLobby();
    GameConfig::getInstance().setLastType(GameType::GBMJ);
    struct Hand {
        const char* what;
        Json text;
        std::size_t tiles;
    };
    // The plain hand has to stay first, because its tiles set the full width that the others are
    // measured against. The last count is 4 kongs of 4 tiles, a pair and 8 flowers: 16 + 2 + 8 =
    // 26, though each kong is stored as one tile.
    const Hand hands[] = {
        {"a plain hand", Json::object({{"holds", tileList("123m 456m 789m 123p 44p")}}), 14},
        {"two flowers", Json::object({{"hua", flowers(2)}, {"holds", tileList("123m 456m 789m 123p 44p")}}), 16},
        // Four kongs, two of them concealed, a pair and the eight flowers: the longest hand that a win records.
        {"four kongs and eight flowers",
         Json::object({{"gang", tileList("1m 9p")},
                       {"angang", tileList("5s 1z")},
                       {"hua", flowers(8)},
                       {"holds", tileList("77s")}}),
         26},
    };
    float fullWidth = 0;
    for (const Hand& hand : hands) {
        // Replaced before each visit, so that the page opened next fetches this hand.
        account().bestRecords[static_cast<int>(GameType::GBMJ)] = {
            .hands = 3, .biggestWin = 500, .bestScore = 88, .bestHand = hand.text.encode()};
        openPage();
        tap("view_title/btn_best_grade");
        ASSERT_TRUE(advanceUntil([] { return find<ScrollView>("sv_best_grade").getChildren().size() > 6; }));
        advance(1s);
        auto& view = find<ScrollView>("sv_best_grade");
        const std::vector<Card*> cards = below<Card>(find("sv_best_grade/view_tiles"));
        ASSERT_EQ(cards.size(), hand.tiles) << hand.what;
        // Each tile's pictures, which its own box does not bound: it is placed by its middle.
        std::vector<Image*> pictures;
        // A card may hold pictures that are not shown, and these would spoil the checks on frame
        // and line, so they are left out.
        for (Card* card : cards)
            for (Image* picture : below<Image>(*card))
                if (picture->isShown()) pictures.push_back(picture);
        ASSERT_FALSE(pictures.empty()) << hand.what;
        for (const Image* picture : pictures)
            EXPECT_TRUE(isWithinFrame(*picture, view)) << hand.what << ": " << picture->getFile() << " is cut";
        const Image& first = *pictures.front();
        // Measured on the surface, from edge to edge, so that any shrinking of the tiles counts.
        const float width =
            first.convertPointToSurface({first.getSize().width, 0}).x - first.convertPointToSurface({}).x;
        // Zero means not yet measured, so the first hand sets it and the later ones leave it
        // alone.
        if (fullWidth == 0) fullWidth = width;
        // Drawn smaller only where it must be, and never too small to read.
        if (hand.tiles == 14) {
            EXPECT_FLOAT_EQ(width, fullWidth) << hand.what;
        }
        EXPECT_GE(width, fullWidth * 0.55F) << hand.what;
        // On one line.
        for (const Image* picture : pictures)
            EXPECT_NEAR(picture->convertPointToSurface({}).y, first.convertPointToSurface({}).y, 20) << hand.what;
        // The next round opens the page from the lobby's avatar again, so the window must be gone
        // by then.
        ASSERT_NO_FATAL_FAILURE(leavePage());
    }
}

INSTANTIATE_TEST_SUITE_P(BothWidths, BestHandLayout, testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             // The name of a case may hold letters, digits and underscores, so the
                             // two sizes are joined by an x, as in 1280x720.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(UserPageJourney, TheSentLogComesTenAtATimeWithOneRequestOnItsWay) {
    signInAtLobby();
    // Enough for the 25 sendings, whose amounts run from 100 to 124 and come to 2800 together.
    account().money = 1'000'000;
    for (int i = 0; i < 25; ++i) {
        GameSocketMgr->sendMsg(WebCommand::SEND_RED_PACKET_PHP_REQUEST,
                               Json::object({{"money", 100 + i}, {"num", 8}, {"msg", "恭喜发财"}}), false);
    }
    // The toasts of the sendings go before the tabs are tapped.
    ASSERT_TRUE(advanceUntil([] { return !isShown("toastShade"); }, 20s));
    openPage();
    // This button leads to the sent log, whose list lies under red_send_view.
    tap("view_title/red_packet_get");
    UserPopu& popup = *page();
    RedPacketLogView& log = *popup.log(RedPacketLog::Sent);
    ASSERT_TRUE(advanceUntil([&log] { return log.entries().count() == 10; }));
    EXPECT_EQ(find<Text>("red_send_view/mine_bg/desc_text").getText(), "发出25个红包");

    // Counts from openPage on, so the page of ten that came on opening the tab is the first.
    const auto pages = [this] { return std::ranges::count(methods, "redenvelope#sendlog"); };
    // Reaching the end twice before the answer asks once.
    log.onReachEnd();
    // No time passes between the two calls, so the answer to the first cannot have arrived. The
    // second must be dropped while that request is on its way, or the same ten entries would be
    // fetched twice.
    log.onReachEnd();
    ASSERT_TRUE(advanceUntil([&log] { return log.entries().count() == 20; }));
    // Leaves time for the answer to a wrongly sent third request, which would lift the count above
    // 20.
    advance(1s);
    EXPECT_EQ(log.entries().count(), 20U);
    EXPECT_EQ(pages(), 2);

    // The wheel carries the list to its end.
    wheel("red_send_view/list_bg/list", -40);
    ASSERT_TRUE(advanceUntil([&log] { return log.entries().count() == 25; }));
    // A `next` of 0 marks the end of the log: after pages of 10, 10 and 5 there is nothing left to
    // ask for, and reaching the end again stays quiet.
    EXPECT_EQ(log.entries().next, 0);
    EXPECT_EQ(pages(), 3);
    log.onReachEnd();
    advance(1s);
    EXPECT_EQ(pages(), 3) << "the server has no more";

    // A tab change shows the held entries again without asking.
    tap("view_title/btn_best_grade");
    tapWhenShown("view_title/red_packet_get");
    advance(1s);
    EXPECT_EQ(pages(), 3);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST_F(UserPageJourney, TheRedPacketTabsFollowTheSwitchAndTheMyPacketsLinkOpensOnTheReceivedLog) {
    signInAtLobby();
    ASSERT_TRUE(RedPacketConfig::getInstance().open.get()) << "the stand-in has red packets on";
    // The page is opened through its door here and not by openPage, so the list has to be emptied
    // by hand.
    methods.clear();
    // Index 3 leads to the received log while red packets are on. The same call further down, with
    // the switch off, must fall back to the profile.
    app->enter2Scene<UserDoor>(true, {.index = 3}, WindowStyle::NORMAL);
    ASSERT_TRUE(advanceUntil([] { return page() != nullptr; }));
    EXPECT_EQ(page()->tab(), UserPopu::Tab::ReceivedLog);
    EXPECT_TRUE(isShown("red_get_view"));
    ASSERT_TRUE(advanceUntil([this] { return std::ranges::count(methods, "redenvelope#getlog") == 1; }));
    ASSERT_TRUE(advanceUntil([] { return page()->log(RedPacketLog::Received)->hasFirstPage(); }));
    WindowManager::getInstance().closeWindowByTag(WindowTag::UserPopu);
    advance(1s);

    // Switched off while the page is closed, so that the next page is built without the red-packet
    // tabs.
    RedPacketConfig::getInstance().open.set(false);
    app->enter2Scene<UserDoor>(true, {.index = 3}, WindowStyle::NORMAL);
    ASSERT_TRUE(advanceUntil([] { return page() != nullptr; }));
    EXPECT_EQ(page()->tab(), UserPopu::Tab::Profile);
    EXPECT_FALSE(isShown("view_title/red_packet_send"));
    EXPECT_FALSE(isShown("view_title/red_packet_get"));
    // With the two red-packet buttons hidden the best-record button closes the row, and it is
    // drawn with the picture for the right end.
    EXPECT_EQ(find<Button>("view_title/btn_best_grade").getFile(), "common/scenc_title_right_bg1.png");
    // The log is not merely hidden: with the switch off the page holds none, so callers of log()
    // must expect null.
    EXPECT_EQ(page()->log(RedPacketLog::Received), nullptr);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST_F(UserPageJourney, APhotoThatTheDeviceCouldNotTakeIsToldAndLeavesTheAvatar) {
    signInAtLobby();
    openPage();
    // Kept as a copy, since the check at the end needs the picture from before the attempt.
    const std::string before = find<Mask>("img_portrait/img_head").getFile();
    tap("img_inner_bg/btn_portrait");
    tapWhenShown("img_bg/btn_takePhoto");
    // Asked again at each step, as the toast may not exist yet or may still be without a text;
    // both count as not yet shown.
    ASSERT_TRUE(advanceUntil([] {
        DrawingBase* toast = stageRoot().tryFind("alarmTip");
        const auto texts = toast ? below<Text>(*toast) : std::vector<Text*>{};
        return !texts.empty() && texts.front()->getText() == "保存头像失败";
    }));
    advance(1s);
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::PortraitPopu), nullptr);
    EXPECT_EQ(find<Mask>("img_portrait/img_head").getFile(), before);
    // Nothing may be left noted for upload after a photo that failed.
    EXPECT_TRUE(MyUserData->uploadTemp.get().empty());
}

} // namespace
} // namespace mj
