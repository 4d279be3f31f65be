/*
 * Extends the common seat with the choice of a lacking suit, repeated wins and payments during the
 * hand. The base class is given factories for the Sichuan hand and user panels, which the later
 * casts rely on. For the suit, the start broadcast shows a panel at the player's seat or a picture
 * at another's, and the result broadcast hides it and stores the suit. For a win, the money
 * changes at once, its rising number follows after a delay, and the hand and counters change by
 * the rule set in force.
 */
#include "screens/rules/sichuan/sc_player.h"

#include "anim/anim_manager.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/deal.h"
#include "screens/rules/sichuan/ding_que_panel.h"
#include "screens/rules/sichuan/sc_user_panel.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_coord.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {} // namespace

// The hand panel made here must be a ScCardPanel and the user panel a ScUserPanel: scCardPanel(),
// onDingQueResultRsp and _changeToHuPaiState cast to these types without a check.
ScPlayer::ScPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game)
    : Player(
          room, seat, user, game,
          [](Player& owner) -> CardPanel& { return owner.add<ScCardPanel>(owner.seat(), owner.getGameData(), owner); },
          [](Player& owner) -> UserPanel& {
              return owner.add<ScUserPanel>(owner.seat(), owner.getUserData(), owner.getGameData());
          }) {}

void ScPlayer::initView() {
    Player::initView();
    const SeatRoomCoord coord = RoomCoord::of(seat());
    auto& node = add<Node>();
    node.setPos(coord.queViewPos);
    node.setLevel(coord.huViewLayer);
    m_queNode = node;

    // The badge with win counts belongs to blood-flow, where a seat can win again and again;
    // elsewhere m_huBadge stays empty.
    if (!G_RoomCfg->getIsXueliu()) return;
    GameData& game = getGameData();
    auto& badge = add<BaseLayer>("roomHuInfoView");
    badge.setPos(coord.huViewPos);
    badge.setLevel(coord.huViewLayer);
    // Set before the counters are bound, because freshHuBadge does nothing without the badge.
    m_huBadge = badge;
    game.huTimes.bindNow(m_scBinds, [this](int) { freshHuBadge(); });
    game.zimoTimes.bindNow(m_scBinds, [this](int) { freshHuBadge(); });
}

ScCardPanel& ScPlayer::scCardPanel() const {
    return static_cast<ScCardPanel&>(cardPanel());
}

// The views are hidden and not destroyed, so createQuePane finds them again in the next hand.
void ScPlayer::clearTableForGame() {
    Player::clearTableForGame();
    if (m_quePanel) m_quePanel->setVisible(false);
    if (m_queSelecting) m_queSelecting->setVisible(false);
}

bool ScPlayer::onGameOver(const PlayerResult& result, std::optional<Tile> huCard) {
    // The base's answer is passed on unchanged; the steps below only bring the stored figures up
    // to date.
    const bool rose = Player::onGameOver(result, huCard);
    // The score of a friend room took each payment during the hand: the result names where it stands.
    if (G_RoomCfg->isFriendRoom.get() && result.iMoney) getGameData().battleScore.set(*result.iMoney);
    if (!G_RoomCfg->isFriendRoom.get()) getUserData().freshZhanjiByTurnMoney(result.iTurnMoney);
    getUserData().exp.set(result.iExp);
    return rose;
}

// The pass must go out before the discard. An offer with any other choice in it is not cancelled
// here.
void ScPlayer::requestOutCard(Tile tile, bool ting) {
    if (seat() != SEAT_1) return;
    // A discard passes up an offer that was only to declare a ready hand.
    if (isOperating() && operatePanel() && operatePanel()->isOnlyTingOperate())
        requestTakeOperate(kOpeCancel, Tile{}, false);
    Player::requestOutCard(tile, ting);
}

// The lack suit

void ScPlayer::createQuePane() {
    // Made once per seat: the player gets the panel with buttons, the others a picture of
    // choosing, and both start hidden.
    if (m_quePanel || m_queSelecting) return;
    if (seat() == SEAT_1) {
        auto& panel = add<DingQuePanel>([this](DingQueType suit) { requestSelectQue(suit); });
        panel.setLevel(RoomCoord::OperateLayer);
        panel.setVisible(false);
        m_quePanel = panel;
        return;
    }
    // The picture hangs on the node made in initView, so nothing can be made before that has run.
    if (!m_queNode) return;
    auto& picture =
        m_queNode->add<Image>(seat() == SEAT_3 ? "room/scmj/que_selecting_h.png" : "room/scmj/que_selecting_v.png");
    picture.setAlign(kAlignCenter);
    picture.setVisible(false);
    m_queSelecting = picture;
}

DingQuePanel* ScPlayer::dingQuePanel() const {
    return m_quePanel.get();
}

// At a given seat one of the two views exists, so one of the two branches takes effect. The
// suggestion matters to the player's panel alone.
void ScPlayer::onDingQueStartBd(std::optional<DingQueType> suggested) {
    createQuePane();
    if (m_quePanel) {
        m_quePanel->setVisible(true);
        m_quePanel->freshSuggestQue(suggested);
    }
    if (m_queSelecting) m_queSelecting->setVisible(true);
    getGameData().isSelectQue.set(true);
}

void ScPlayer::onDingQueResultRsp(DingQueType suit) {
    if (m_quePanel) {
        m_quePanel->stop();
        m_quePanel->setVisible(false);
    }
    if (m_queSelecting) m_queSelecting->setVisible(false);
    GameData& game = getGameData();
    // The suit is stored before the hand is laid out and the animation plays, so whatever they
    // read from the game data is already the new one.
    game.setQueType(suit);
    cardPanel().freshHandCardsPos(seat() == SEAT_1);
    // queViewPos is relative to this seat, so the seat's absolute position is added to get a place
    // on the screen.
    static_cast<ScUserPanel&>(userPanel()).playQueAnim(getAbsolutePos() + RoomCoord::of(seat()).queViewPos);
    game.isSelectQue.set(false);
}

// Sends the choice without storing it; the suit is set when onDingQueResultRsp is called. With no
// socket manager nothing is sent.
void ScPlayer::requestSelectQue(DingQueType suit) {
    if (GameSocketMgr) GameSocketMgr->sendMsg(DingQueSelectReq{.iQueType = suit});
}

// Wins and their money

void ScPlayer::updateHupaiTimes(ScHuType type) {
    GameData& game = getGameData();
    if (RoomConfig::isScZimo(type))
        game.zimoTimes.set(game.zimoTimes.get() + 1);
    else
        game.huTimes.set(game.huTimes.get() + 1);
}

// Runs on a change of either counter and works everything out again from both. With 2 wins on
// discards and no self-drawn one, the narrow badge shows X2 at x 0 and the other half is hidden.
void ScPlayer::freshHuBadge() {
    if (!m_huBadge) return;
    const GameData& game = getGameData();
    const int hus = game.huTimes.get();
    const int zimos = game.zimoTimes.get();
    m_huBadge->setVisible(hus > 0 || zimos > 0);
    auto* bg = m_huBadge->getControl<Image>("info_bg");
    auto* huView = m_huBadge->getControl("hu_view");
    auto* zimoView = m_huBadge->getControl("zimo_view");
    if (huView) huView->setVisible(hus > 0);
    if (zimoView) zimoView->setVisible(zimos > 0);
    if (auto* text = m_huBadge->getControl<Text>("hu_view/hu_num")) text->setText("X" + std::to_string(hus));
    if (auto* text = m_huBadge->getControl<Text>("zimo_view/zimo_num")) text->setText("X" + std::to_string(zimos));
    // When both halves show, they move apart, to 45 and -40, and the background widens to hold
    // them; a single half goes back to 0.
    const bool both = hus > 0 && zimos > 0;
    if (bg) bg->setSize(both ? kBadgeWide : kBadgeNarrow, bg->getSize().height);
    if (huView) huView->setX(both ? 45 : 0);
    if (zimoView) zimoView->setX(both ? -40 : 0);
}

// In a friend room payments move the score of the match, and the user's own money stays as it was.
void ScPlayer::addMoneyNow(Coins amount) {
    if (G_RoomCfg->isFriendRoom.get()) {
        GameData& game = getGameData();
        game.battleScore.set(game.battleScore.get() + amount);
    } else {
        getUserData().addMoney(amount);
    }
}

void ScPlayer::showMoneyRise(Coins amount) {
    auto& anim = add<AnimAddMoney>();
    anim.setLevel(RoomCoord::AnimLayer);
    anim.play(AddMoneyParams{.money = amount, .pos = RoomCoord::of(seat()).opAnimPos});
}

void ScPlayer::_playMoneyAnim(Coins amount, std::function<void()> done) {
    // Waits one step more than the number of money animations counted in the room: a count of 0
    // gives one step, 2 gives three.
    const Millis delay = kMoneyAnimStep * (G_RoomCfg->moneyAnimNum.get() + 1);
    after(delay, [this, amount, done = std::move(done)] {
        showMoneyRise(amount);
        // `done` runs as the number starts to rise, not when it has finished.
        if (done) done();
    });
}

void ScPlayer::onGameHuPaiBd(const ScHuInfo& hu, std::function<void()> done) {
    // Both parts are booked and shown as one sum: 800 and 200 rise as 1000.
    const Coins amount = hu.iTurnMoney + hu.iHjzyMoney;
    // The balance changes now, while the number waits for its delay, so the stored amount is right
    // even before anything is shown.
    addMoneyNow(amount);
    GameData& game = getGameData();
    game.isAi.set(false);
    _playMoneyAnim(amount, std::move(done));
    updateHupaiTimes(hu.iHuType);
    _changeToHuPaiState(hu.iHuType, hu.iHuCard, false);
    // Outside a friend room a blood-battle win ends the player's part in the hand, so he is no
    // longer ready and is offered the change button.
    if (!G_RoomCfg->isFriendRoom.get() && seat() == SEAT_1 && G_RoomCfg->getIsXuezhan()) {
        game.isReady.set(false);
        showChangeBtn();
    }
}

void ScPlayer::onGameHuPaiLose(const ScLoss& loss, Coins transferred, std::optional<Tile> huCard) {
    // The transferred part is taken off the loss: a loss of -800 with 200 transferred is booked as
    // -1000.
    const Coins amount = loss.iTurnMoney - transferred;
    addMoneyNow(amount);
    // Done at the loser's seat, as the tile won on may be his newest discard; the panel checks
    // that it is the same tile.
    scCardPanel().judgeOutCardBeHued(huCard);
    _playMoneyAnim(amount, {});
}

void ScPlayer::_changeToHuPaiState(ScHuType type, std::optional<Tile> huCard, bool reconnect) {
    getGameData().isHu.set(true);
    const bool selfDrawn = RoomConfig::isScZimo(type);
    // In blood-flow the seat plays on after a win, so the icon of a finished hand, set further
    // down, is left out.
    if (G_RoomCfg->getIsXueliu()) {
        scCardPanel().onXueliuHuPai(selfDrawn, huCard, reconnect);
        return;
    }
    scCardPanel().onXuezhanHuPai(selfDrawn, huCard, reconnect);
    static_cast<ScUserPanel&>(userPanel()).showXueZhanHuIcon();
}

// Kong money rises after one fixed step and doesn't look at the room's count of money animations.
void ScPlayer::onGfxyBd(Coins amount) {
    addMoneyNow(amount);
    after(kMoneyAnimStep, [this, amount] { showMoneyRise(amount); });
}

void ScPlayer::playGfxyAnim(GangType type) {
    const SeatRoomCoord coord = RoomCoord::of(seat());
    AnimationBase* banner = AnimManager::getInstance().play<OperateAnim>(OperateParams{
        .pos = type == GangType::Wind ? coord.guaFengAnimPos : coord.xiaYuAnimPos, .gangType = static_cast<int>(type)});
    // The banner is null when the animation didn't start, and then there is nothing to hold.
    if (banner) holdOperateAnim(*banner, kOpeCancel);
}

// Lets the room's set-up add this kind of seat while knowing it just as a RoomSeat.
RoomSeat& addScPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game) {
    return room.add<ScPlayer>(room, seat, user, game);
}

} // namespace mj
