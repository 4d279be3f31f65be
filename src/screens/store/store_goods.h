// What the shop's pages show of their goods: prices as the player reads them, which coin flash a pack plays, and the
// pictures that items have of their own.
#pragma once

#include "model/economy/fen.h"

#include <string>
#include <string_view>

namespace mj {

class DrawingBase;
class ShopData;
class ItemPicture;
class Owner;

/// The highest coin flash there is; dearer packs share it.
inline constexpr int kCoinFlashes = 10;

/// The coin flash of a pack of this price: its rank among the list's prices, cheapest first, at most `kCoinFlashes`.
int coinFlashRank(const ShopData& packs, Fen price);
/// Whether the item's id has a picture of its own, "props/item_<id>_large.png".
bool hasOwnPicture(int id);
/// Puts the item's picture on `node`: its own picture, or else the one it names, downloaded and shown when it comes.
void showItemPicture(DrawingBase& node, ItemPicture& item);

} // namespace mj
