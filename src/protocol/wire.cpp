#include "protocol/wire.h"

namespace mj {

Wire& Wire::tiles(Width countWidth, Tiles& tiles) {
    return list(countWidth, tiles, [this](Tile& tile) { byte(tile); });
}

Wire& Wire::hand(Width countWidth, Tiles& tiles) {
    this->tiles(countWidth, tiles);
    if (reading() && tiles.size() > kMaxHandTiles) tiles.resize(kMaxHandTiles);
    return *this;
}

Wire& Wire::userIds(Width countWidth, std::vector<UserId>& ids) {
    return list(countWidth, ids, [this](UserId& id) { int32(id, 0); });
}

Wire& Wire::strings(Width countWidth, std::vector<std::string>& texts) {
    return list(countWidth, texts, [this](std::string& text) { string(text); });
}

} // namespace mj
