/*
 * Runs one seat of the table: news from the server and the player's own presses change the seat's
 * GameData and UserData, while the drawing is handed to a card panel and a user panel. Many
 * widgets are bound to that stored state, so a method often sets a value and lets the view follow.
 * An offer goes from a dealOp method through showOperatePanel to the buttons, and the answer
 * returns through requestTakeOperate. SEAT_1 is the player's own seat, the one with ready buttons,
 * offers and touch. initView must run before anything that uses the panels unchecked, and
 * G_RoomCfg must be set for the methods that dereference it.
 */
#include "screens/table/seat/player.h"

#include "anim/anim_fade.h"
#include "anim/anim_manager.h"
#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "model/constants.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/packets/play.h"
#include "protocol/packets/seating.h"
#include "screens/guide/guide_manager.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/prop_throws.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "screens/table/seat/ting_tip_view.h"
#include "screens/table/table_coord.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <algorithm>

namespace mj {
namespace {

// A prop is taken off by the slot number it was put on with. The first slot belongs to the ting
// icon's pop, the second to the shrinking of the tip view.
constexpr int kTingPopSlot = 7101;
constexpr int kTingHideSlot = 7102;
constexpr Millis kTingTipStay = 3000ms;
constexpr Millis kTingTipShrink = 500ms;

// The label is not handed back: code that later changes or scales the caption finds it by
// searching the button's children for a Text.
Button& textButton(DrawingBase& parent, const std::string& file, Insets grid, Size size, const std::string& text,
                   int fontSize) {
    auto& button = parent.add<Button>(file, std::string{}, grid);
    button.setSize(size);
    auto& label = button.add<Text>(
        TextParams{.text = text, .size = fontSize, .align = kAlignCenter, .color = kCream, .font = "title"});
    label.setAlign(kAlignCenter);
    label.setPos(0, -2);
    return button;
}

/// The prop slot that sizes the change-table button's text to where the button stands.
constexpr int kChangeTextSlot = 2;

/// A bubble at a seat near the screen's edge moves in until it is whole.
void keepOnScreen(DrawingBase& bubble) {
    const TableScreen screen = TableScreen::current();
    // The bubble's extent is taken as the widest and the tallest of its direct children; their
    // offsets inside the bubble do not count.
    Size size{};
    for (const DrawingBase* part : bubble.getChildren()) {
        size.width = std::max(size.width, part->getSize().width);
        size.height = std::max(size.height, part->getSize().height);
    }
    const Vec2 at = bubble.getPos();
    // On a screen from 0 to 1280, a bubble 300 wide at x 1100 moves to 980. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires; a bubble wider
    // than the screen then sits at the left edge.
    bubble.setPos(std::clamp(at.x, screen.left(), std::max(screen.left(), screen.right() - size.width)),
                  std::clamp(at.y, screen.top(), std::max(screen.top(), screen.bottom() - size.height)));
}

// Without a socket manager the packet is dropped and the caller gets no sign of it.
void send(const auto& packet) {
    if (GameSocketMgr) GameSocketMgr->sendMsg(packet);
}

} // namespace

// The two makers are only stored here. Until initView calls them, m_cardPanel and m_userPanel are
// empty.
Player::Player(RoomController& room, LocalSeat seat, UserData& user, GameData& game, MakeCardPanel makeCardPanel,
               MakeUserPanel makeUserPanel)
    : RoomSeat(room, seat, user, game), m_makeCardPanel(std::move(makeCardPanel)),
      m_makeUserPanel(std::move(makeUserPanel)) {}

// The card panel must be there before buildReadyView: for the player's own seat in a friend room
// that ends in showReadyView, which asks the card panel whether the table is bare.
void Player::initView() {
    RoomSeat::initView();
    setFillParent(true, true);
    m_cardPanel = m_makeCardPanel(*this);
    m_cardPanel->setLevel(RoomCoord::of(seat()).cardPanelLayer);
    m_userPanel = m_makeUserPanel(*this);
    m_userPanel->setLevel(RoomCoord::of(seat()).userPanelLayer);
    buildReadyView();
}

// Where the table places its marks at the seat: the seat panel knows

std::optional<Vec2> Player::getUserHeadAbsolutePos() const {
    // This and the next getters give nullopt while there is no user panel, and callers must be
    // ready for it: showChatWord then leaves out the bubble, showChatFace and sendPropToPlayer do
    // nothing.
    return m_userPanel ? m_userPanel->getUserHeadAbsolutePos() : std::nullopt;
}

std::optional<Vec2> Player::getReadyTipPos() const {
    return m_userPanel ? m_userPanel->getReadyTipPos() : std::nullopt;
}

std::optional<Vec2> Player::getZhuangPos() const {
    return m_userPanel ? m_userPanel->getZhuangPos() : std::nullopt;
}

std::optional<Vec2> Player::getFaceAnimPos() const {
    return m_userPanel ? m_userPanel->getFaceAnimPos() : std::nullopt;
}

std::optional<Vec2> Player::getPropAnimPos(bool inFace) const {
    return m_userPanel ? m_userPanel->getPropAnimPos(inFace) : std::nullopt;
}

bool Player::getIsInGamePos() const {
    // A seat without a user panel counts as being in its game position.
    return !m_userPanel || m_userPanel->getIsInGamePos();
}

// The ready view

void Player::buildReadyView() {
    // Each seat gets the ready mark; SEAT_1 also gets the two buttons. Everything hangs under one
    // node, so isPlaying can hide it as a whole while isReady switches the parts inside.
    const SeatRoomCoord coord = RoomCoord::of(seat());
    auto& view = add<Node>();
    view.setPos(coord.readyViewPos);
    view.setLevel(RoomCoord::ReadyLayer);
    view.setVisible(false);
    m_readyView = view;
    auto& mark = view.add<Image>("room_pin/ready.png");
    mark.setAlign(kAlignCenter);
    m_readyImage = mark;
    if (seat() == SEAT_1) {
        // The other seats' marks are pictures of the same size.
        m_readyButtons = RoomCoord::readyButtons(mark.getSize());
        const Size size = m_readyButtons.size;
        const int text = m_readyButtons.textSize;
        Button& ready = textButton(view, "common/buttons/red_big.png", Insets{30, 30, 0, 0}, size, "准 备", text);
        ready.setName("readyBtn");
        ready.setOnClick([] {
            // When the rooms judge that the player should move up, the press asks for a higher
            // table in place of readiness, and no RequestReady is dispatched.
            if (app && app->rooms.judgeNeedGoAdvance()) {
                EventDispatcher::getInstance().dispatch(RequestChangeDesk{.type = ChangeDeskType::Up});
                return;
            }
            EventDispatcher::getInstance().dispatch(RequestReady{});
        });
        m_readyBtn = ready;
        Button& change = textButton(view, "common/buttons/green_big.png", Insets{30, 30, 0, 0}, size, "换 桌", text);
        change.setName("changeBtn");
        change.setOnClick([] { EventDispatcher::getInstance().dispatch(RequestChangeDesk{}); });
        m_changeBtn = change;
        // The caption is worked out again when the coins change. With a current room that requires
        // 1000 and a suggested one that requires 5000 it offers the higher room; with an equal or
        // lower requirement, or with either room missing, it is the plain change of table.
        getUserData().money.bindNow(m_binds, [this](Coins) {
            if (!m_changeBtn || !app) return;
            const auto [current, suggested] = app->rooms.findChangeRoomConfig();
            const bool higher = current && suggested && suggested->require > current->require;
            for (DrawingBase* child : m_changeBtn->getChildren())
                if (auto* label = dynamic_cast<Text*>(child)) label->setText(higher ? "去高倍场" : "换 桌");
        });
        // Called with false to place and size the buttons while the view stays hidden. It has to
        // follow the creation of both buttons, since it skips whatever is not there yet.
        showReadyView(false);
    }
    // Ready shows the mark and hides both buttons, not ready does the reverse. The fade plays only
    // on becoming ready.
    getGameData().isReady.bindNow(m_binds, [this](bool ready) {
        if (m_readyImage) {
            m_readyImage->setVisible(ready);
            if (ready)
                AnimManager::getInstance().play<AnimFade>(
                    FadeParams{.node = Handle<DrawingBase>(*m_readyImage), .fadeTime = 200ms, .fadeSize = 3.0F});
        }
        if (m_readyBtn) m_readyBtn->setVisible(!ready);
        if (m_changeBtn) m_changeBtn->setVisible(!ready);
    });
    if (G_RoomCfg)
        G_RoomCfg->isPlaying.bindNow(m_binds, [this](bool playing) {
            if (m_readyView) m_readyView->setVisible(!playing);
        });
}

Vec2 Player::readyButtonsOffset() const {
    // The buttons are children of the ready view, so a point of the seat has to be made relative
    // to that view: with the point at (640, 500) and the view at (640, 600) the offset is (0,
    // -100).
    return m_readyButtons.pos - RoomCoord::of(seat()).readyViewPos;
}

// The layout is done even when the view is being hidden, so the buttons already stand right when
// the isPlaying binding shows it. Seats without a ready button only have the view switched.
void Player::showReadyView(bool shown) {
    if (!m_readyView) return;
    m_readyView->setVisible(shown);
    if (!m_readyBtn) return;
    // With no room config the table is laid out as a table of coins.
    const bool friendRoom = G_RoomCfg && G_RoomCfg->isFriendRoom.get();
    const Size size = m_readyBtn->getSize();
    const Vec2 at = readyButtonsOffset();
    if (friendRoom) {
        // Alone, the button takes the place of the player's own ready mark while his side of the table is bare, before
        // the room's first hand: beside the clock it would lie under the mark of the seat across the table. After a
        // hand his discards and tiles lie there, and it stands where a table of coins has its ready button.
        const bool bare = m_cardPanel->getHandCards().empty() && m_cardPanel->getOutCards().empty() &&
                          m_cardPanel->getExtraCards().empty();
        if (bare)
            m_readyBtn->setPos(-size.width / 2, -size.height / 2);
        else
            m_readyBtn->setPos(at.x + m_readyButtons.apart, at.y - size.height / 2);
        if (m_changeBtn) m_changeBtn->setVisible(false);
    } else {
        m_readyBtn->setPos(at.x + m_readyButtons.apart, at.y - size.height / 2);
        if (m_changeBtn) {
            // Must come before the position is set: showChangeBtn may have left the button at
            // another size, and its width goes into the sum below. With the middle at 0, apart 20
            // and both widths 200, the ready button spans 20 to 220 and the change button -220 to
            // -20.
            fitChangeBtn(m_readyButtons);
            m_changeBtn->setPos(at.x - m_readyButtons.apart - m_changeBtn->getSize().width, at.y - size.height / 2);
            m_changeBtn->setVisible(!getGameData().isReady.get());
        }
    }
}

void Player::showChangeBtn() {
    // The view is shown again here although a hand is being played, which the isPlaying binding
    // had hidden it for. The ready button is hidden, so the change button stands alone. Seats
    // other than SEAT_1 have no such button and leave at once.
    if (!m_readyView || !m_changeBtn) return;
    m_readyView->setVisible(true);
    if (m_readyBtn) m_readyBtn->setVisible(false);
    // The hand plays on without the player: the rivers, his tiles and the clock stay in sight.
    const ReadyButtons place = RoomCoord::winnerChangeButton();
    fitChangeBtn(place);
    const Vec2 at = place.pos - RoomCoord::of(seat()).readyViewPos;
    m_changeBtn->setPos(at.x - place.size.width / 2, at.y - place.size.height / 2);
    m_changeBtn->setVisible(true);
}

// Expects m_changeBtn to exist; both callers check it first.
void Player::fitChangeBtn(const ReadyButtons& place) {
    m_changeBtn->setSize(place.size);
    // Its text was made at the pair's size.
    const float scale = static_cast<float>(place.textSize) / static_cast<float>(m_readyButtons.textSize);
    for (DrawingBase* child : m_changeBtn->getChildren()) {
        auto* label = dynamic_cast<Text*>(child);
        if (!label) continue;
        // The old scale is removed first, so a return to the pair's size leaves the text unscaled.
        // If the pair's text is 36 and the new place wants 27, the label is scaled by 0.75.
        label->removeProp(kChangeTextSlot);
        if (scale != 1) label->addPropScaleSolid(kChangeTextSlot, scale, scale, Pivot{CenterMode::kCenterDrawing});
    }
}

// Seating and readiness

void Player::initPlayerInfo(const SeatedPlayer& player) {
    // In a friend room iMoney also serves as the score of the series, and the player whose id
    // matches the room's info gives the room its master's name. UserData receives the full record
    // in both kinds of room.
    RoomConfig& room = *G_RoomCfg;
    if (room.isFriendRoom.get()) {
        getGameData().battleScore.set(player.iMoney);
        const auto& info = room.friendRoomInfo.get();
        if (info && info->iUserId == player.iUserId) room.iMasterName = player.iUserInfo.nickName;
    }
    getUserData().initPlayerInfo(player);
}

void Player::clearTableForGame() {
    getGameData().resetForReady();
    m_cardPanel->clearTableForGame();
    m_userPanel->clearTableForGame(false);
    // The tip view is a child of the player and not of a panel, so clearing the two panels does
    // not hide it.
    hideTingTipView();
}

void Player::onEnterRoom(bool ready) {
    GameData& game = getGameData();
    // For the player's own seat the flag passed in is ignored and isReady keeps its value;
    // onUserReady and onCancelUserReady change it.
    if (seat() != SEAT_1) game.isReady.set(ready);
    game.isPlaying.set(false);
    game.isExist.set(true);
    m_userPanel->onEnterRoom();
}

void Player::onUserExit() {
    GameData& game = getGameData();
    game.isReady.set(false);
    game.isPlaying.set(false);
    game.isExist.set(false);
    // The count of times passed over is dropped as well, so it does not carry over to whoever sits
    // here next.
    game.skipOutTimes.set(0);
    m_userPanel->onUserExit();
}

void Player::onUserReady() {
    getGameData().isExist.set(true);
    getGameData().isReady.set(true);
}

void Player::onCancelUserReady() {
    getGameData().isReady.set(false);
}

// The deal

void Player::onGameReadyStart(bool bank) {
    // Takes the table fee. At a table of coins the seat pays tai for each hand. In a friend room
    // the fee falls due once, in the hand with iRoundCount 1, and only the user named in the
    // room's info pays it, for all rounds together: a tai of 10 and an iRoundNum of 8 cost 80.
    // That same hand sets the seat's score to 0.
    RoomConfig& room = *G_RoomCfg;
    GameData& game = getGameData();
    if (room.isFriendRoom.get()) {
        const auto& info = room.friendRoomInfo.get();
        if (info && info->iRoundCount == 1) {
            if (info->iUserId == getUserData().id.get())
                getUserData().addMoney(-room.tai.get() * static_cast<Coins>(info->iRoundNum));
            game.battleScore.set(0);
        }
    } else {
        getUserData().addMoney(-room.tai.get());
    }
    game.isPlaying.set(true);
    game.isBank.set(bank);
    game.skipOutTimes.set(0);
    m_userPanel->onGameReadyStart(bank);
}

void Player::setHandAndHuaCards(const Tiles& hand, const Tiles& flowers) {
    m_cardPanel->setHandAndHuaCards(hand, flowers);
}

void Player::onDealCardBd(const Tiles& hand, const Tiles& flowers) {
    getGameData().isPlaying.set(true);
    // guideOnDiscard counts discards within one hand, so the count restarts with each deal.
    m_handDiscards = 0;
    m_cardPanel->onDealCardBd(hand, flowers);
}

void Player::onDealCardStep(int first, int last) {
    m_cardPanel->onDealCardStep(first, last);
}

void Player::onDealCardOver(bool normal) {
    m_cardPanel->onDealCardOver(normal);
}

void Player::onGameStartBd(const HuaInfo& flowers) {
    getGameData().isPlaying.set(true);
    // Only the number of flowers is passed on, not the tiles.
    m_cardPanel->onGameStartBd(static_cast<int>(flowers.iHuaCards.size()));
}

void Player::onSwapCardStartBd(const SwapCardStartBd& start) {
    // A swap goes from Choosing through Sent, once three tiles are confirmed, to None. None is
    // what removes the bar, whether it is set by the server's answer or by a draw that comes while
    // the player is still choosing.
    getGameData().isHuaning.set(HuanState::Choosing);
    showSwapBar();
    m_cardPanel->onSwapCardStartBd(start.iHuanCards);
}

void Player::onSwapCardRsp(const Tiles& hand, const Tiles& received) {
    getGameData().isHuaning.set(HuanState::None);
    m_cardPanel->onSwapCardRsp(hand, received);
}

void Player::showSwapBar() {
    // A bar left from an earlier swap is destroyed first, so the seat has at most one.
    if (m_swapBar) m_swapBar->destroy();
    auto& bar = add<Image>("room/huan3_bg.png");
    // The bar's middle lies at that point of the seat, which fills the screen.
    const Vec2 middle = RoomCoord::huan3PanelPos();
    bar.setPos(middle.x - bar.getSize().width / 2, middle.y - bar.getSize().height / 2);
    bar.setLevel(RoomCoord::Huan3PanelLayer);
    m_swapBar = bar;
    auto& tip = bar.add<Image>("room_pin/huan3_tip.png");
    tip.setAlign(kAlignCenter);
    tip.setPos(-160, 0);
    Button& reset = textButton(bar, "common/buttons/green_small.png", Insets{60, 60, 0, 0}, {168, 68}, "重选", 32);
    reset.setAlign(kAlignRight);
    reset.setPos(220, 0);
    reset.setOnClick([this] { m_cardPanel->resetHandCards(true); });
    Button& confirm = textButton(bar, "common/buttons/red_samll.png", Insets{60, 60, 0, 0}, {168, 68}, "确定", 32);
    confirm.setAlign(kAlignRight);
    confirm.setPos(30, 0);
    // The captured tip and buttons are children of the same bar as the pressed button, so they
    // live as long as a press can happen. Any number of raised tiles other than three gives a
    // notice and leaves the bar as it was, ready for another try.
    confirm.setOnClick([this, &tip, &reset, &confirm] {
        Tiles chosen;
        for (Card* tile : m_cardPanel->getUpCards()) chosen.push_back(tile->getValue());
        if (chosen.size() != 3) {
            AlarmTip::play("请选择三张牌");
            return;
        }
        tip.setPos(0, 0);
        tip.setFile("room_pin/huan3_wait.png");
        // The waiting picture has its own dimensions, and the size must be taken after the file is
        // changed.
        tip.setSize(tip.getResSize());
        reset.setVisible(false);
        confirm.setVisible(false);
        // Leaving Choosing matters beyond the bar: onAddCard treats a seat still in Choosing as
        // one whose choice was cut short, and redraws its hand.
        getGameData().isHuaning.set(HuanState::Sent);
        requestHuan3Cards(chosen);
    });
    getGameData().isHuaning.bind(*m_swapBar, [this](HuanState state) {
        if (state == HuanState::None && m_swapBar) m_swapBar->destroy();
    });
}

void Player::requestHuan3Cards(const Tiles& tiles) {
    send(SwapCardReq{.cards = tiles});
}

// Turns

void Player::onAddCard(Tile tile, const Tiles& flowers) {
    GameData& game = getGameData();
    // A tile drawn during the choice ends it. None takes the bar away, and the hand is put back
    // sorted before the new tile joins it.
    if (game.isHuaning.get() == HuanState::Choosing) {
        game.isHuaning.set(HuanState::None);
        Tiles hand = m_cardPanel->getHandCards();
        std::sort(hand.begin(), hand.end());
        m_cardPanel->reDrawHandCards(hand);
    }
    // The wall loses the drawn tile and one more for each flower: a draw with two flowers takes
    // three.
    G_RoomCfg->reduceRemainNum(static_cast<int>(flowers.size()) + 1);
    m_cardPanel->onAddCard(tile, flowers);
    m_cardPanel->enableSelect(true);
}

void Player::onOutCard(Tile tile, bool ting, bool ai) {
    getGameData().setIsMyTurn(false);
    m_cardPanel->onOutCard(tile);
    // The discard is the key for finding the hints of the waiting hand. False marks a live
    // discard, so a declaration gets its banner, sound and pop.
    freshUserTingInfo(tile, ting, false);
    freshUserAiInfo(ai);
    guideOnDiscard(ai);
}

// m_handDiscards belongs to each Player, so the two seats count apart. Discards made in
// trusteeship do not count for SEAT_1, and its first and second discards bring different tips.
// SEAT_4 counts all of its discards but acts on the first alone; for other seats the short circuit
// leaves the count untouched.
void Player::guideOnDiscard(bool ai) {
    GuideManager& guide = GuideManager::getInstance();
    if (seat() == SEAT_1) {
        if (ai) return;
        ++m_handDiscards;
        if (m_handDiscards == 1) guide.onFirstOutCardGuide();
        if (m_handDiscards == 2) guide.onLeZiGuide();
    } else if (seat() == SEAT_4 && ++m_handDiscards == 1) {
        guide.onNotChiGuide();
    }
}

void Player::onOperateCard(Tile tile, const OpInfo& info) {
    // The card panel comes first because it returns the tiles of the meld, which the banner shows.
    const Tiles meld = m_cardPanel->onOperateCard(tile, info.iOpValue);
    playOperateSound(info.iOpValue);
    // A kong paid as wind or rain has its own animation.
    const bool weather = ruleSetRow(G_RoomCfg->gameType.get()).kongWeather && (info.iOpValue & kOpeAnyGang);
    if (!weather) playOperateAnim(info.iOpValue, tile, meld);
    const OpPriority priority = priorityOf(info.iOpValue);
    // After a chow or a pung the seat discards without drawing, so the turn is its own at once. A
    // kong needs another tile first; for the player's own seat dealOpAfterAddCard then sets the
    // turn.
    getGameData().setIsMyTurn(priority == kPriorityChi || priority == kPriorityPeng);
    m_cardPanel->enableSelect(true);
}

void Player::playOperateAnim(OpValue operation, Tile tile, const Tiles& meld) {
    if (m_operateAnim) m_operateAnim->destroy();
    // Cleared before the new banner is asked for: if none comes back, the method returns early and
    // getOperateAnim has to report nothing.
    m_operateAnim = nullptr;
    AnimationBase* banner = AnimManager::getInstance().play<OperateAnim>(
        OperateParams{.opValue = operation, .cardValue = tile, .cards = meld, .pos = RoomCoord::of(seat()).opAnimPos});
    if (!banner) return;
    m_operateAnim = *banner;
    m_operateAnimOp = operation;
}

// Makes an animation started elsewhere the seat's current banner. The comparison keeps it from
// being destroyed when the same one is handed in twice.
void Player::holdOperateAnim(AnimationBase& anim, OpValue operation) {
    if (m_operateAnim && m_operateAnim.get() != &anim) m_operateAnim->destroy();
    m_operateAnim = anim;
    m_operateAnimOp = operation;
}

std::optional<OpValue> Player::getOperateAnim() const {
    // m_operateAnimOp keeps its last value after the banner has gone, so it means something only
    // while the handle is live.
    if (!m_operateAnim) return std::nullopt;
    return m_operateAnimOp;
}

void Player::switchBuGangToPeng(Tile tile) {
    m_cardPanel->switchBuGangToPeng(tile);
}

bool Player::judgeRemoveOperateCard(OpValue operation, Tile tile) {
    return m_cardPanel->judgeRemoveOperateCard(operation, tile);
}

void Player::jugdePlayEmotionShengQi(LocalSeat acting, std::optional<LocalSeat> lastOut) {
    GameData& game = getGameData();
    if (acting == seat()) {
        game.skipOutTimes.set(0);
        return;
    }
    // Were the two seats equal, the walk below would go round the whole table and count every
    // other seat as passed over.
    if (!lastOut || *lastOut == acting) return;
    // Walks the turn order from the discarder to whoever acted: this seat was passed over.
    for (int step = lastOut->value % PLAYER_COUNT + 1; step != acting.value; step = step % PLAYER_COUNT + 1) {
        if (step != seat().value) continue;
        // The count runs 0, 1, 0: the second time in a row that the seat is passed over takes it
        // back to zero. Acting itself also restarts the count. With four seats, a discard by seat
        // 3 taken by seat 2 passes over seats 4 and 1.
        const int skips = game.skipOutTimes.get() + 1;
        game.skipOutTimes.set(skips >= 2 ? 0 : skips);
        return;
    }
}

void Player::showCardUpTip(std::optional<Tile> tile) {
    m_cardPanel->showCardUpTip(tile);
}

void Player::showTableCardUpTip(std::optional<Tile> tile) {
    getRoom().showCardUpTip(tile);
}

// Offers

bool Player::isOperating() const {
    // The panel is created by the first offer and then kept, so its existence alone does not mean
    // that an offer is open.
    return m_operatePanel && m_operatePanel->getVisible();
}

void Player::hideOperatePanel() {
    if (m_operatePanel) m_operatePanel->setVisible(false);
}

// In trusteeship no offer is shown and the hand is locked. Otherwise the hand is locked while an
// offer waits for its answer, and freed if there is nothing to offer.
void Player::showOperatePanel(Tile tile, const OpInfo& info) {
    if (seat() != SEAT_1) return;
    if (getGameData().isAi.get()) {
        hideOperatePanel();
        m_cardPanel->enableSelect(false);
        return;
    }
    const OperateData bundle = checkOperateData(info.iOpValue, tile, info.iAnCards, info.iBuCards);
    if (bundle.count > 0) {
        if (!m_operatePanel) m_operatePanel = add<OperatePanel>(*this);
        m_operatePanel->showOperationBtns(bundle, tile, info.iOpValue);
        // When declaring is the only offer the player may still discard as usual, so the hand
        // stays open; a win and a ting together lock it. This has to follow showOperationBtns,
        // because showing the panel may call onOperateHidden, which unlocks the hand.
        m_cardPanel->enableSelect(bundle.count == 1 && (info.iOpValue & kOpeTing) != 0);
    } else {
        hideOperatePanel();
        m_cardPanel->enableSelect(true);
    }
}

void Player::freshTingInfo(const TingInfos& infos) {
    m_cardPanel->freshTingInfo(infos);
}

// The hints are refreshed before the offer is shown, and the check for an open panel must come
// after it: the simple tip appears only if no buttons are up.
void Player::dealOpAfterAddCard(Tile tile, const OpInfo& info) {
    if (seat() != SEAT_1) return;
    freshTingInfo(info.iTingInfos);
    showOperatePanel(tile, info);
    if (!isOperating() && !info.iTingInfos.empty()) showSimpleTingTip();
    getGameData().setIsMyTurn(true);
}

void Player::dealOpAfterOtherOutCard(Tile tile, const OpInfo& info) {
    if (seat() == SEAT_1) showOperatePanel(tile, info);
}

void Player::dealOpAfterOwnOperate(Tile tile, const OpInfo& info) {
    if (seat() != SEAT_1) return;
    freshTingInfo(info.iTingInfos);
    if ((info.iOpValue & kOpeTing) && !getGameData().isTing.get()) {
        // Only the ting bit is carried over, so after the seat's own meld the panel offers nothing
        // but the declaration, whatever else the message held. A hand already declared is not
        // asked again.
        OpInfo tingOnly{.iOpValue = kOpeTing, .iTingInfos = info.iTingInfos, .iFanLeast = info.iFanLeast};
        showOperatePanel(tile, tingOnly);
    }
    if (!isOperating() && !info.iTingInfos.empty()) showSimpleTingTip();
}

void Player::onQiangGangHuBd(Tile tile, const OpInfo& info) {
    showOperatePanel(tile, info);
}

void Player::requestTakeOperate(OpValue operation, Tile tile, bool hadHu) {
    // Giving up is tidied locally before the packet goes out. The room hears that the offer is
    // over after every choice, a refusal included.
    if (operation == kOpeCancel) onCancelOperate(hadHu);
    send(RequestOperate{.iOpValue = operation, .iCard = tile});
    getRoom().overOperate();
}

void Player::onCancelOperate(bool hadHu) {
    // Copied by value before the clock is ended, so the hints can be put back whatever happens to
    // the stored ones meanwhile. They return only if the refused offer held a win and there were
    // any; after other refusals the hand is just unlocked.
    const TingInfos kept = getGameData().tingInfos.get();
    getRoom().onTimerClockOver(ClockKind::Operate, std::nullopt);
    if (hadHu && !kept.empty()) {
        freshTingInfo(kept);
        showSimpleTingTip();
    }
    m_cardPanel->enableSelect(true);
}

void Player::onTimerClockOver() {
    hideOperatePanel();
    // The tip is closed only while a declaring discard is being picked. A tip about a hand already
    // declared stays open when the time runs out.
    if (getGameData().isSelectTing.get()) hideTingTipView();
    m_cardPanel->cancelTing();
    m_cardPanel->enableSelect(true);
}

void Player::onOperateHidden() {
    m_cardPanel->enableSelect(true);
}

void Player::onSelectTing() {
    getRoom().onSelectTing();
    m_cardPanel->onSelectTing();
}

// Takes the same route as a press on the ting button, though the player has pressed nothing.
void Player::showSimpleTingTip() {
    onSelectTing();
}

// Hints

void Player::freshUserTingInfo(Tile tile, bool ting, bool reconnect) {
    GameData& game = getGameData();
    if (seat() == SEAT_1) {
        const TingInfos& infos = game.tingInfos.get();
        // tingInfos maps a discard to the hints it would leave. A discard that is not in the map
        // leaves no waiting hand, and the current hints become empty.
        const auto found = infos.find(tile);
        game.curTingInfo.set(found == infos.end() ? std::vector<TingHint>{} : found->second);
    }
    // Only the step from not declared to declared goes further. Equal values leave by the first
    // test, and a false flag for a declared hand leaves by the second, so a later ordinary discard
    // does not withdraw the declaration.
    if (ting == game.isTing.get() || game.isTing.get()) return;
    game.isTing.set(ting);
    showTingStatus(ting, reconnect);
    if (!game.curTingInfo.get().empty())
        showTingTipView(game.curTingInfo.get(), true);
    else
        hideTingTipView();
}

void Player::showTingStatus(bool ting, bool reconnect) {
    if (!m_tingIcon) {
        const SeatCardCoord coord = CardPanelCoord::of(seat());
        auto& node = add<Node>();
        node.setName("tingIcon");
        node.setPos(coord.tingIconPos);
        node.setLevel(RoomCoord::AiLayer);
        auto& mark = node.add<Image>(seat() == SEAT_1 ? "room_pin/my_ting_icon.png" : "room_pin/other_ting_icon.png");
        mark.setAlign(kAlignCenter);
        if (seat() == SEAT_1) {
            mark.setPos(0, 20);
            // Each tap switches the tip. One opened this way stays until it is tapped again or
            // hidden from elsewhere, since it is shown without the countdown.
            mark.setEventTouch([this](const Touch& touch) {
                if (touch.action != kFingerDown) return;
                GameData& game = getGameData();
                if (m_tingTipView && m_tingTipView->getVisible())
                    hideTingTipView();
                else if (!game.curTingInfo.get().empty())
                    showTingTipView(game.curTingInfo.get(), false);
                else
                    hideTingTipView();
            });
        }
        m_tingIcon = node;
        // The icon is built once and then follows isTing, so it disappears when the state is reset
        // without anyone calling this method.
        getGameData().isTing.bindNow(node, [this](bool shown) {
            if (m_tingIcon) m_tingIcon->setVisible(shown);
        });
    }
    // After a reconnect the declaration is old news: the icon is shown without banner, sound or
    // pop. In the live case the slot is emptied before the scale from 2.5 to 1 is added again.
    if (!reconnect) {
        playOperateAnim(kOpeTing, kHiddenTile, {});
        if (kEffectPlayer) kEffectPlayer->play(Effects::AudioTing);
        m_tingIcon->removeProp(kTingPopSlot);
        m_tingIcon->addPropScale(kTingPopSlot, 2.5F, 1.0F, {700ms, Ease::BounceOut}, kCenterDrawing);
    }
    m_tingIcon->setVisible(ting);
}

void Player::showTingTipView(const std::vector<TingHint>& hints, bool autoHide) {
    if (!m_tingTipView) {
        auto& view = add<TingTipView>(hints);
        view.setLevel(RoomCoord::TingLayer);
        m_tingTipView = view;
        getGameData().isTing.bind(view, [this](bool ting) {
            if (!ting && m_tingTipView) m_tingTipView->setVisible(false);
        });
    } else {
        m_tingTipView->setVisible(true);
        m_tingTipView->freshTingView(hints);
    }
    // A tip shown again may still be shrinking from last time; removing the prop and setting the
    // scale brings it back to full size.
    m_tingTipView->removeProp(kTingHideSlot);
    m_tingTipView->setScale(1);
    // A countdown left running would close the tip that has just been opened. With autoHide the
    // tip stays for 3000 ms and then shrinks for 500 ms.
    if (m_tingTipHide) m_tingTipHide->destroy();
    if (!autoHide) return;
    // The timer is set on the tip view itself, while the end of the shrinking checks the handle
    // again. Once hidden, the view gets its normal scale back so that it can be reused.
    m_tingTipHide = m_tingTipView->after(kTingTipStay, [this] {
        TingTipView& view = *m_tingTipView;
        const Pivot pivot{view.getBgSize().width / 2, 120};
        view.addPropScale(kTingHideSlot, 1.0F, 0.0F, {kTingTipShrink}, pivot).setEvent([this] {
            if (!m_tingTipView) return;
            m_tingTipView->setVisible(false);
            m_tingTipView->removeProp(kTingHideSlot);
            m_tingTipView->setScale(1);
        });
    });
}

void Player::hideTingTipView() {
    if (m_tingTipHide) m_tingTipHide->destroy();
    if (m_tingTipView) m_tingTipView->setVisible(false);
}

// Keeps the hints' counts of remaining tiles in step with what becomes visible, for the player's
// own declared hand only. A count stops at zero: 2 remaining less 3 gives 0.
void Player::reduceCardForTingInfo(Tile tile, int count) {
    GameData& game = getGameData();
    if (seat() != SEAT_1 || !game.isTing.get() || game.curTingInfo.get().empty()) return;
    std::vector<TingHint> hints = game.curTingInfo.get();
    for (TingHint& hint : hints)
        if (hint.iHuCard == tile) hint.iRemain = std::max(0, hint.iRemain - count);
    // Stored even if the tip is closed, so the next tap on the icon shows the new numbers.
    game.curTingInfo.set(hints);
    if (m_tingTipView && m_tingTipView->getVisible()) m_tingTipView->freshTingView(hints);
}

// Counts only the tiles that the acting seat lays down from its hand, not the discard it takes. A
// left chow on a 3 uncovers the 4 and 5, a right chow on a 5 the 4 and 3; a pung uncovers two, a
// kong on a discard three, and a tile added to a pung one. Other operations change nothing here.
void Player::reduceOperateCardForTingInfo(LocalSeat /*acting*/, Tile tile, OpValue operation) {
    const auto near = [tile](int step) { return tile + step; };
    if (operation & kOpeLeftChi) {
        reduceCardForTingInfo(near(1), 1);
        reduceCardForTingInfo(near(2), 1);
    } else if (operation & kOpeMiddleChi) {
        reduceCardForTingInfo(near(-1), 1);
        reduceCardForTingInfo(near(1), 1);
    } else if (operation & kOpeRightChi) {
        reduceCardForTingInfo(near(-1), 1);
        reduceCardForTingInfo(near(-2), 1);
    } else if (operation & kOpePeng) {
        reduceCardForTingInfo(tile, 2);
    } else if (operation & kOpeBuGang) {
        reduceCardForTingInfo(tile, 1);
    } else if (operation & kOpePengGang) {
        reduceCardForTingInfo(tile, 3);
    }
}

// Requests

void Player::requestOutCard(Tile tile, bool ting) {
    // Only asks the server. The tile leaves the hand and the turn ends in onOutCard.
    if (seat() != SEAT_1) return;
    send(RequestOutCard{.iCard = tile, .iIsTing = ting});
}

void Player::requestAi(bool on) {
    if (seat() != SEAT_1) return;
    send(RequestAi{.iAiType = on});
    m_cardPanel->enableSelect(true);
}

bool Player::onTouch(const Touch& touch) {
    // False leaves the touch unclaimed at the other seats; the player's own seat claims every
    // touch, whatever the card panel does with it.
    if (seat() != SEAT_1) return false;
    m_cardPanel->onTouch(touch);
    return true;
}

void Player::showOutCardFinger(Vec2 pos) {
    getRoom().showOutCardFinger(pos);
}

void Player::forceReconnect() {
    if (GameSocketMgr) GameSocketMgr->closeSocketSync(true);
}

void Player::playOutCardSound(Tile tile) {
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    mj::playOutCardSound(tile, getUserData().sex.get());
}

void Player::playOperateSound(OpValue operation) {
    mj::playOperateSound(operation, getUserData().sex.get(), G_RoomCfg->gameType.get());
}

// Coming back, trusteeship and the end

void Player::reconnTable(const Tiles& hand, const CardsInfo& cards, bool ai) {
    GameData& game = getGameData();
    game.isPlaying.set(true);
    game.isAi.set(ai);
    // Each meld takes three tiles out of the hand, so the remainder shows whether a discard is
    // due: 14, 11 or 8 tiles leave 2 and it is this seat's turn, while 13, 10 or 7 leave 1 and it
    // waits.
    game.setIsMyTurn(hand.size() % 3 == 2);
    game.huaNum.set(static_cast<int>(cards.iHuaCardTb.size()));
    game.backHuaNum.set(static_cast<int>(cards.iHuaCardTb.size()));
    game.isBank.set(G_RoomCfg->getLocalBankSeat() == seat());
    std::vector<SnapshotMeld> melds;
    for (const MeldEntry& meld : cards.iExtraCardsTb) melds.push_back({.card = meld.card, .opValue = meld.opValue});
    m_cardPanel->setHandAndHuaCards(hand, cards.iHuaCardTb);
    m_cardPanel->reDrawExtraCards(melds);
    m_cardPanel->reDrawHandCards(hand);
    m_cardPanel->freshHandCardsPos(seat() == SEAT_1);
    std::vector<OutCardState> states;
    // Only a discard that was won on is marked; the other states are drawn as plain tiles.
    for (DiscardState state : cards.iOutCardStateTb)
        states.push_back(state == DiscardState::WonOn ? OutCardState::Won : OutCardState::Plain);
    m_cardPanel->reDrawOutCards(cards.iOutCardTb, states);
    m_cardPanel->enableSelect(true);
    m_userPanel->showUserGameView();
}

void Player::onUserAi(bool ai) {
    freshUserAiInfo(ai);
}

void Player::freshUserAiInfo(bool ai) {
    // The in-game view shows what is stored.
    GameData& game = getGameData();
    // Setting only a changed value spares the bound views a needless refresh. For the player's own
    // seat the hand is locked as long as trusteeship lasts.
    if (game.isAi.get() != ai) game.isAi.set(ai);
    if (seat() == SEAT_1) m_cardPanel->enableSelect(!ai);
}

bool Player::onGameOver(const PlayerResult& result, std::optional<Tile> huCard) {
    GameData& game = getGameData();
    UserData& user = getUserData();
    // Read before the new level is stored, because the result tells whether the level rose: from 4
    // to 5 gives true. An iLevel of 0 or less leaves the stored level alone.
    const int level = user.level.get();
    hideOperatePanel();
    hideTingTipView();
    if (G_RoomCfg->isFriendRoom.get()) {
        // The series' score as the server keeps it: the hand's change also counts the kong fees that moved the score
        // as they were paid.
        if (result.iMoney) game.battleScore.set(*result.iMoney);
    } else if (result.iMoney) {
        // A drawn hand may name no money: the coins stay as they are.
        user.setMoney(*result.iMoney);
    }
    if (result.iLevel > 0) user.level.set(result.iLevel);
    game.onGameOver();
    m_cardPanel->onGameOver(result.iHandCards, huCard);
    return result.iLevel > level;
}

void Player::onFreshMoneyRsp(const FreshMoneyRsp& money) {
    UserData& user = getUserData();
    // These figures replace the stored ones and are not added to them.
    user.setMoney(money.iMoney);
    user.exp.set(money.iExp);
    user.level.set(money.iLevel);
    user.wintimes.set(money.iWintimes);
    user.losetimes.set(money.iLosetimes);
    user.drawtimes.set(money.iDrawtimes);
}

// Talk

void Player::showChatWord(const std::string& text) {
    if (!m_chatHolder) {
        auto& holder = add<Node>();
        holder.setLevel(RoomCoord::AnimLayer);
        m_chatHolder = holder;
    }
    // A new line of talk takes the place of the old bubble. Without a position there is no bubble,
    // but the voice is still played.
    m_chatHolder->removeAllChildren();
    if (const auto at = getFaceAnimPos()) {
        auto& bubble = m_chatHolder->add<AnimChat>();
        bubble.setLevel(RoomCoord::AnimLayer);
        bubble.play(ChatParams{.pos = *at, .chatInfo = text, .seat = seat().value, .isGame = getIsInGamePos()});
        // Has to follow play, which is given the position that is corrected here.
        keepOnScreen(bubble);
    }
    playChatSound(text, getUserData().sex.get());
}

void Player::showChatFace(int face) {
    // The faces are a pack of their own: without it they stay silent.
    if (PhpManager::getInstance().faceCanUse != 1) return;
    const auto at = getFaceAnimPos();
    // Leaves before the holder is touched, so a face already playing is not cut off by one that
    // cannot be placed.
    if (!at) return;
    if (!m_faceHolder) {
        auto& holder = add<Node>();
        holder.setLevel(RoomCoord::AnimLayer);
        m_faceHolder = holder;
    }
    // A newer face replaces the one still playing.
    m_faceHolder->removeAllChildren();
    m_faceHolder->add<AnimFace>().play(FaceParams::of(face, *at));
}

void Player::sendPropToPlayer(int prop, LocalSeat target) {
    // The throws are a pack of their own: without it they stay silent.
    if (PhpManager::getInstance().propCanUse != 1) return;
    const auto* receiver = dynamic_cast<const Player*>(getRoom().getPlayer(target));
    const auto module = PropConfig(prop);
    // The cast gives null for an empty seat or one that is not a Player, and an unknown prop has
    // no module; in either case nothing is thrown.
    if (!receiver || !module) return;
    // The egg, the rock and the bomb land on the face.
    const bool inFace = prop == 2 || prop == 6 || prop == 8;
    // The throw starts from the sender's ordinary prop position, and only its end may be the
    // receiver's face. If either point is missing, the throw is left out.
    const auto from = getPropAnimPos(false);
    const auto to = receiver->getPropAnimPos(inFace);
    if (!from || !to) return;
    playPropThrow(*module, *this, PropThrow{.from = *from, .to = *to, .sender = seat(), .target = target});
}

// What the room reads

Tiles Player::getHandCards() const {
    return m_cardPanel->getHandCards();
}

std::vector<MeldEntry> Player::getExtraCards() const {
    std::vector<MeldEntry> melds;
    for (const MeldRecord& meld : m_cardPanel->getExtraCards()) {
        // A meld travels as its kind and the tile taken: a chow's tiles lie lowest first, and its kind says which
        // of them was taken.
        std::size_t taken = 0;
        if (meld.operateValue & kOpeMiddleChi) taken = 1;
        if (meld.operateValue & kOpeRightChi) taken = 2;
        // For a chow of 3, 4 and 5 the middle kind yields the 4, the right kind the 5, and a left
        // chow the 3. Other melds use their first tile, and an index beyond the stored tiles gives
        // a default Tile instead of reading past the end.
        melds.push_back({.opValue = meld.operateValue, .card = taken < meld.cards.size() ? meld.cards[taken] : Tile{}});
    }
    return melds;
}

// The new player becomes a child of the room, and the caller gets it as a RoomSeat, without
// needing the Player type for the result.
RoomSeat& addPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game,
                    Player::MakeCardPanel makeCardPanel, Player::MakeUserPanel makeUserPanel) {
    return room.add<Player>(room, seat, user, game, std::move(makeCardPanel), std::move(makeUserPanel));
}

} // namespace mj
