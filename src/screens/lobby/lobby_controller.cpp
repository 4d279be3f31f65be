/*
 * Ties the lobby's bar and pages to the rest of the game. initView wires up the messages and the
 * data that arrive later, then starts the login; each resume handles the bundle of the state
 * change, refreshes the bar and shows a waiting bill. Jumps reach it from the device's activity
 * page and from notices, and end in a popup, a level page, a purchase or a request for a room. The
 * rule set chosen last, kept in GameConfig, links the jumps with the start button.
 */
#include "screens/lobby/lobby_controller.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "app/requests/lobby_requests.h"
#include "engine/event_dispatcher.h"
#include "engine/state.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/settings/deployment.h"
#include "model/settings/game_setting.h"
#include "model/social/contact_data.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

void openConnection() {
    GameSocketMgr->openSocket();
}

std::optional<GameType> gameTypeOfJump(std::string_view name) {
    // Rows without a jump name are passed over, so an empty name finds no rule set instead of the
    // first such row.
    for (const RuleSetRow& row : ruleSetRows())
        if (!row.jumpName.empty() && row.jumpName == name) return row.type;
    return std::nullopt;
}

} // namespace

// The pages are built from the bar's buttons, so m_bar has to be declared before m_pages. The
// opener reads m_pages, which does not exist yet while the bar is being built, so the bar may
// store it there but not call it.
LobbyController::LobbyController(BaseState& state)
    : BaseController("LobbyLayout", state), m_bar(*this, [this](std::optional<int> tab) { return lobbyData(tab); }),
      m_pages(*this, m_bar.bottomButtons()) {}

void LobbyController::initView() {
    m_bar.loadUi();
    find<Button>("back_btn").setOnClick([this] { m_pages.judgeAndBack(); });
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        // Calls with other names arrive here too. The check for failure has to come before the
        // data is dereferenced.
        if (!answer.is(native::kActivityGoFunction) || answer.failed()) return;
        const std::string target = (*answer.data)["target"].asString();
        const std::string desc = (*answer.data)["desc"].asString();
        if (target == activity::kQQGroup)
            onEnterQGroup(desc);
        else
            onActivityToFunction(target, desc);
    });
    // LobbyMajhongButton sends this when clicked, so the buttons need no pointer to the lobby.
    on<EnterGameType>([this](const EnterGameType& message) { m_pages.onShowThirdPage(message.gameType); });
    on<SelectGameType>([this](const SelectGameType& message) { m_pages.onSelectGameType(message.gameType); });
    on<NoticeLinkType>([this](const NoticeLinkType& message) { onNoticeToFunction(message.linkType); });

    globalCheckAutoLogin();
    // The level configuration may arrive after the pages are first set up below; they are then set
    // up again with `true`. A failed load leaves them as they are.
    MyLevelConfigData->init.bind(*this, [this](bool loaded) {
        if (loaded) m_pages.initMahjongView(true);
    });
    MyContactData->init.bind(*this, [](bool loaded) {
        if (loaded) globalAddPhoneFriend();
    });
    m_pages.initMahjongView();
}

void LobbyController::teardown() {
    // Before the drawings go: a hostess lives inside the lobby's layout, but outlives it.
    m_pages.releaseHostesses();
    m_bar.releaseClouds();
    BaseController::teardown();
}

void LobbyController::resume(const Bundle& bundle) {
    BaseController::resume(bundle);
    dealBundleData(bundle);
    updateUserInfo();
    m_bar.refreshBadges();
    NativeEvent::getInstance().CloseStartScreen();
    NativeEvent::getInstance().setFrame(kFrameRate);
    GameConfig::getInstance().addLobbyTimes(1);
    // A friend room's bill shows first: the lobby's own popups then wait until it closes, and none covers it.
    if (MyFriendRoomOverResultData->init.get())
        WindowManager::getInstance().open<FriendRoomBillDoor>({}, WindowStyle::NORMAL);
    dispatch(ClosePopu{});
}

// Does nothing for a bundle of another kind or for an event without a case. Otherwise the box
// starts with the bundle's message and one button, and each case sets the label, what the button
// does and, where needed, the text or style.
void LobbyController::dealBundleData(const Bundle& bundle) {
    const auto* record = std::get_if<LobbyBundle>(&bundle);
    if (!record) return;
    MessageBoxData box{.text = record->msgTip, .singleBtn = true};
    std::optional<WindowStyle> style = WindowStyle::NORMAL;
    switch (record->type) {
    case StateEvent::LoginRoomError:
        // Written in both cases, so a refusal that needs no new login also clears a flag set
        // earlier. With a new login the socket is closed here, and the button opens it again;
        // without one the button only confirms.
        GameSetting::getInstance().disableReconn.set(record->reLogin);
        if (record->reLogin) GameSocketMgr->closeSocketSync(false);
        box.leftText = record->reLogin ? "重新登录" : "确认";
        if (record->reLogin) box.leftFunc = openConnection;
        break;
    case StateEvent::SocketClosed:
        // Replaces the bundle's message, which this case does not use.
        box.text = "网络断开";
        box.leftText = "重新连接";
        box.leftFunc = openConnection;
        break;
    case StateEvent::ReadyTimeout:
        box.leftText = "确认";
        // Confirming does more than close the box: it asks for a quick game.
        box.leftFunc = [] { app->rooms.requestEnterRoom({}, true); };
        style.reset();
        break;
    default: return;
    }
    WindowManager::getInstance().open<MessageBox>(std::move(box), style);
}

// Back is used up by the pages as long as they have somewhere to go back to; only then does
// leaving the game come up.
void LobbyController::onBack() {
    if (m_pages.judgeAndBack()) return;
    // Such a platform goes straight to the exit, without the lobby's own question.
    if (PlatformManager::getInstance().needLianYunExitAdapter()) return exitGame();
    LeaveGameData data;
    data.titleText = "温馨提示";
    data.text = "短暂的离别是为了更好的重逢！\n亲，您确定要退出游戏吗？";
    data.leftText = "退出游戏";
    data.leftFunc = [this] { exitGame(); };
    data.rightText = "继续游戏";
    // Staying is meant as playing on: a quick game of the last rule set.
    data.rightFunc = [] { app->rooms.requestEnterRoom({}, true); };
    // The award line appears only for a positive amount; at 0 the popup's award is left unset.
    if (const Coins award = MyBaseInfoData->tomorrowAward.get(); award > 0)
        data.awardInfo = LeaveGameAward{"明日登录可以领取", std::to_string(award), "金币的奖励！"};
    WindowManager::getInstance().open<LeaveGamePopu>(std::move(data));
}

void LobbyController::exitGame() {
    NativeEvent::getInstance().Exit();
}

void LobbyController::updateUserInfo() {
    m_bar.updateUserInfo();
    app->judgeRequestSignInfo();
}

LobbyPopupData LobbyController::lobbyData(std::optional<int> tab) const {
    return {m_pages.girlAnimType(), tab};
}

void LobbyController::onStartBtnClick() {
    app->rooms.requestEnterRoom(GameConfig::getInstance().getLastType(), true);
}

// Jumps

void LobbyController::onEnterQGroup(std::string_view desc) {
    const Deployment& deployment = Deployment::getInstance();
    // For this jump `desc` carries a group key, and the deployment's key fills in when it is
    // empty. The group number comes from the deployment in both cases.
    NativeEvent::getInstance().EnterQGroup(deployment.qqGroupNumber, desc.empty() ? deployment.qqGroupKey : desc, 0);
}

// The targets are tried in order and the first match returns. A target that matches none of the
// fixed names may still be the jump name of a rule set, which opens its level page; any other is
// ignored.
void LobbyController::onActivityToFunction(std::string_view target, std::string_view param) {
    namespace activity = mj::activity;
    if (target == activity::kStore) return enter2Scene<ShopDoor>(WindowStyle::NORMAL);
    if (target == activity::kFeedback) return enter2Scene<FeedbackDoor>(WindowStyle::NORMAL);
    if (target == activity::kRank) return enter2Scene<RankDoor>(WindowStyle::NORMAL);
    if (target == activity::kInfo) return enter2Scene<UserDoor>(WindowStyle::NORMAL);
    if (target == activity::kDailyTask) return enter2Scene<BoxDoor>();
    if (target == activity::kQuickCharge) return app->charge.selectGoodsForChargeByLevel();
    if (target == activity::kQuickBuy) return app->charge.selectGoodsForChargeVarMoney();
    if (target == activity::kRoom) {
        if (param == activity::kGame) return onStartBtnClick();
        const auto type = gameTypeOfJump(param);
        // An unknown rule set starts nothing, rather than falling back to the last one.
        if (!type) return;
        GameConfig& config = GameConfig::getInstance();
        // Has to come before onStartBtnClick, which takes no rule set but reads the last one. The
        // jump thereby also changes what the start button does from now on.
        config.setLastType(*type);
        config.save();
        return onStartBtnClick();
    }
    if (const auto type = gameTypeOfJump(target)) m_pages.onShowThirdPage(*type);
}

// Types 1 to 6 lead somewhere and any other number is ignored. Type 4 acts as the start button
// does, so it enters the rule set chosen last.
void LobbyController::onNoticeToFunction(int linkType) {
    switch (linkType) {
    case 1: return enter2Scene<ActivityDoor>(WindowStyle::NORMAL);
    case 2: return enter2Scene<ShopDoor>(WindowStyle::NORMAL);
    case 3: return enter2Scene<BoxDoor>();
    case 4: return onStartBtnClick();
    case 5: return app->charge.selectGoodsForChargeVarMoney();
    case 6: return enter2Scene<UpdateDoor>(WindowStyle::NORMAL);
    default: return;
    }
}

} // namespace mj
