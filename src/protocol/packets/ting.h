// The hints that say which discard leaves a ready hand, and what it then waits for.
#pragma once

#include "protocol/game_type.h"
#include "protocol/wire.h"

#include <map>

namespace mj {

struct TingHint {
    Tile iOutCard; ///< the discard that this hint stands under
    Tile iHuCard;  ///< the winning tile, or `kAny258Tile` or `kAnyTile`
    int iFan = 0;
    int iRemain = 0; ///< how many of it are still unseen

    // All but Sichuan
    int iFanxing = 0;
    int iHuTip = 0;
    int iFanId = -1; ///< the scoring pattern
};

/// By the tile to discard.
using TingInfos = std::map<Tile, std::vector<TingHint>>;

/// A reader gives the flag as it came, a negative one as 0. A writer that has hints sends the flag that announces them
/// under these rules, so a server need only fill in `iTingInfos`.
void wireTing(Wire& io, GameType rules, int& iCanTing, TingInfos& iTingInfos);

} // namespace mj
