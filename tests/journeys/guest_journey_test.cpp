#include "app/app.h"
#include "app/platform/platform_manager.h"
#include "app/room_loading.h"
#include "base/log.h"
#include "engine/drawing/stage.h"
#include "engine/state_machine.h"
#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/social/friend_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/daily_gifts.h"
#include "net/socket_mgr.h"
#include "protocol/packets/room_entry.h"
#include "support/journey/game_test.h"
#include "ui/layers/base_state.h"
#include "ui/overlays/game_loading.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class GuestJourney : public GameTest {
protected:
    // Waits for a login and does not start one: call it after startGame, restartGame or the tap
    // that makes the game connect again. The pointer is tested before the flag because the wait
    // may begin before there is any user data.
    void signIn() {
        ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 5s));
        // The burst's replies, which the last of them ends.
        ASSERT_TRUE(advanceUntil([] { return burstAnswered(); }, 5s));
        // The flags speak for the models alone; the extra half second lets the screen act on them
        // before a test reads or taps it.
        advance(500ms);
    }

    // One flag still unset keeps signIn waiting until its five seconds are up. The models are
    // dereferenced without a null test, so ask only after the login has been seen.
    static bool burstAnswered() {
        // The goods list is the pay flow's, which is not among them.
        return MyLevelConfigData->init.get() && MyMoneyRecommendData->init.get() && ItemConfig->init.get() &&
               MySignAwardData->init.get() && MyFriendData->init.get() && MyFriendAddData->init.get();
    }
};

TEST_F(GuestJourney, TheSameAccountAndSettingsComeBackAfterARestart) {
    startGame();
    signIn();
    const UserId first = MyUserData->id.get();
    const std::string nick = MyUserData->nick.get();
    GameSetting::getInstance().musicVolume.set(0.25);
    GameSetting::getInstance().save();

    restartGame();
    signIn();
    EXPECT_EQ(MyUserData->id.get(), first);
    EXPECT_EQ(MyUserData->nick.get(), nick);
    // The second login found the account of the first run instead of registering a new one.
    EXPECT_FALSE(MyUserData->isRegister.get());
    EXPECT_DOUBLE_EQ(GameSetting::getInstance().musicVolume.get(), 0.25);
    EXPECT_EQ(find<Text>("LobbyLayout/text_nick").getText(), nick);
}

TEST_F(GuestJourney, ALoginElsewherePutsThisGameOutUntilThePlayerSignsInAgain) {
    startGame();
    signIn();
    // Left open, the chooser that the lobby offers a new player would hold back the next login's sign-in request.
    WindowManager::getInstance().closeWindowByTag(WindowTag::GuidePopu);
    const UserId player = MyUserData->id.get();
    // Counted before the other login. With 1 link here, still 1 after five seconds means that the
    // game did not reconnect by itself, and 2 after the tap means that it connected exactly once.
    const std::size_t links = machine.network.links().size();
    // The same account signs in on another connection.
    const auto other = server.connect();
    server.signIn(*other, *server.accounts().find(MyUserData->id.get()));
    advance(100ms);
    ASSERT_TRUE(isShown("windowManager/MessageBox"));
    EXPECT_NE(find<TextView>("windowManager/MessageBox/messageBox/img_bg/content_text").getText().find("登录异常"),
              std::string::npos);
    advance(5s);
    EXPECT_EQ(machine.network.links().size(), links);

    // The game has signed out.
    EXPECT_FALSE(MyUserData->isLogin.get());
    tap("windowManager/MessageBox/messageBox/img_bg/left_btn");
    signIn();
    EXPECT_EQ(machine.network.links().size(), links + 1);
    EXPECT_EQ(MyUserData->id.get(), player);
}

TEST_F(GuestJourney, AFailureLeadsToTheErrorPageWhoseButtonStartsTheGameAfresh) {
    startGame();
    signIn();
    const UserId player = MyUserData->id.get();
    std::vector<std::string> log;
    listenToLog(scope, [&log](std::string_view line) { log.emplace_back(line); });
    expectError("boom");
    expectError("-----");
    // Thrown from a timer, the exception rises inside the game's own frame during the advance
    // below; thrown here directly, it would end the test instead.
    stageRoot().after(10ms, [] { throw std::runtime_error("boom"); });
    advance(100ms);
    ASSERT_TRUE(showingError());
    // A release build says only a friendly word.
    EXPECT_TRUE(isShown("errorPage/centerView/errorTip"));
    EXPECT_FALSE(isShown("errorPage/centerView/errorLog"));
    // The device hears of it, with its own description.
    EXPECT_TRUE(std::ranges::any_of(log, [](const std::string& line) {
        return line.find("script error: boom") != std::string::npos && line.find("desktop") != std::string::npos;
    }));

    tap("errorPage/centerView/confirm");
    advance(100ms);
    EXPECT_FALSE(showingError());
    signIn();
    EXPECT_EQ(MyUserData->id.get(), player);
}

/// The table, as far as its entry is concerned: it keeps what the server confirmed.
class PlainRoom : public BaseState {
public:
    explicit PlainRoom(const Bundle& bundle) {
        // The room builds itself from the whole entry: the table, the seats and the players.
        if (const auto* entry = std::get_if<LoginRoomRsp>(&bundle)) confirmed = entry->iConfig;
    }
    // Static because the state machine builds the room and the test holds no pointer to it. The
    // value outlives a test, so it is reset before each use.
    static inline std::optional<TableConfig> confirmed;
};

TEST_F(GuestJourney, AConfirmedSeatHandsTheWholeEntryToTheRoomState) {
    startGame();
    signIn();
    int leaves = 0;
    server.requested.connect(scope, [&leaves](const Packet& packet) { leaves += packet.as<LogoutRoomReq>() ? 1 : 0; });
    PlainRoom::confirmed.reset();
    StateMachine::getInstance().registerState<PlainRoom>(States::Room);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    // Checked before any time passes: the request itself starts the loading display.
    EXPECT_TRUE(GlobalRoomLoading->isPlaying());
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 3s));
    EXPECT_FALSE(GlobalRoomLoading->isPlaying());
    ASSERT_TRUE(PlainRoom::confirmed);
    EXPECT_EQ(PlainRoom::confirmed->iGameType, GameType::GBMJ);
    EXPECT_EQ(leaves, 0);
}

TEST_F(GuestJourney, ADeviceOfAnEditionThatIsNotBuiltHereStillStartsAndSignsIn) {
    launch.startValues.set("currPlatform", 987654);
    startGame();
    signIn();
    EXPECT_EQ(PlatformManager::getInstance().edition().getName(), "MainPlatform");
}

TEST_F(GuestJourney, WhenTheServerCannotBeReachedThePlayerMayConnectAgain) {
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    startGame();
    ASSERT_TRUE(advanceUntil([] { return isShown("windowManager/MessageBox"); }, 10s));
    EXPECT_EQ(find<TextView>("windowManager/MessageBox/messageBox/img_bg/content_text").getText(), "网络断开");

    // The network must accept before the tap, since the tap is what sets off the new attempt.
    machine.network.answer = MemoryNetwork::Answer::Accept;
    tap("windowManager/MessageBox/messageBox/img_bg/left_btn");
    signIn();
}

} // namespace
} // namespace mj
