#include "screens/table/room_controller.h"

#include "anim/anim_manager.h"
#include "app/app.h"
#include "app/native/native_event.h"
#include "app/requests/welfare_requests.h"
#include "app/room_entry.h"
#include "app/room_loading.h"
#include "engine/pictures.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "platform/texture.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/table_talk.h"
#include "screens/common/announce_anim.h"
#include "screens/guide/guide_manager.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/card.h"
#include "screens/table/dealer.h"
#include "screens/table/friend_table.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_messages.h"
#include "screens/table/seating.h"
#include "screens/table/table_chrome.h"
#include "screens/table/table_coord.h"
#include "ui/layers/base_state.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

#include <array>

namespace mj {
namespace {

constexpr int kBigOutCardScaleSlot = 1;
/// The page of the horses that a winner buys, which only some rule sets' tables draw.
constexpr std::string_view kHorsePictures = "animation/roomAnim/horseAnim/";
/// The table asks the phone for a little more than the lobby's frame rate.
constexpr int kFramesPerSecond = 45;

std::string_view iconOf(GameType type) {
    const RuleSetRow& row = ruleSetRow(type);
    return !row.richKongPlate.empty() && G_RoomCfg->isFacaiGang() ? row.richKongPlate : row.namePlate;
}

const TableConfig* configOf(const Bundle& entry) {
    if (const auto* reply = std::get_if<LoginRoomRsp>(&entry)) return &reply->iConfig;
    if (const auto* snapshot = std::get_if<ReconnSuccess>(&entry)) return &snapshot->iConfig;
    return nullptr;
}

/// What every table reads ahead as it is entered (the horses among the banners only at some), forgotten as it is left.
constexpr std::array<std::string_view, 3> kTablePictures{"card_pin/", "animation/roomAnim/", "animation/shaizi/"};
/// The wind kong's animation, at the rule sets that have one.
constexpr std::string_view kKongWeatherPictures = "gf_anim_swf_pin/";

} // namespace

RoomController::RoomController(BaseState& state, const Bundle& entry) : BaseController("room", state) {
    m_models[SEAT_1.index()].user = std::shared_ptr<UserData>(&*MyUserData, [](UserData*) {});
    for (LocalSeat seat : {SEAT_2, SEAT_3, SEAT_4}) m_models[seat.index()].user = std::make_shared<UserData>();
    G_RoomCfg->setPlayerFinder(*this, [this](UserId user) -> UserData* {
        // Only a seated player: one who has left keeps his seat's record, but is no longer in the room.
        const auto seat = _converUserToSeat(user);
        if (!seat || !m_models[seat->index()].game->isExist.get()) return nullptr;
        return m_models[seat->index()].user.get();
    });
    m_pendingEntry = entry;
}

RoomController::~RoomController() = default;

void RoomController::initView() {
    BaseController::initView();
    // What only the screen before showed goes once the table is drawn, and is read ahead again as the table is left;
    // what was read ahead for it and not drawn goes now.
    Pictures& pictures = Pictures::getInstance();
    pictures.forgetReadAhead("");
    m_pagesBefore = pictures.pagesHeldNow();
    Texture::releaseUndrawn();
    // A page that the screen before still holds is read once the release lets go of it at the frame's end.
    // The tiles' large page is read while the table is being entered, before the deal first shows it.
    pictures.readAheadUnread("card_pin/");
    // And the banners of claims, which the first claim of a hand would otherwise wait for; the horses' page only for
    // a rule set that buys them, once the table knows its set.
    pictures.readAheadUnread("animation/roomAnim/", kHorsePictures);
    // And the dice, which the first deal at a table throws.
    pictures.readAheadUnread("animation/shaizi/");
    m_chrome = std::make_unique<TableChrome>(*this);
    m_seating = std::make_unique<Seating>(*this);
    m_dealer = std::make_unique<Dealer>(*this);
    m_handEnding = std::make_unique<HandEnding>(*this);
    m_friendTable = std::make_unique<FriendTable>(*this);
    if (auto* root = layoutRoot()) root->setVisible(false);
    if (auto* bg = tryFind("bg_img")) bg->setEventTouch([this](const Touch& touch) { onBgTouch(touch); });
    if (kMusicPlayer) kMusicPlayer->play(Music::AudioGameBack, true);
    // The effects and the voice that the table speaks in are read as it opens, so that none waits for the disk later
    // and what is held stays the same from hand to hand; its voices are let go of as it is left.
    if (kEffectPlayer) {
        kEffectPlayer->preloadAll();
        GameSetting::getInstance().soundType.bindNow(*this, [](SoundType voice) {
            if (kEffectPlayer) kEffectPlayer->holdVoices(voice);
        });
    }
    initMessageFuncMap();
    onEnsureGameType(std::exchange(m_pendingEntry, {}));
}

void RoomController::releaseRoomAnims() {
    AnimManager& anims = AnimManager::getInstance();
    anims.releaseAnimByTag(AnimationTag::RoomStart, AnimationTag::RoomEnd);
    // The checks call back into the table that started them, so they must not outlive it either.
    anims.releaseAnimByTag(AnimationTag::AnimSCCha);
}

void RoomController::forgetGuidePictures() {
    for (const std::string& picture : m_guidePictures) Pictures::getInstance().forgetReadAhead(picture);
    m_guidePictures.clear();
}

void RoomController::teardown() {
    if (GameSocketMgr) GameSocketMgr->sendMsg(LogoutRoomReq{});
    G_RoomCfg->clearForExitRoom();
    GuideManager::getInstance().stop();
    if (kMusicPlayer) kMusicPlayer->stop(true);
    if (kEffectPlayer) kEffectPlayer->releaseVoices();
    releaseRoomAnims();
    unCoverSocketTool();
    m_friendTable.reset();
    m_handEnding.reset();
    m_dealer.reset();
    m_seating.reset();
    m_chrome.reset();
    BaseController::teardown();
    // What only the table showed goes once the next screen is drawn, and is read again at the next table; the next
    // screen is not to read it again when it lets go of it.
    forgetGuidePictures();
    for (const std::string_view prefix : kTablePictures) Pictures::getInstance().forgetReadAhead(prefix);
    Pictures::getInstance().forgetReadAhead(kKongWeatherPictures);
    Texture::releaseUndrawn();
    Pictures::readAheadUnread(m_pagesBefore);
}

void RoomController::resume(const Bundle& bundle) {
    BaseController::resume(bundle);
    NativeEvent::getInstance().setFrame(kFramesPerSecond);
    AnnounceAnim::getInstance().play(AnnounceScene::Table);
    if (m_friendTable) m_friendTable->placeAnnouncement();
}

// The rule set

void RoomController::onEnsureGameType(const Bundle& entry) {
    const TableConfig* config = configOf(entry);
    if (!config) return;
    // Nothing of the last table's hand goes on at this one.
    m_dealer->cancel();
    m_handEnding->cancel();
    releaseRoomAnims();
    RoomConfig& room = *G_RoomCfg;
    room.gameType.set(config->iGameType);
    room.playType.set(config->iPlayType);
    room.remainNum.set(-1);
    // The guide's tips that are still due at this rule set's tables.
    forgetGuidePictures();
    m_guidePictures = GuideManager::getInstance().picturesDue(config->iGameType);
    for (const std::string& picture : m_guidePictures) Pictures::getInstance().readAheadUnread(picture);
    // The wind kong's animation has a large page of its own.
    if (ruleSetRow(config->iGameType).kongWeather) Pictures::getInstance().readAheadUnread(kKongWeatherPictures);
    // And the horses bought before a hand's result, where they are.
    if (ruleSetRow(config->iGameType).buysHorses)
        Pictures::getInstance().readAheadUnread(kHorsePictures);
    else
        Pictures::getInstance().forgetReadAhead(kHorsePictures);
    bindMethodByGameType(config->iGameType);
    coverSocketTool(config->iGameType);
    _initAllPlayers();
    adapterGameView();
    initCommandFuncMap();
    if (const auto* snapshot = std::get_if<ReconnSuccess>(&entry))
        onReconnSuccess(*snapshot);
    else
        m_seating->onEnterRoomSuccess(std::get<LoginRoomRsp>(entry));
    WindowManager::getInstance().closeWindowByTag(WindowTag::EnterFriendRoomPopu);
}

void RoomController::bindMethodByGameType(GameType type) {
    if (m_variant && m_variant->type() == type) return;
    // Seats of another rule set's classes do not serve this one.
    _removeAllPlayers();
    // The rule set that goes hears nothing more, not even while the next one is made.
    if (m_variant) m_variant->cut();
    m_variant = makeRoomVariant(type);
}

GameType RoomController::gameType() const {
    return G_RoomCfg->gameType.get();
}

void RoomController::coverSocketTool(GameType type) {
    unCoverSocketTool();
    if (!GameSocketMgr) return;
    GameSocketMgr->setTableRules(type);
    m_socketType = type;
}

void RoomController::unCoverSocketTool() {
    if (!m_socketType) return;
    if (GameSocketMgr) GameSocketMgr->setTableRules(std::nullopt);
    m_socketType.reset();
}

void RoomController::resetRemainCards() {
    if (m_variant) G_RoomCfg->remainNum.set(m_variant->wallSize());
}

void RoomController::freshJuType() {
    RoomConfig& room = *G_RoomCfg;
    room.ju.set((room.bankSeat->value - room.eastSeat->value + PLAYER_COUNT) % PLAYER_COUNT);
}

void RoomController::adapterGameView() {
    if (m_variant) m_variant->beforeAdapterGameView();
    if (!m_clock && m_variant && m_variant->makeClock) {
        if (auto* place = tryFind("timerView")) m_clock = m_variant->makeClock(*place, *this);
    }
    const std::string icon{iconOf(gameType())};
    if (auto* image = m_gameIcon.get() ? dynamic_cast<Image*>(m_gameIcon.get()) : nullptr) {
        image->setFile(icon);
    } else {
        auto& made = add<Image>(icon);
        made.setAlign(Align::kAlignCenter);
        made.setPos(0, -90);
        m_gameIcon = made;
    }
}

// Seats

RoomSeat* RoomController::_initPlayer(LocalSeat seat) {
    if (!seat.valid()) throw std::logic_error("座位ID必须为1~4");
    Handle<RoomSeat>& held = m_players[seat.index()];
    if (!held && m_variant && m_variant->makeSeat) {
        SeatModel& model = m_models[seat.index()];
        RoomSeat& made = m_variant->makeSeat(*this, seat, *model.user, *model.game);
        made.setLevel(RoomCoord::of(seat).playerLevel);
        held = made;
    }
    return held.get();
}

void RoomController::_initAllPlayers() {
    for (LocalSeat seat : kLocalSeats) _initPlayer(seat);
}

void RoomController::_removeAllPlayers() {
    for (Handle<RoomSeat>& seat : m_players) {
        if (seat) seat->destroy();
        seat = nullptr;
    }
    G_RoomCfg->lastOutPlayer.set(std::nullopt);
    hideOutCardFinger();
}

RoomSeat* RoomController::getPlayer(LocalSeat seat) const {
    return seat.valid() ? m_players[seat.index()].get() : nullptr;
}

std::optional<LocalSeat> RoomController::_converUserToSeat(UserId user) const {
    std::optional<LocalSeat> last;
    for (LocalSeat seat : kLocalSeats) {
        const SeatModel& model = m_models[seat.index()];
        if (model.user->id.get() != user) continue;
        if (model.game->isExist.get()) return seat;
        last = seat;
    }
    return last;
}

RoomSeat* RoomController::getPlayerById(UserId user) const {
    const auto seat = _converUserToSeat(user);
    return seat ? getPlayer(*seat) : nullptr;
}

bool RoomController::isPlaying() const {
    return m_models[SEAT_1.index()].game->isPlaying.get();
}

bool RoomController::isInHand() const {
    const GameData& mine = *m_models[SEAT_1.index()].game;
    return mine.isPlaying.get() && !(ruleSetRow(G_RoomCfg->gameType.get()).winnerStops && mine.isHu.get());
}

// The clock

void RoomController::playClock(ClockKind kind, std::optional<LocalSeat> seat, std::chrono::seconds time) {
    if (!m_clock) return;
    if (seat)
        m_clock->play(*seat, time, kind);
    else
        m_clock->playWait(time, kind);
}

void RoomController::stopClock() {
    if (m_clock) m_clock->stop();
}

void RoomController::playWait(std::chrono::seconds time) {
    playClock(ClockKind::Operate, std::nullopt, time);
}

void RoomController::onSelectTing() {
    playClock(ClockKind::Operate, SEAT_1, G_RoomCfg->opTime.get());
}

void RoomController::overOperate() {
    if (m_clock) m_clock->clearAlarm();
}

void RoomController::onTimerClockEnd(ClockKind kind) {
    if (kind == ClockKind::DealCard) playClock(ClockKind::Operate, std::nullopt, G_RoomCfg->opTime.get());
    if (RoomSeat* me = mySelf()) me->onTimerClockOver();
}

void RoomController::onTimerClockOver(ClockKind kind, std::optional<LocalSeat> seat) {
    if (RoomSeat* me = mySelf()) me->onTimerClockOver();
    std::optional<LocalSeat> mustDiscard;
    for (LocalSeat each : kLocalSeats) {
        if (const RoomSeat* player = getPlayer(each); player && player->getHandCards().size() % 3 == 2) {
            mustDiscard = each;
            break;
        }
    }
    const RoomConfig& room = *G_RoomCfg;
    switch (kind) {
    case ClockKind::Operate:
        if (mustDiscard)
            playClock(ClockKind::OutCard, mustDiscard, room.outTime.get());
        else if (seat)
            playClock(ClockKind::TimeOut, std::nullopt, room.outTime.get());
        break;
    case ClockKind::OutCard: playClock(ClockKind::TimeOut, seat, room.outTime.get()); break;
    case ClockKind::TimeOut:
        AlarmTip::play("您的网络状况不好");
        playClock(ClockKind::TimeOutEnd, seat, room.outTime.get());
        break;
    case ClockKind::TimeOutEnd:
        AlarmTip::play("网络中断");
        m_models[SEAT_1.index()].game->isPlaying.set(false);
        onBack();
        break;
    case ClockKind::Observer: playClock(ClockKind::TimeOut, std::nullopt, room.obTime.get()); break;
    case ClockKind::SwapCard:
    case ClockKind::DealCard: playClock(ClockKind::TimeOut, std::nullopt, room.outTime.get()); break;
    }
}

// Table-wide marks

void RoomController::showCardUpTip(std::optional<Tile> tile) {
    for (const Handle<RoomSeat>& seat : m_players)
        if (seat) seat->showCardUpTip(tile);
}

void RoomController::showOutCardFinger(Vec2 pos) {
    if (!m_outCardFinger) {
        DrawingBase& parent = mySelf() ? static_cast<DrawingBase&>(*mySelf()) : *this;
        auto& finger = parent.add<Image>("room/finger.png");
        finger.setLevel(RoomCoord::OutCardFingerLayer);
        m_outCardFinger = finger;
        m_outCardFingerBob = runEvery(finger, 500ms, [&finger, up = false]() mutable {
            up = !up;
            finger.setPos(finger.getPos().x, finger.getPos().y + (up ? -10.f : 10.f));
        });
    }
    m_outCardFinger->setVisible(G_RoomCfg->isPlaying.get());
    m_outCardFinger->setPos(pos);
}

void RoomController::hideOutCardFinger() {
    if (m_outCardFinger) m_outCardFinger->setVisible(false);
}

void RoomController::showBigOutCard(Tile tile, LocalSeat seat) {
    m_bigOutCardFade.destroy();
    if (!m_bigOutCard) {
        auto& view = add<Image>("room/out_bg.png");
        view.setLevel(RoomCoord::BigOutCardLayer);
        const Size bg = view.getSize();
        view.setSize(bg.width * 0.7f, bg.height * 0.75f);
        const SeatCardCoord mine = CardPanelCoord::of(SEAT_1);
        auto& card = view.add<Card>(Tile{0x01}, mine.extraCardBg, mine.extraCardImage);
        // The tile has no size of its own: its body has.
        const Size body = card.getBackground().getSize();
        card.setPos(view.getSize().width / 2 - body.width / 2, view.getSize().height / 2 - body.height / 2 + 5);
        card.addPropScaleSolid(kBigOutCardScaleSlot, 0.8f, 0.8f, Pivot(body.width / 2, body.height / 2));
        m_bigOutCard = view;
        m_bigOutCardFace = card;
    }
    m_bigOutCard->setTransparency(1);
    m_bigOutCard->setVisible(true);
    m_bigOutCardFace->resetImageByValueAndType(tile, CardPanelCoord::of(SEAT_1).extraCardImage);
    const Vec2 centre = CardPanelCoord::of(seat).bigOutCardPos;
    const Size size = m_bigOutCard->getSize();
    m_bigOutCard->setPos(centre.x - size.width / 2, centre.y - size.height / 2);
}

void RoomController::hideBigOutCard(bool fade) {
    if (!m_bigOutCard) return;
    m_bigOutCardFade.destroy();
    if (!fade) {
        m_bigOutCard->setVisible(false);
        return;
    }
    m_bigOutCardFade = after(1000ms, [this] {
        if (m_bigOutCard) m_bigOutCard->setVisible(false);
    });
}

void RoomController::clearTableForGame() {
    m_chrome->hideBanker();
    hideBigOutCard(false);
    hideOutCardFinger();
    stopClock();
}

void RoomController::resetGameTable() {
    G_RoomCfg->resetGameTable();
    for (const Handle<RoomSeat>& seat : m_players)
        if (seat) seat->clearTableForGame();
    clearTableForGame();
}

void RoomController::leaveHandInPlay() {
    G_RoomCfg->onGameOver();
    for (const Handle<RoomSeat>& seat : m_players) {
        if (!seat) continue;
        // Its amounts that wait to rise, and those that rise.
        seat->stopAllTimers();
        std::vector<AnimAddMoney*> rising;
        for (DrawingBase* child : seat->getChildren())
            if (auto* amount = dynamic_cast<AnimAddMoney*>(child)) rising.push_back(amount);
        for (AnimAddMoney* amount : rising) amount->destroy();
    }
    releaseRoomAnims();
}

void RoomController::leaveToLobby(Bundle bundle) {
    App::enterLobby(std::move(bundle));
    requestBaseInfo();
}

// Back

void RoomController::onBack() {
    if (isChaAnimPlaying) return;
    const RoomConfig& room = *G_RoomCfg;
    if (room.isFriendRoom.get()) {
        m_friendTable->onBack();
        return;
    }
    if (isInHand()) {
        AlarmTip::play("请在游戏结束后退出房间");
        return;
    }
    leaveToLobby();
}

// Coming back to a hand

void RoomController::onReconnSuccess(const ReconnSuccess& snapshot) {
    m_enterType = EnterType::ET_RECONN;
    if (m_variant) m_variant->beforeReconnSuccess(*this, snapshot);
    _removeAllPlayers();
    _initAllPlayers();

    RoomConfig& room = *G_RoomCfg;
    room.initInfo(snapshot.iConfig, snapshot.iMySeatId);
    room.eastSeat.set(snapshot.iEastSeatId);
    room.bankSeat.set(snapshot.iBankSeatId);
    room.isPlaying.set(true);
    room.readyCount.set(PLAYER_COUNT);
    // The compass puts East at the banker, as every deal does; a friend room's East seat only names the hand.
    if (m_clock) m_clock->setSeatInfo(room.getLocalBankSeat());
    hideBigOutCard(false);
    hideOutCardFinger();
    if (GameSocketMgr) GameSocketMgr->sendMsg(RequestAi{.iAiType = !snapshot.iIsTing});

    SeatModel& mine = m_models[SEAT_1.index()];
    if (room.isFriendRoom.get()) mine.game->battleScore.set(snapshot.iMyMoney);
    mine.game->isReady.set(true);
    RoomSeat* me = mySelf();
    if (me) me->onEnterRoom(true);
    MyUserData->seatId.set(snapshot.iMySeatId);
    const auto& friendRoom = snapshot.iConfig.iFriendRoomInfo;
    MyUserData->setMoney(friendRoom ? friendRoom->iRealMoney : snapshot.iMyMoney);
    MyUserData->refreshInfo();
    std::array<std::optional<std::size_t>, PLAYER_COUNT> handCounts{};
    if (me) {
        me->reconnTable(snapshot.iMyHandCardTb, snapshot.iMyExtraCards, false);
        me->freshUserTingInfo(kHiddenTile, snapshot.iIsTing, true);
        handCounts[SEAT_1.index()] = snapshot.iMyHandCardTb.size();
    }
    room.remainNum.set(snapshot.iRemainCount);

    for (const OtherPlayer& other : snapshot.iOtherPlayers) {
        const SeatedPlayer entry{.iUserId = other.iUserId,
                                 .iSeatId = other.iSeatId,
                                 .iIsReady = false,
                                 .iUserInfo = other.iUserInfo,
                                 .iMoney = other.iMoney};
        m_seating->onUserEnter(entry);
        const auto seat = _converUserToSeat(other.iUserId);
        RoomSeat* player = seat ? getPlayer(*seat) : nullptr;
        if (!player) continue;
        player->reconnTable(other.handCards(), other.iExtraCards, other.iIsAi);
        player->freshUserTingInfo(kHiddenTile, other.iIsTing, true);
        handCounts[seat->index()] = static_cast<std::size_t>(other.iHandCount);
    }
    m_chrome->playZhuangAnimFor(room.getLocalBankSeat(), true);

    playClock(ClockKind::Operate, std::nullopt, room.opTime.get());
    for (LocalSeat seat : kLocalSeats) {
        const auto& count = handCounts[seat.index()];
        if (!count) break;
        if (*count % 3 == 2) {
            playClock(ClockKind::OutCard, seat, room.outTime.get());
            break;
        }
    }
    m_friendTable->reconnSuccessBillData(snapshot.iConfig.iFriendRoomBillInfo);
    m_friendTable->updateAwardMasterData();
    AlarmTip::play("重连成功");
    if (m_variant) m_variant->afterReconnSuccess(*this, snapshot);
}

void RoomController::onBgTouch(const Touch& touch) {
    if (RoomSeat* me = mySelf()) me->onTouch(touch);
}

// The maps

void RoomController::initCommandFuncMap() {
    m_commands.reset();
    m_seating->initCommandFuncMap(m_commands);
    m_dealer->initCommandFuncMap(m_commands);
    m_handEnding->initCommandFuncMap(m_commands);
    m_friendTable->initCommandFuncMap(m_commands);
    initTalkCommands();
    if (m_variant) m_variant->initCommandFuncMap(*this, m_commands);
}

void RoomController::initMessageFuncMap() {
    listen<EnsureGameType>(*this, [this](const EnsureGameType& ensure) { onEnsureGameType(ensure.room); });
    listen<RequestReconn>(*this, [this] {
        m_models[SEAT_1.index()].game->isReady.set(false);
        G_RoomCfg->isQuickStart.set(false);
    });
    listen<RequestReady>(*this, [this] { m_seating->requestReady(); });
    listen<ShowReadyView>(*this, [this] { m_seating->showReadyView(); });
    listen<RequestChangeDesk>(*this, [this](const RequestChangeDesk& ask) { m_seating->requestChangeDesk(ask.type); });
    listen<StartAutoReady>(*this, [this] { m_seating->onStartAutoReadyAnim(); });
    listen<SendChatFace>(*this, [](const SendChatFace& face) {
        if (GameSocketMgr) GameSocketMgr->sendMsg(SendFace{.iFaceType = face.face});
    });
    // The desktop's development key sends one face, as a tap on it in the chat would.
    listen<Event::KeyDown>(*this, [](const Event::KeyDown& key) {
        if (key.key == Key::SendFace) EventDispatcher::getInstance().dispatch(SendChatFace{kDesktopKeyFace});
    });
    listen<SendChatWord>(*this, [](const SendChatWord& word) {
        if (GameSocketMgr) GameSocketMgr->sendMsg(SendChat{.iChatInfo = word.text});
    });
    listen<ThrowProp>(*this, [](const ThrowProp& prop) {
        if (GameSocketMgr)
            GameSocketMgr->sendMsg(SendProp{.a_uid = MyUserData->id.get(), .p_id = prop.prop, .b_uid = prop.target});
    });
    listen<AskAi>(*this, [this](const AskAi& ask) {
        if (RoomSeat* me = mySelf()) me->requestAi(ask.on);
    });
}

} // namespace mj
