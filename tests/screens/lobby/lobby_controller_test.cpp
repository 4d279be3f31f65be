/*
 * Checks how the lobby answers what reaches it from outside: state bundles, the back key, writes
 * to the models, and links from notices, activities and the native side. A test hands over the
 * event or writes the model, lets time pass where a window has to open, and then reads box texts,
 * node visibility, the current page or the requests recorded in sent. Those records are cleared
 * before some taps, so that a request found afterwards comes from that tap.
 */
#include "app/native/native_bridge.h"
#include "app/native/native_event.h"
#include "app/room_loading.h"
#include "engine/state.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_setting.h"
#include "model/social/friend_data.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/welfare/welfare_info_data.h"
#include "net/socket_mgr.h"
#include "platform/native/native_memory.h"
#include "platform/native/native_names.h"
#include "protocol/packets/room_entry.h"
#include "screens/lobby/lobby_test.h"
#include "ui/overlays/game_loading.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"

#include <cmath>

namespace mj {
namespace {

// Both paths end in a slash, since boxText appends the node's name directly.
constexpr char kBox[] = "windowManager/MessageBox/messageBox/img_bg/";
constexpr char kLeave[] = "windowManager/LeaveGamePopu/leaveGamePopu/img_bg/";

class LobbyControllerTest : public LobbyTest {
protected:
    // Text in a box may sit in a TextView or in a plain Text. The cast gives null for another
    // class as well as for a node not found, and the lookup as Text then follows.
    static std::string boxText(std::string_view box, std::string_view node) {
        const std::string path = std::string(box) + std::string(node);
        if (auto* view = dynamic_cast<TextView*>(tryFind(path))) return view->getText();
        return find<Text>(path).getText();
    }
    void backKey() {
        dispatch(Event::Back{});
        advance(500ms);
    }
};

// Two refusals of the same type differ only in reLogin. Without it the box merely confirms and the
// socket stays open; with it the socket closes and the button logs in again.
TEST_F(LobbyControllerTest, ALoginRefusalKeepsTheConnectionUnlessTheLoginIsLost) {
    // Raised beforehand, so that the false expected below can only come from handling the refusal.
    GameSetting::getInstance().disableReconn.set(true);
    lobby().dealBundleData(LobbyBundle{.type = StateEvent::LoginRoomError, .msgTip = "房间已满"});
    advance(500ms);
    EXPECT_EQ(boxText(kBox, "content_text"), "房间已满");
    EXPECT_EQ(boxText(kBox, "left_btn/left_text"), "确认");
    EXPECT_FALSE(GameSetting::getInstance().disableReconn.get());
    tap(std::string(kBox) + "left_btn");
    advance(500ms);
    EXPECT_TRUE(GameSocketMgr->isSocketOpen());

    lobby().dealBundleData(LobbyBundle{.type = StateEvent::LoginRoomError, .msgTip = "登录异常", .reLogin = true});
    advance(500ms);
    EXPECT_TRUE(GameSocketMgr->isSocketClosed());
    // Automatic reconnection stays off while the box waits, which leaves the new connection to the
    // player's button.
    EXPECT_TRUE(GameSetting::getInstance().disableReconn.get());
    EXPECT_EQ(boxText(kBox, "left_btn/left_text"), "重新登录");
    tap(std::string(kBox) + "left_btn");
    EXPECT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
}

TEST_F(LobbyControllerTest, ALostConnectionIsToldWithoutBuildingTheLobbyAgain) {
    // The address is kept to compare with the controller after the change: entering the lobby
    // state while it is shown must reuse the same object.
    LobbyController* shown = &lobby();
    StateChange::changeState(States::Lobby, LobbyBundle{.type = StateEvent::SocketClosed});
    advance(500ms);
    EXPECT_EQ(&lobby(), shown);
    // The bundle carries no message, so this text is the lobby's own.
    EXPECT_EQ(boxText(kBox, "content_text"), "网络断开");
    EXPECT_EQ(boxText(kBox, "left_btn/left_text"), "重新连接");
}

TEST_F(LobbyControllerTest, ATableThatPutThePlayerOutOffersAQuickGame) {
    visitTable(LobbyBundle{.type = StateEvent::ReadyTimeout, .msgTip = "长时间未准备，请重新选择房间。"});
    EXPECT_EQ(boxText(kBox, "content_text"), "长时间未准备，请重新选择房间。");
    // Forgets the requests sent on the way back from the table; the join found below is then the
    // button's.
    sent.clear();
    tap(std::string(kBox) + "left_btn");
    const auto* join = lastSent<JoinGameReq>();
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->iGameType, GameConfig::getInstance().getLastType());
    EXPECT_TRUE(join->iQuickStart);
}

// The entry counter rises by one even for a bundle that opens no message box.
TEST_F(LobbyControllerTest, EveryEntryCountsAndOthersShowNothing) {
    const int before = GameConfig::getInstance().lobbyTimes;
    visitTable(LobbyBundle{.type = StateEvent::GameNotSupport});
    EXPECT_EQ(GameConfig::getInstance().lobbyTimes, before + 1);
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox), nullptr);
}

// The leave box shows tomorrow's award only when there is one: 500 appears as text, while 0 hides
// the whole award view. Its right button stays in the game and asks for a quick start.
TEST_F(LobbyControllerTest, BackOnTheHomePageAsksWhetherToLeaveAndStayingPlays) {
    MyBaseInfoData->tomorrowAward.set(500);
    backKey();
    EXPECT_EQ(boxText(kLeave, "title_text"), "温馨提示");
    EXPECT_TRUE(isShown(std::string(kLeave) + "award_view"));
    EXPECT_EQ(boxText(kLeave, "award_view/award_text"), "500");
    tap(std::string(kLeave) + "close_btn");
    advance(500ms);

    MyBaseInfoData->tomorrowAward.set(0);
    backKey();
    EXPECT_FALSE(isShown(std::string(kLeave) + "award_view"));
    sent.clear();
    tap(std::string(kLeave) + "right_btn");
    const auto* join = lastSent<JoinGameReq>();
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->iQuickStart);
}

TEST_F(LobbyControllerTest, TheBadgesFollowTheirModels) {
    auto& friends = find("LobbyLayout/bubble_friend_img");
    // Unread chats are set to zero first, so that the friend request alone can light the badge.
    MyPersonalChatData->unreadCount.set(0);
    MyFriendAddData->clear();
    MyFriendAddData->changed.set(true);
    EXPECT_FALSE(friends.getVisible());
    MyFriendAddData->add(std::make_shared<Friend>());
    MyFriendAddData->changed.set(true);
    EXPECT_TRUE(friends.getVisible());

    auto& box = find("LobbyLayout/bubble_box_img");
    // The flag works as a shield: true hides the box badge even with an award waiting, false lets
    // it show.
    ShieldData::getInstance().boxFlag.set(true);
    MyBaseInfoData->boxAward.set(true);
    EXPECT_FALSE(box.getVisible());
    ShieldData::getInstance().boxFlag.set(false);
    // Written again with the value it already has, so the badge is worked out anew after the flag
    // has changed.
    MyBaseInfoData->boxAward.set(true);
    EXPECT_TRUE(box.getVisible());

    // Set when the lobby is built, not only on the next write.
    WelfareInfoData::getInstance().remindNum.set(2);
    visitTable();
    EXPECT_TRUE(find("LobbyLayout/welfare_num_bg").getVisible());
}

TEST_F(LobbyControllerTest, ABarThatIsGoneIsNotCalledByTheModelsItFollowed) {
    // A second bar over the lobby's layout, which goes while the lobby stays.
    auto bar = std::make_unique<LobbyBar>(lobby(), [](std::optional<int>) { return LobbyPopupData{}; });
    bar->loadUi();
    bar->releaseClouds();
    bar.reset();
    // These writes touch models that a bar follows, some with the value they already hold. An
    // observer left behind by the second bar would now be called on a destroyed object.
    MyUserData->setMoney(MyUserData->money.get() + 1);
    MyUserData->headName.set(MyUserData->headName.get());
    MyUserData->isLogin.set(true);
    ShieldData::getInstance().mmPay.set(ShieldData::getInstance().mmPay.get());
    advance(100ms);
    // The lobby's own bar follows on.
    EXPECT_FALSE(find("LobbyLayout/view_coin").getChildren().empty());
}

// Mails and gifts each have a count tip and a list, and either source can light the badge. A tip
// counts until its list is marked as loaded, after which the list decides: a gift tip of 1 shows
// the badge, and loading an empty gift list hides it again.
TEST_F(LobbyControllerTest, TheMailBadgeCountsMailsAndGiftsByListOnceLoaded) {
    auto& badge = find("LobbyLayout/btn_mail/mail_num_bg");
    MyMailData->clear();
    MyFriendAwardData->clear();
    MyFriendAwardData->numTip.set(0);
    // Before the lists come, the server's count tips decide.
    MyMailData->numTip.set(3);
    EXPECT_TRUE(badge.getVisible());
    MyMailData->numTip.set(0);
    EXPECT_FALSE(badge.getVisible());
    MyFriendAwardData->numTip.set(1);
    EXPECT_TRUE(badge.getVisible());
    // A loaded gift list that is empty outweighs its tip; a viewed mail counts for nothing.
    MyFriendAwardData->init.set(true);
    EXPECT_FALSE(badge.getVisible());
    auto mail = std::make_shared<Mail>();
    mail->status.set(MailStatus::Read);
    MyMailData->add(mail);
    MyMailData->numTip.set(0);
    MyMailData->init.set(true);
    EXPECT_FALSE(badge.getVisible());
    mail->status.set(MailStatus::Unread);
    // The mail's status has changed inside the list, and this write announces it to the badge.
    MyMailData->changeFlag.set(true);
    EXPECT_TRUE(badge.getVisible());
}

TEST_F(LobbyControllerTest, TheRechargeAreaHidesWhileCarrierBillingIsOn) {
    auto& recharge = find("LobbyLayout/view_recharge");
    EXPECT_TRUE(recharge.getVisible());
    ShieldData::getInstance().mmPay.set(true);
    EXPECT_FALSE(recharge.getVisible());
    ShieldData::getInstance().mmPay.set(false);
    EXPECT_TRUE(recharge.getVisible());
}

// An activity named after a rule set opens its room levels, whereas a room activity naming one
// joins a game at once. An unknown room name and the notice types 9 and 0 send no join request.
TEST_F(LobbyControllerTest, JumpsLeadToPagesAndGames) {
    lobby().onActivityToFunction(activity::kHbmj, "");
    EXPECT_EQ(page(), LobbyPage::RoomLevels);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::HBMJ);
    lobby().onActivityToFunction(activity::kRoom, "nowhere");
    lobby().onNoticeToFunction(9);
    lobby().onNoticeToFunction(0);
    EXPECT_EQ(lastSent<JoinGameReq>(), nullptr);

    lobby().onActivityToFunction(activity::kRoom, activity::kWhmj);
    const auto* join = lastSent<JoinGameReq>();
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->iGameType, GameType::WHMJ);
    // Joining by a link also makes that rule set the last one played.
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::WHMJ);
}

TEST_F(LobbyControllerTest, ANoticeLinkOfTheFourthTypeStartsAGame) {
    lobby().onNoticeToFunction(4);
    const auto* join = lastSent<JoinGameReq>();
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->iQuickStart);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// Popups that fill the screen raise this flag, and the lobby's visibility follows it at once in
// both directions.
TEST_F(LobbyControllerTest, AFullScreenPopupHidesTheWholeLobby) {
    GameSetting::getInstance().isSecondScene.set(true);
    EXPECT_FALSE(isShown("LobbyLayout"));
    GameSetting::getInstance().isSecondScene.set(false);
    EXPECT_TRUE(isShown("LobbyLayout"));
}

TEST_F(LobbyControllerTest, CloudsDriftAtTheirOwnPacesBehindTheTeaHouse) {
    auto& small = find("sky_bg/Node_small_cloud");
    auto& banks = find("sky_bg/Node_big_cloudA");
    EXPECT_TRUE(isShown("sky_bg/cloud1A"));
    EXPECT_TRUE(isShown("sky_bg/Bigcloud1B"));
    EXPECT_NEAR(find("sky_bg/Bigcloud1A").look().tint.a, 0.8, 0.01);
    // Read modulo a pass, since the layers start again.
    const auto moved = [](float from, float to, float pass) { return std::fmod(to - from - pass, pass); };
    const float smallAt = small.look().offset.x;
    const float banksAt = banks.look().offset.x;
    advance(10s);
    // At an even pace this is 25.6 a second, or 50 seconds for a pass of 1280. Without a restart
    // the sum is -256 - 1280 = -1536, with one it is 1024 - 1280 = -256, and both leave -256.
    EXPECT_NEAR(moved(smallAt, small.look().offset.x, 1280), -256, 2);
    // The big banks drift more slowly, 19.2 a second, and need 200 seconds for their pass of 3840.
    EXPECT_NEAR(moved(banksAt, banks.look().offset.x, 3840), -192, 2);
    // The pairs of small clouds stand one screen apart, so a pass ends where the next begins.
    EXPECT_FLOAT_EQ(find("sky_bg/cloud1A").getPos().x - find("sky_bg/cloud2A").getPos().x, 1280);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// The link goes out through native memory: the handler stores its parameter under the function's
// name with _parm added, and the helper decodes it from there. It gives "none" if nothing was
// stored. An answer without desc falls back to the deployment's key, and one with desc uses that
// text.
TEST_F(LobbyControllerTest, ThePlayersGroupOpensWithTheDefaultKeyWhenTheAnswerHasNone) {
    const auto groupLink = [this](const Json& answer) {
        dispatch(Event::Call{native::kActivityGoFunction, &answer, answer.encode()});
        const auto sent = nativeMemory()->getString(native::kEnterQGroup, std::string(native::kEnterQGroup) + "_parm");
        return sent ? Json::decode(*sent)["qLink"].asString() : std::string("none");
    };
    EXPECT_EQ(groupLink(Json::object({{"target", "QQGroup"}})), Deployment::getInstance().qqGroupKey);
    EXPECT_EQ(groupLink(Json::object({{"target", "QQGroup"}, {"desc", "joinkey"}})), "joinkey");
}

} // namespace
} // namespace mj
