/*
 * Adds a drawn tile through the base panel, then bounces it; kMissingTile does nothing.
 */
#include "screens/rules/changsha/cs_card_panel.h"

namespace mj {

void CsCardPanel::onAddCard(Tile value, Tiles flowers) {
    if (value == kMissingTile) return;
    CardPanel::onAddCard(value, std::move(flowers));
    addCardBounce(value);
}

} // namespace mj
