/*
 * Passes a drawn tile to the base panel and then bounces it, skipping both for a missing tile.
 */
#include "screens/rules/guangdong/gd_card_panel.h"

namespace mj {

void GdCardPanel::onAddCard(Tile value, Tiles flowers) {
    if (value == kMissingTile) return;
    CardPanel::onAddCard(value, std::move(flowers));
    addCardBounce(value);
}

} // namespace mj
