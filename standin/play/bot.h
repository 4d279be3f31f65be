// How the server plays a seat: by the shortest way to a win, seeing only what that seat could see.
#pragma once

#include "standin/play/referee.h"

namespace mj::standin {

/// A win, or a meld that is worth making, or else a pass.
RequestOperate chooseOperation(const Referee& referee, ServerSeat seat, const Offer& offer);

/// One of `allowed`, which is not empty.
Tile chooseDiscard(const Referee& referee, ServerSeat seat, const Offer& offer, const Tiles& allowed);

/// Whether the wait that the discard leaves is good enough to lock the hand for.
bool isWorthDeclaring(const Offer& offer, Tile discard);

} // namespace mj::standin
