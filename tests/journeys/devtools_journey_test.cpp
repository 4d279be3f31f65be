// The test tools of a test build against the stand-in: the strip that opens them, guest accounts and their history,
// servers, reconnects, every seat's hand, table changes, coin edits and recording the input.
#include "app/native/native_event.h"
#include "engine/event_dispatcher.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "model/social/world_chat.h"
#include "net/socket_mgr.h"
#include "platform/native/native_names.h"
#include "protocol/packets/room_entry.h"
#include "screens/devtools/robot_cards_popu.h"
#include "screens/devtools/test_tool_popu.h"
#include "screens/table/card.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

// Drives the test tools through their own controls and checks what follows in toasts, settings,
// the connection and the open windows. The fixture switches the test build on before the game
// starts; a test then starts the game and signs in, or sits down at a table, and reaches the
// controls by their paths below the tools window. Time moves when a test advances it, so a check
// that depends on a motion, an answer or a timer comes after a wait. The game's singletons hold
// the state that the tools change, so ids and coins needed for a later comparison are copied
// first.
constexpr char kTools[] = "testToolPopu/img_bg/";

// The view becomes a string first, as a char array and a string_view cannot be added. A nested
// path works too: "record_btn/title_text" gives "testToolPopu/img_bg/record_btn/title_text".
std::string tool(std::string_view control) {
    return kTools + std::string(control);
}

// Converts two opposite corners and sorts them, so that the size stays positive even where an axis
// is flipped: corners (10, 50) and (30, 20) give x 10, y 20, width 20, height 30. Two corners
// describe the area only of a node that is not tilted.
Rect onScreen(const DrawingBase& drawing) {
    const Vec2 from = drawing.convertPointToSurface({});
    const Vec2 to = drawing.convertPointToSurface({drawing.getSize().width, drawing.getSize().height});
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

/// The texts and tiles below `node` that lie partly under `cover`.
std::vector<std::string> coveredBy(const Rect& cover, const DrawingBase& node) {
    std::vector<std::string> covered;
    for (const DrawingBase* child : node.getChildren()) {
        // A hidden child drops out with its whole subtree, so a visible text inside a hidden panel
        // is not reported.
        if (!child->getVisible()) continue;
        const auto* text = dynamic_cast<const Text*>(child);
        if ((text || dynamic_cast<const Card*>(child)) && !onScreen(*child).intersection(cover).empty())
            covered.push_back(text ? text->getText() : "a tile");
        // Texts and tiles are searched as well as plain containers, so a label inside a covered
        // tile is listed on its own, after the tile.
        std::ranges::move(coveredBy(cover, *child), std::back_inserter(covered));
    }
    return covered;
}

class DevtoolsJourney : public TableJourney {
protected:
    // Set in the constructor, so that a test body can still replace it before it calls startGame.
    DevtoolsJourney() { launch.startValues.set("isTest", 1); }

    // Waits for the window and then half a second more, so that the taps that follow meet it at
    // rest. The assertion ends only this helper, not the test that calls it.
    void openTools() {
        tapWhenShown("systemInfoWnd/info_bg");
        ASSERT_TRUE(advanceUntil(toolsShown));
        advance(500ms);
    }

    /// Whether the tools are up, past their closing motion.
    static bool toolsShown() {
        // The lookup gives null while no such window is open, hence the pointer test before the
        // visibility.
        const GameWindow* tools = WindowManager::getInstance().containsWindowByTag(WindowTag::TestToolPopu);
        return tools && tools->getVisible();
    }

    static bool signedIn() { return MyUserData && MyUserData->isLogin.get(); }

    /// Waits for the connection to end and a sign-in on a new one.
    [[nodiscard]] bool signedInAgain(UserId before = {}) {
        // With `before` given, the old player's sign-in does not count: the wait ends only at a
        // different id. Without it, a player who is still signed in satisfies the wait at once.
        return advanceUntil([&] { return signedIn() && (before == UserId{} || MyUserData->id.get() != before); }, 10s);
    }

    std::string toolText(std::string_view control) { return find<Text>(tool(control)).getText(); }

    /// A tap as the window gives it, so that the engine routes it as the player's and a recording keeps it.
    void playerTap(std::string_view path) {
        // The place is taken once, so press and release hit the same point even if the node moves
        // in between. No time runs after the release, so the caller has to advance before it looks
        // for the effect.
        const Vec2 at = centerOf(find(path));
        display().push(FingerInput{kFingerDown, at});
        advance(100ms);
        display().push(FingerInput{kFingerUp, at});
    }
};

TEST_F(DevtoolsJourney, OnlyATestBuildShowsTheStrip) {
    startGame();
    signIn();
    EXPECT_TRUE(isShown("systemInfoWnd/info_bg"));
}

TEST_F(DevtoolsJourney, AReleaseBuildHasNoStripAndNoTools) {
    // Overrides the fixture's 1, and has to come before startGame for the game to start with it.
    launch.startValues.set("isTest", 0);
    startGame();
    signIn();
    EXPECT_FALSE(stageRoot().tryFind<DrawingBase>("systemInfoWnd"));
}

TEST_F(DevtoolsJourney, ANewSuffixSignsInAsAnotherGuestAndTheHistorySwitchesBack) {
    startGame();
    signIn();
    closeLobbyPopups();
    // Copied now, because the next sign-in puts another id into the same user data.
    const UserId first = MyUserData->id.get();
    openTools();
    EXPECT_EQ(toolText("user_id_editbox"), std::to_string(first.value));

    // A suffix with "-" would split the history's records wrongly: it is refused and nothing changes.
    typeInto(tool("account_editbox"), "a-b");
    tap(tool("create_account"));
    EXPECT_EQ(GameConfig::getInstance().lastSuffix, "");
    EXPECT_TRUE(GameSocketMgr->isSocketOpen());

    typeInto(tool("account_editbox"), "qa7");
    tap(tool("create_account"));
    EXPECT_THAT(shownToast(), testing::EndsWith("qa7作为游客账号, 请重新登录"));
    EXPECT_EQ(GameConfig::getInstance().lastSuffix, "qa7");
    EXPECT_EQ(GameConfig::getInstance().lastUserType, UserType::Visitor);
    // An accepted suffix ends the connection and closes the tools, while the refused one above
    // left the connection open.
    EXPECT_FALSE(GameSocketMgr->isSocketOpen());
    EXPECT_FALSE(toolsShown());

    // The reconnect test opens the connection again at once, and the new guest signs in.
    openTools();
    tap(tool("reconn_type_btn1"));
    ASSERT_TRUE(signedInAgain(first));
    const UserId second = MyUserData->id.get();
    closeLobbyPopups();

    // Both guests are in this server's history, the newest first; a tap on the first one's row switches back.
    const auto history = GameConfig::getInstance().getAccountList(HallConfig::getInstance().serverType);
    ASSERT_EQ(history.size(), 2u);
    // A record is joined with hyphens: a guest with id 1002 begins with "0-1002-qa7-". The rest of
    // the record is left unchecked.
    EXPECT_THAT(history[0], testing::StartsWith(fmt::format("0-{}-qa7-", second.value)));
    // The history is kept per server, so the guests of the current server do not appear under the
    // test server.
    EXPECT_TRUE(GameConfig::getInstance().getAccountList(ServerType::Test).empty());
    openTools();
    tap(tool("history_btn"));
    advance(500ms);
    const std::string firstRow = fmt::format("messageBox/img_bg/account_list/account_{}", first.value);
    ASSERT_TRUE(isShown(firstRow));
    tap(firstRow);
    EXPECT_EQ(shownToast(), fmt::format("已经切换到id为{}的账号, 请重新登录", first.value));
    EXPECT_EQ(GameConfig::getInstance().lastSuffix, "");
    EXPECT_EQ(toolText("account_editbox"), "");
    tap(tool("reconn_type_btn1"));
    // Passing the second id keeps the wait from ending on the guest who is being left; the next
    // line then proves that it is the first who came back.
    ASSERT_TRUE(signedInAgain(second));
    EXPECT_EQ(MyUserData->id.get(), first);
}

TEST_F(DevtoolsJourney, ALongAccountHistoryScrollsToItsOldestRowWhichStillSwitches) {
    startGame();
    signIn();
    closeLobbyPopups();
    const ServerType server = HallConfig::getInstance().serverType;
    GameConfig& config = GameConfig::getInstance();
    // Writes ids 9001 to 9012 straight into the settings, which fills the list without twelve
    // sign-ins. It has to happen before the history opens.
    for (int n = 1; n <= 12; ++n) config.addAccount(server, UserId{9000 + n}, fmt::format("qa{}", n), "测试");
    const auto history = config.getAccountList(server);
    ASSERT_GE(history.size(), 12u);
    openTools();
    tap(tool("history_btn"));
    advance(500ms);
    auto& list = find<ScrollView>("messageBox/img_bg/account_list");
    // Rows stand newest first, so the last child is the oldest account.
    const DrawingBase& oldest = *list.getChildren().back();
    ASSERT_FALSE(isWithinFrame(oldest, list)) << "the history is longer than its frame";
    wheel(list, -30);
    advance(1s);
    ASSERT_TRUE(isWithinFrame(oldest, list)) << "the wheel brings the oldest account up";
    // Cuts the id out of the row's name, "account_9001" giving "9001", and keeps it as its own
    // string before the tap, which may take the row away.
    const std::string id = oldest.getName().substr(std::string_view("account_").size());
    tap(oldest);
    EXPECT_EQ(shownToast(), fmt::format("已经切换到id为{}的账号, 请重新登录", id));
}

TEST_F(DevtoolsJourney, TheSecondReconnectTestClosesFirstAndOpensAfterItsWait) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    typeInto(tool("reconn_editbox2"), "3");
    tap(tool("reconn_type_btn2"));
    EXPECT_EQ(shownToast(), "已断开链接，将在3秒后重连");
    EXPECT_FALSE(GameSocketMgr->isSocketOpen());
    // 2.5 of the 3 seconds typed: the connection must still be closed. The wait below then leaves
    // the remaining half second and 2.5 more for opening and signing in.
    advance(2500ms);
    EXPECT_FALSE(GameSocketMgr->isSocketOpen());
    ASSERT_TRUE(advanceUntil(signedIn, 3s));
    EXPECT_TRUE(toolsShown());
}

TEST_F(DevtoolsJourney, ATypedServerMustBeAnAddressWithAPort) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    const Gate before = HallConfig::getInstance().gate;
    // In turn: no port, no address, a port that is no number, and the values just outside the
    // range 1 to 65535.
    for (const char* typed : {"127.0.0.1", ":7400", "127.0.0.1:port", "127.0.0.1:0", "127.0.0.1:65536"}) {
        typeInto(tool("server_editbox"), typed);
        tap(tool("select_server_btn"));
        EXPECT_EQ(shownToast(), "格式有误") << typed;
        EXPECT_EQ(HallConfig::getInstance().gate, before) << typed;
    }
    // The current address is typed back in, so it is known to be valid and only the kind of server
    // changes.
    typeInto(tool("server_editbox"), fmt::format("{}:{}", before.ip, before.port));
    tap(tool("select_server_btn"));
    EXPECT_EQ(shownToast(), fmt::format("已经切换到自定义, {}:{}", before.ip, before.port));
    EXPECT_EQ(HallConfig::getInstance().serverType, ServerType::Define);
    EXPECT_FALSE(GameSocketMgr->isSocketOpen());

    // The fixed servers grey their own button, which then takes no tap.
    tap(tool("test_btn"));
    EXPECT_EQ(HallConfig::getInstance().serverType, ServerType::Test);
    EXPECT_THAT(shownToast(), testing::StartsWith("已经切换到测试服, "));
    EXPECT_EQ(toolText("server_editbox"),
              fmt::format("{}:{}", HallConfig::getInstance().gate.ip, HallConfig::getInstance().gate.port));
    EXPECT_FALSE(find<Button>(tool("test_btn")).getEnable());
    EXPECT_TRUE(find<Button>(tool("normal_btn")).getEnable());
}

TEST_F(DevtoolsJourney, CoinsAndTheFirstPurchaseChangeOnTheClientOnly) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    const Coins kept = MyUserData->money.get();
    for (const auto& [typed, toast] : std::vector<std::pair<std::string, std::string>>{
             {"lots", "输入不合法"}, {"-1", "金币不能低于0"}, {"", "输入不合法"}}) {
        typeInto(tool("money_editbox"), typed);
        tap(tool("money_change_btn"));
        EXPECT_EQ(shownToast(), toast) << typed;
        EXPECT_EQ(MyUserData->money.get(), kept);
    }
    // Zero is the lowest amount accepted, right beside the -1 refused above.
    typeInto(tool("money_editbox"), "0");
    tap(tool("money_change_btn"));
    EXPECT_EQ(shownToast(), "修改客户端金币为0, 请注意测试完后同步信息");
    EXPECT_EQ(MyUserData->money.get(), 0);
    EXPECT_EQ(server.accounts().find(MyUserData->id.get())->money, kept) << "the stand-in's account is not touched";

    tap(tool("first_pay_btn"));
    EXPECT_TRUE(MyBaseInfoData->firstPay.get());
    EXPECT_FALSE(toolsShown());
}

TEST_F(DevtoolsJourney, TheSampleResultOpensAWonHandWithTheSampleHand) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    tap(tool("share_btn"));
    ASSERT_TRUE(
        advanceUntil([] { return WindowManager::getInstance().containsWindowByTag(WindowTag::GameOverWinPopu); }));
    EXPECT_FALSE(toolsShown());
}

TEST_F(DevtoolsJourney, TenFakeLinesJoinTheMarqueeInPriorityOrder) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    // Empties the queue first, so that the count below covers only the lines added by the tap.
    MsgQueue::getInstance().clean();
    tap(tool("update_btn"));
    // The idle marquee takes the first line at once; the others wait from priority 0 up.
    const auto& waiting = MsgQueue::getInstance().messages();
    // Ten lines less the one already taken. Priority 0 ends in 10, priority 1 in 9, and so on to
    // priority 8, which ends in 2.
    ASSERT_EQ(waiting.size(), 9u);
    for (int at = 0; at < 9; ++at) {
        EXPECT_EQ(waiting[at].priority, at);
        EXPECT_THAT(waiting[at].msg, testing::EndsWith(std::to_string(10 - at)));
        EXPECT_EQ(waiting[at].title, "系统");
    }
}

TEST_F(DevtoolsJourney, AtATableTheToolsShowEveryHandAndChangeTheTable) {
    sitWith(GameType::GBMJ, {.mine = "123m 456p 789s 11z 23m"});
    openTools();
    tap(tool("cards_btn"));
    ASSERT_TRUE(advanceUntil([] { return isShown("robotCardsPopu/img_bg/cards_view/prefix"); }, 3s));
    auto& view = find("robotCardsPopu/img_bg/cards_view");
    std::vector<std::string> prefixes;
    int tiles = 0;
    for (const DrawingBase* child : view.getChildren()) {
        if (const auto* text = dynamic_cast<const Text*>(child)) prefixes.push_back(text->getText());
        // The comparison counts as 1 for a tile and 0 for anything else, so the prefixes are left
        // out of the sum.
        tiles += dynamic_cast<const Card*>(child) != nullptr;
    }
    ASSERT_EQ(prefixes.size(), 4u);
    EXPECT_EQ(prefixes[0], fmt::format("自己{}", MyUserData->id.get().value));
    EXPECT_THAT(prefixes[1], testing::StartsWith("下家"));
    EXPECT_THAT(prefixes[2], testing::StartsWith("对家"));
    EXPECT_THAT(prefixes[3], testing::StartsWith("上家"));
    // Four hands of 13 make 52. It is a lower bound, because a player whose turn it is holds one
    // tile more.
    EXPECT_GE(tiles, 4 * 13);
    WindowManager::getInstance().closeWindowByTag(WindowTag::RobotCardsPopu);

    // During a hand the room refuses a change of table.
    int changes = 0;
    // Counts the requests that reach the server. A count of 0 after the tap shows that the refusal
    // comes from the client, without asking the room.
    server.requested.connect(scope, [&](const Packet& packet) { changes += packet.as<ChangeDeskReq>() != nullptr; });
    openTools();
    tap(tool("change_up"));
    EXPECT_EQ(shownToast(), "请在游戏结束后进行");
    EXPECT_EQ(changes, 0);
}

TEST_F(DevtoolsJourney, TheStripHidesNoTextOfTheToolsNorAnyTileOfTheHands) {
    sitWith(GameType::GBMJ, {.mine = "123m 456p 789s 11z 23m"});
    const Rect strip = onScreen(find("systemInfoWnd/info_bg"));
    openTools();
    EXPECT_THAT(coveredBy(strip, find("testToolPopu/img_bg")), testing::IsEmpty());
    tap(tool("cards_btn"));
    ASSERT_TRUE(advanceUntil([] { return isShown("robotCardsPopu/img_bg/cards_view/prefix"); }, 3s));
    // The check reads positions as they are at that moment, so the window gets time to settle
    // first.
    advance(500ms);
    EXPECT_THAT(coveredBy(strip, find("robotCardsPopu/img_bg/cards_view")), testing::IsEmpty());
}

TEST_F(DevtoolsJourney, ARecordingOutlastsTheToolsWhoseSwitchesStillTellAndEndIt) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    tap(tool("record_btn"));
    // Closes the window without a tap on it, so that the recording has to live on without the
    // window that started it.
    WindowManager::getInstance().containsWindowByTag(WindowTag::TestToolPopu)->dismiss(true);
    advance(300ms);
    // The player opens the tools again, which is recorded, and they still know that they record.
    playerTap("systemInfoWnd/info_bg");
    ASSERT_TRUE(advanceUntil(toolsShown));
    advance(300ms);
    EXPECT_EQ(toolText("record_btn/title_text"), "停止录制");
    tap(tool("record_btn"));
    EXPECT_EQ(toolText("record_btn/title_text"), "开始录制");

    bool ended = false;
    // Connected before the playback starts, so that its end cannot be missed. Once set, the flag
    // stays set whatever other calls follow.
    listen<Event::Call>(scope, [&](const Event::Call& answer) { ended = ended || answer.is(native::kPlayBack); });
    tap(tool("play_btn"));
    EXPECT_FALSE(toolsShown());
    // The recorded tap on the strip opens the tools again; the end of the playback sets their switch back.
    ASSERT_TRUE(advanceUntil(toolsShown, 3s));
    ASSERT_TRUE(advanceUntil([&] { return ended; }, 3s));
    EXPECT_EQ(toolText("play_btn/title_text"), "开始回放");
    EXPECT_FALSE(dynamic_cast<TestToolPopu&>(*WindowManager::getInstance().containsWindowByTag(WindowTag::TestToolPopu))
                     .playingBack());
}

TEST_F(DevtoolsJourney, TheRecordAndPlaybackSwitchesKeepOutOfEachOther) {
    startGame();
    signIn();
    closeLobbyPopups();
    openTools();
    tap(tool("record_btn"));
    EXPECT_EQ(toolText("record_btn/title_text"), "停止录制");
    tap(tool("play_btn"));
    EXPECT_EQ(shownToast(), "请先停止录制");
    // Stopping the recording is what frees the playback switch: the same tap that was refused
    // above now closes the tools and starts.
    tap(tool("record_btn"));
    EXPECT_EQ(toolText("record_btn/title_text"), "开始录制");
    tap(tool("play_btn"));
    EXPECT_FALSE(toolsShown());
}

TEST_F(DevtoolsJourney, TapsRecordedArePlayedBackAtTheirPace) {
    startGame();
    signIn();
    closeLobbyPopups();
    // Started directly and not by the tools' button, so that the tap on the strip is the only one
    // recorded.
    NativeEvent::getInstance().startRecord();
    advance(300ms);
    playerTap("systemInfoWnd/info_bg");
    ASSERT_TRUE(advanceUntil(toolsShown));
    WindowManager::getInstance().closeWindowByTag(WindowTag::TestToolPopu);
    NativeEvent::getInstance().stopRecord();
    advance(1s);
    EXPECT_FALSE(toolsShown());

    bool ended = false;
    listen<Event::Call>(scope, [&](const Event::Call& answer) { ended = ended || answer.is(native::kPlayBack); });
    NativeEvent::getInstance().playBack();
    // The tap was recorded 300 ms after the start, so at 200 ms the tools must still be closed. A
    // playback that ignored the pauses would already have opened them.
    advance(200ms);
    EXPECT_FALSE(toolsShown());
    ASSERT_TRUE(advanceUntil(toolsShown, 2s));
    ASSERT_TRUE(advanceUntil([&] { return ended; }, 2s));
}

} // namespace
} // namespace mj
