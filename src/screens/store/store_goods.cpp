/*
 * Picks the coin flash for a pack by its price and puts an item's picture on a node, from the
 * bundled files when the id is listed and otherwise through the item's own binding.
 */
#include "screens/store/store_goods.h"

#include "model/economy/item_data.h"
#include "model/economy/shop_data.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace mj {
namespace {

constexpr std::array kOwnPictures{22, 201, 202, 301, 302, 303, 401, 402, 501, 502, 503, 504, 505, 506, 999, 9999};

} // namespace

int coinFlashRank(const ShopData& packs, Fen price) {
    // A pack ranked 14th plays flash 10, while the third plays flash 3.
    return std::min(packs.getIndexByPamount(price), kCoinFlashes);
}

bool hasOwnPicture(int id) {
    return std::ranges::find(kOwnPictures, id) != kOwnPictures.end();
}

void showItemPicture(DrawingBase& node, ItemPicture& item) {
    if (hasOwnPicture(item.id)) {
        if (auto* image = dynamic_cast<Image*>(&node)) image->setFile(fmt::format("props/item_{}_large.png", item.id));
        return;
    }
    const Size size = node.getSize();
    // The default image fills the node until the binding below delivers a file.
    auto& picture = node.add<Image>(item.getDefaultImage());
    picture.setSize(size.width, size.height);
    picture.setAlign(kAlignCenter);
    item.bindHead(picture, [&picture](const std::string& file) { picture.setFile(file); });
}

} // namespace mj
