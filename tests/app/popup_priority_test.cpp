#include "app/app.h"
#include "app/popup_doors.h"
#include "engine/state_machine.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/guide_config.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/lobby_news.h"
#include "net/socket_mgr.h"
#include "protocol/packets/web_tunnel.h"
#include "support/journey/game_test.h"
#include "support/probe_window.h"
#include "ui/layers/base_state.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr std::array kChain{WindowTag::GuidePopu, WindowTag::UpdatePopu, WindowTag::NoticePopu,
                            WindowTag::SignAwardPopu, WindowTag::TelRegisterPopu};

/// The lobby, as far as the order of its popups is concerned: it connects, and is there.
class PlainLobby : public BaseState {
public:
    void run() override { GameSocketMgr->openSocket(); }
};

class PopupPriorityTest : public GameTest {
protected:
    PopupPriorityTest() {
        // The server hears, but answers no web request: nobody signs in but the test's player.
        server.on<PhpRequest>([](standin::Connection&, standin::Account&, const PhpRequest&) {});
        startGame();
        StateMachine::getInstance().registerState<PlainLobby>(States::Lobby);
        addChainProbes();
        ProbeWindow::add<RankDoor>();
        EXPECT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }));
        EXPECT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
        ProbeWindow::opened.clear();
    }

    /// A guest who has played before, with everything due.
    void logIn(int user, bool newPlayer = false) {
        MyUserData->id.set(UserId{user});
        MyUserData->isLogin.set(true);
        MyUserData->isRegister.set(newPlayer);
        MyUserData->userType.set(UserType::Visitor);
        app->onLoginLobbySuccess();
        advance(100ms);
        GuideConfig::getInstance().guidePopued = 1;
        MyUpdateData->init = true;
        MyUpdateData->update = true;
        MyNoticeData->clear();
        MyNoticeData->add({.title = "一"});
        MyNoticeData->add({.title = "二"});
        MySignAwardData->init.set(true);
        MySignAwardData->award = WelfareAwardStatus::WAS_CAN_GET;
        // The server's answers may have come; what opened then does not count.
        closeAll();
        ProbeWindow::opened.clear();
    }

    static void addChainProbes() {
        ProbeWindow::add<GuideDoor, UpdateDoor, NoticeDoor, SignAwardDoor, TelRegisterDoor>();
    }

    static void closeAll() {
        for (const WindowTag tag : kChain) WindowManager::getInstance().closeWindowByTag(tag);
    }

    /// The popups that the chain opens, one closing after the other, until none comes.
    std::vector<WindowTag> runChain() {
        std::vector<WindowTag> shown;
        dispatch(ClosePopu{});
        for (;;) {
            advance(100ms);
            const auto visible = WindowManager::getInstance().getVisibleTb();
            if (visible.empty()) return shown;
            shown.push_back(visible.back()->tag());
            WindowManager::getInstance().closeWindowByTag(visible.back()->tag());
        }
    }
};

TEST_F(PopupPriorityTest, AnOldPlayerGetsTheDuePopupsOneAfterTheOther) {
    logIn(1);
    EXPECT_EQ(runChain(), (std::vector{WindowTag::UpdatePopu, WindowTag::NoticePopu, WindowTag::SignAwardPopu}));
    EXPECT_EQ(runChain(), std::vector<WindowTag>{});

    // The same player again: only the sign-in award comes back. Another player: all of them.
    logIn(1);
    EXPECT_EQ(runChain(), std::vector{WindowTag::SignAwardPopu});
    logIn(2);
    EXPECT_EQ(runChain(), (std::vector{WindowTag::UpdatePopu, WindowTag::NoticePopu, WindowTag::SignAwardPopu}));
}

TEST_F(PopupPriorityTest, NothingOpensOverAPopupOrAfterAnAnswerThatLeadsElsewhere) {
    logIn(1);
    dispatch(ClosePopu{.popuId = WindowTag::SignAwardPopu, .isOtherDismiss = true});
    advance(100ms);
    EXPECT_TRUE(ProbeWindow::opened.empty());

    WindowManager::getInstance().open<MailBoxDoor>();
    advance(500ms);
    dispatch(ClosePopu{});
    advance(100ms);
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::MailBoxPopu));
    EXPECT_EQ(WindowManager::getInstance().getVisibleTb().size(), 1U);

    // Nothing was marked shown on the way: the mailbox's closing starts the order from its top.
    WindowManager::getInstance().closeWindowByTag(WindowTag::MailBoxPopu);
    advance(100ms);
    ASSERT_EQ(WindowManager::getInstance().getVisibleTb().size(), 1U);
    EXPECT_EQ(WindowManager::getInstance().getVisibleTb().back()->tag(), WindowTag::UpdatePopu);
}

TEST_F(PopupPriorityTest, ANewGuestIsInvitedToBindAPhoneOnlyFromTheLobbysSecondShowing) {
    logIn(3, true);
    EXPECT_EQ(runChain(), (std::vector{WindowTag::GuidePopu, WindowTag::SignAwardPopu}));
    GameConfig::getInstance().addLobbyTimes();
    EXPECT_EQ(runChain(), std::vector{WindowTag::TelRegisterPopu});
    EXPECT_EQ(GuideConfig::getInstance().bindPopued, 1);

    // Stored for the user: after a restart, as a player who has played before, he is not asked again.
    restartGame();
    StateMachine::getInstance().registerState<PlainLobby>(States::Lobby);
    addChainProbes();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }));
    logIn(3);
    GameConfig::getInstance().addLobbyTimes();
    EXPECT_EQ(runChain(), (std::vector{WindowTag::UpdatePopu, WindowTag::NoticePopu, WindowTag::SignAwardPopu}));
}

TEST_F(PopupPriorityTest, ScenesAskForTheLoginAndHonourTheServersSwitches) {
    app->enter2Scene<MailBoxDoor>();
    advance(100ms);
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::LoginPopu));
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::MailBoxPopu));
    app->enter2Scene<MailBoxDoor>(false);
    advance(100ms);
    EXPECT_TRUE(WindowManager::getInstance().containsWindowByTag(WindowTag::MailBoxPopu));

    ShieldData::getInstance().rankFlag.set(true);
    app->enter2Scene<RankDoor>(false);
    advance(100ms);
    EXPECT_FALSE(ProbeWindow::opened.contains(WindowTag::RankPopu));
    EXPECT_EQ(find<Text>("alarmTip/text").getText(), "敬请期待");
}

} // namespace
} // namespace mj
