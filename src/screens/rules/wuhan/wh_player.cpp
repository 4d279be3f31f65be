/*
 * Runs a seat through a Wuhan hand. When a normal deal ends, the player's own seat spins the reel
 * and ends the deal only once it has stopped; other seats, and a deal cut short, end it at once. A
 * discarded wildcard tile takes two paths: the card panel calls back for banner and voice, while
 * onOutCard raises the matching counter. The counters restart with each game and are rebuilt from
 * the river on a reconnect.
 */
#include "screens/rules/wuhan/wh_player.h"

#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "protocol/packets/play.h"
#include "screens/guide/guide_manager.h"
#include "screens/rules/tile_reel.h"
#include "screens/rules/wuhan/wh_card_panel.h"
#include "screens/rules/wuhan/wh_user_panel.h"
#include "screens/table/operate_functions.h"
#include "screens/table/table_coord.h"

namespace mj {
namespace {

GuideManager* guide() {
    return &GuideManager::getInstance();
}

// Whatever is not a dragon counts as the wildcard, so callers must pass wildcard tiles only.
OpValue kongOf(Tile tile) {
    if (tile == kRedDragon) return kOpeHzGang;
    if (tile == kGreenDragon) return kOpeFcGang;
    return kOpeLzGang;
}

} // namespace

WhPlayer::WhPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game)
    : Player(
          room, seat, user, game,
          [this](Player& owner) -> CardPanel& {
              // The callback keeps a plain pointer to this seat, so the panel must not outlive it.
              return owner.add<WhCardPanel>(owner.seat(), owner.getGameData(), owner,
                                            [this](Tile tile) { playWildKong(tile); });
          },
          [](Player& owner) -> UserPanel& {
              return owner.add<WhUserPanel>(owner.seat(), owner.getUserData(), owner.getGameData());
          }) {}

// The cast is unchecked and holds because the constructor's factory builds a WhCardPanel.
WhCardPanel& WhPlayer::whCardPanel() const {
    return static_cast<WhCardPanel&>(cardPanel());
}

WhUserPanel& WhPlayer::whUserPanel() const {
    return static_cast<WhUserPanel&>(userPanel());
}

void WhPlayer::resetCounters() {
    GameData& game = getGameData();
    game.whDoubleNum.set(1);
    game.hzOutNum.set(0);
    game.fcOutNum.set(0);
    game.lzOutNum.set(0);
}

void WhPlayer::clearTableForGame() {
    Player::clearTableForGame();
    if (m_reel) m_reel->destroy();
}

void WhPlayer::onGameStartBd(const HuaInfo& flowers) {
    Player::onGameStartBd(flowers);
    // Resetting after the base step gives these starting values the last word.
    resetCounters();
}

void WhPlayer::onDealCardOver(bool normal) {
    if (seat() != SEAT_1 || !normal) {
        // Every seat ends the deal, also one that was cut short, so that no hand stays half dealt.
        afterDeal(normal);
        return;
    }
    if (m_reel) m_reel->destroy();
    const TableScreen screen = TableScreen::current();
    auto& reel = add<AnimLaizi>();
    reel.setLevel(RoomCoord::AnimLayer);
    reel.setPos(screen.cx(), screen.cy());
    m_reel = reel;
    if (GuideManager* tips = guide()) tips->onChooseLaiziGuide();
    // The base class learns that the deal is over only in this completion; if it never ran, the
    // own seat's deal would stay open.
    reel.play(LaiziParams{.cardValue = G_RoomCfg->laiZi.get(), .onComplete = [this] { afterDeal(true); }});
}

void WhPlayer::afterDeal(bool normal) {
    Player::onDealCardOver(normal);
    whUserPanel().playLaiziAnim();
}

void WhPlayer::onOutCard(Tile tile, bool ting, bool ai) {
    Player::onOutCard(tile, ting, ai);
    if (G_RoomCfg->isWhLaiZi(tile)) addLaiZiNum(tile);
}

void WhPlayer::addLaiZiNum(Tile tile) {
    GameData& game = getGameData();
    Property<int>& counter = tile == kRedDragon ? game.hzOutNum : tile == kGreenDragon ? game.fcOutNum : game.lzOutNum;
    // A negative counter is treated as 0, so the first kong gives 1 from either -1 or 0.
    counter.set(std::max(counter.get(), 0) + 1);
}

void WhPlayer::playWildKong(Tile tile) {
    playOperateAnim(kongOf(tile), tile, {});
    mj::playOperateSound(kOpePengGang, getUserData().sex.get(), GameType::WHMJ, 0);
}

void WhPlayer::playOutCardSound(Tile tile) {
    // A wildcard tile is a kong, with the kong's voice.
    if (!G_RoomCfg->isWhLaiZi(tile)) Player::playOutCardSound(tile);
}

void WhPlayer::onOperateCard(Tile tile, const OpInfo& info) {
    Player::onOperateCard(tile, info);
    if (info.iKaiKouFlag)
        if (GuideManager* tips = guide()) tips->onKaiKouGuide();
}

void WhPlayer::dealOpAfterAddCard(Tile tile, const OpInfo& info) {
    // Set before the base step, so that whatever it runs reads the flag of this draw and not of
    // the last.
    getGameData().isHaiDi.set(info.iIsHaiDi);
    Player::dealOpAfterAddCard(tile, info);
}

void WhPlayer::onQiangGangHuBd(Tile tile, const OpInfo& info) {
    // Only 1 to 99 counts as short; 0, negatives and 100 or more leave the offer to the base
    // class.
    const bool shortOfFan = info.iFanLeast > 0 && info.iFanLeast < 100;
    if (seat() == SEAT_1 && !getGameData().isAi.get() && shortOfFan) {
        // The win would fall short of the room's least fan: it is passed up at once, and the offer not shown.
        if (GameSocketMgr) GameSocketMgr->sendMsg(RequestOperate{.iOpValue = kOpeCancel, .iCard = tile});
        return;
    }
    Player::onQiangGangHuBd(tile, info);
}

void WhPlayer::freshWhDoubleNum(int multiple, bool force) {
    if (force || getGameData().whDoubleNum.get() != multiple) getGameData().whDoubleNum.set(multiple);
}

void WhPlayer::reconnTable(const Tiles& hand, const CardsInfo& cards, bool ai) {
    // The loop below adds to the counters, so without this reset a second reconnect would count
    // the same kongs twice.
    resetCounters();
    CardsInfo rest = cards;
    // A wildcard in the river is a kong: it is counted, and does not lie there.
    for (std::size_t i = rest.iOutCardTb.size(); i-- > 0;) {
        // Going backwards, an erase shifts only tiles already visited. With wildcards at 1 and 3
        // of four tiles, 3 goes first, then 1; the old 0 and 2 remain and two kongs are counted.
        const Tile tile = rest.iOutCardTb[i];
        if (!G_RoomCfg->isWhLaiZi(tile)) continue;
        rest.iOutCardTb.erase(rest.iOutCardTb.begin() + static_cast<std::ptrdiff_t>(i));
        // The states run parallel to the tiles but may be fewer, so an entry is dropped only where
        // one exists.
        if (i < rest.iOutCardStateTb.size())
            rest.iOutCardStateTb.erase(rest.iOutCardStateTb.begin() + static_cast<std::ptrdiff_t>(i));
        addLaiZiNum(tile);
    }
    Player::reconnTable(hand, rest, ai);
    // Comes after the base step, which is handed the tiles that are to glow.
    whCardPanel().showLaiziCardAnim();
}

} // namespace mj
