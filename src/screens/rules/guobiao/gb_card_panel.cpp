/*
 * Adds flower replacement after the base panel's own handling, and stores the announced flower
 * count when a game starts.
 */
#include "screens/rules/guobiao/gb_card_panel.h"

namespace mj {

void GbCardPanel::onGaiPaiOver(bool isNormal) {
    CardPanel::onGaiPaiOver(isNormal);
    gaiPaiOverBuHua(isNormal);
}

void GbCardPanel::onGameStartBd(int flowers) {
    gameData().backHuaNum.set(flowers);
}

void GbCardPanel::onAddCard(Tile value, Tiles flowers) {
    if (value == kMissingTile) return;
    // Passes a copy of flowers, because the next line still needs them and moves them away.
    CardPanel::onAddCard(value, flowers);
    addCardBuHua(value, std::move(flowers));
}

} // namespace mj
