/*
 * Draws, the end of the deal and discards run the common hand panel's step first and then add the
 * glow or guide tips. Only doNormalCardOut replaces that step: a wildcard tile goes to the
 * callback given at construction instead. Draws are counted and glows started for the player's own
 * seat alone.
 */
#include "screens/rules/wuhan/wh_card_panel.h"

#include "model/table/room_config.h"
#include "screens/guide/guide_manager.h"

namespace mj {
namespace {

GuideManager* guide() {
    return &GuideManager::getInstance();
}

} // namespace

WhCardPanel::WhCardPanel(LocalSeat seat, GameData& gameData, CardPanelHost& host, OnWildKong onWildKong)
    : CardPanel(seat, gameData, host), m_onWildKong(std::move(onWildKong)) {}

void WhCardPanel::onAddCard(Tile value, Tiles flowers) {
    if (value == kMissingTile) return;
    CardPanel::onAddCard(value, flowers);
    G_RoomCfg->showLaiZi.set(true);
    // The move comes last because the base call above still needs the flowers.
    Card& drawn = addCardBuHua(value, std::move(flowers));
    if (seat() != SEAT_1) return;

    ++m_quanFlag;
    const Tile wildcard = G_RoomCfg->laiZi.get();
    int wildcards = 0;
    for (Card* tile : handTiles()) {
        const Tile held = tile->getValue();
        // On the first own draw the count is 1, so no dragon tip comes; from the second on, a red
        // dragon drawn or already held brings it, once per panel.
        if (m_quanFlag > 1 && !m_zhongFlag && (held == kRedDragon || value == kRedDragon)) {
            if (GuideManager* tips = guide()) tips->onHaveZhongGuide();
            m_zhongFlag = true;
        }
        // The count rises only on a wildcard: with wildcards at places 3 and 9 of the hand, the
        // tip comes at place 9.
        if (held == wildcard && ++wildcards == 2 && !m_laiziFlag) {
            if (GuideManager* tips = guide()) tips->onTwoLaiziGuide();
            m_laiziFlag = true;
        }
    }
    if (G_RoomCfg->isWhLaiZi(value)) drawn.addLaiZiAnim();
}

void WhCardPanel::onGaiPaiOver(bool isNormal) {
    CardPanel::onGaiPaiOver(isNormal);
    showLaiziCardAnim();
    gaiPaiOverBuHua(isNormal);
}

void WhCardPanel::onGameStartBd(int flowers) {
    gameData().backHuaNum.set(flowers);
}

void WhCardPanel::showLaiziCardAnim() {
    if (seat() != SEAT_1) return;
    for (Card* tile : handTiles())
        if (G_RoomCfg->isWhLaiZi(tile->getValue())) tile->addLaiZiAnim();
}

void WhCardPanel::doNormalCardOut(Tile value, Card* handTile) {
    if (!G_RoomCfg->isWhLaiZi(value)) {
        CardPanel::doNormalCardOut(value, handTile);
        return;
    }
    if (m_onWildKong) m_onWildKong(value);
}

void WhCardPanel::onOutCard(Tile value) {
    CardPanel::onOutCard(value);
    GuideManager* tips = guide();
    if (!tips) return;
    if (value == G_RoomCfg->laiZi.get()) tips->onOutLaiziGuide();
    if (value == kRedDragon) tips->onOutZhongGuide();
}

} // namespace mj
