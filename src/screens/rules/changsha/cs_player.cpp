/*
 * Extends the common seat with a badge at the hand's end and a single sea-bottom panel held in
 * m_manyou. showHaiDiManYouPanel() turns each step into a face-down tile, a shown tile or an
 * offer, and clearing the table takes the panel away.
 */
#include "screens/rules/changsha/cs_player.h"

#include "screens/rules/changsha/cs_card_panel.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/table_coord.h"

namespace mj {

CsPlayer::CsPlayer(RoomController& room, LocalSeat seat, UserData& user, GameData& game)
    : Player(
          room, seat, user, game,
          [](Player& owner) -> CardPanel& { return owner.add<CsCardPanel>(owner.seat(), owner.getGameData(), owner); },
          [](Player& owner) -> UserPanel& {
              return owner.add<UserPanel>(owner.seat(), owner.getUserData(), owner.getGameData());
          }) {}

bool CsPlayer::onGameOver(const PlayerResult& result, std::optional<Tile> huCard) {
    const bool levelUp = Player::onGameOver(result, huCard);
    userPanel().onGameOver(result.iHuType);
    return levelUp;
}

void CsPlayer::clearTableForGame() {
    Player::clearTableForGame();
    removeManyouAnim();
}

void CsPlayer::showHaiDiManYouPanel(const HaiDiManYouBd& step) {
    switch (step.iCode) {
    case ManYouCode::Hidden: createAnimManyou(kHiddenTile); break;
    case ManYouCode::Shown: createAnimManyou(step.iCard); break;
    // The offer only puts up the operation; a panel already on the table stays as it is.
    case ManYouCode::Offered: dealOpAfterOtherOutCard(kHiddenTile, OpInfo{.iOpValue = kOpeManYou}); break;
    }
}

void CsPlayer::createAnimManyou(Tile value) {
    if (value.value() <= 0) removeManyouAnim();
    // Tested after the removal above: a value of 0 has just lost its panel and builds a new one
    // below, while a tile such as 0x25 changes the standing panel in place, or builds one if there
    // is none.
    if (m_manyou) {
        m_manyou->updateCardValue(value);
        return;
    }
    const TableScreen screen = TableScreen::current();
    auto& panel = add<AnimManyou>();
    panel.setLevel(RoomCoord::AnimLayer);
    panel.setPos(screen.cx(), screen.cy());
    panel.play(ManyouParams{.cardValue = value});
    m_manyou = panel;
}

void CsPlayer::removeManyouAnim() {
    if (m_manyou) m_manyou->destroy();
}

} // namespace mj
