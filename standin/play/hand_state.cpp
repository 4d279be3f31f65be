/*
 * Answers questions about a hand from the tiles, melds and wins stored in its state, and apart
 * from Score::add changes nothing.
 */
#include "standin/play/hand_state.h"

namespace mj::standin {

Tiles Meld::tiles() const {
    if (!(kind & kOpeAnyChi)) return Tiles((kind & kOpeAnyGang) ? kGangCardsCount : 3, tile);
    const auto run = chowTiles(kind, tile);
    return {run.begin(), run.end()};
}

Tiles Meld::tilesFromHand() const {
    // Only the fourth tile leaves the hand, as the pung already lies open. A claimed pung takes
    // two, its third being the giver's, while a concealed kong takes all of its tiles.
    if (kind == kOpeBuGang) return {tile};
    Tiles own = tiles();
    if (kind != kOpeAnGang) removeOne(own, tile);
    return own;
}

void Score::add(Fan fan) {
    fans.push_back(fan);
    total += fan.iFanNum;
}

const Win* HandState::winOf(ServerSeat seat) const {
    // Searched from the back, since a seat that plays on can win more than once.
    const auto found = std::find_if(wins.rbegin(), wins.rend(), [&](const Win& win) { return win.seat == seat; });
    return found == wins.rend() ? nullptr : &*found;
}

Tiles HandState::finalTiles(ServerSeat seat) const {
    Tiles tiles = seats[seat].tiles;
    // In order, as a hand is laid open: the client itself sets the winning tile apart.
    if (const Win* win = winOf(seat)) insertInOrder(tiles, win->tile);
    return tiles;
}

TileCounts HandState::seenBy(ServerSeat seat) const {
    TileCounts seen(seats[seat].tiles);
    for (const Tile tile : wonTiles) seen.add(tile);
    for (const ServerSeat other : kServerSeats) {
        for (const Tile tile : seats[other].river) seen.add(tile);
        for (const Meld& meld : seats[other].melds) {
            // Another seat's concealed kong lies face down, so its tiles stay uncounted.
            if (meld.kind == kOpeAnGang && other != seat) continue;
            for (const Tile tile : meld.tiles()) seen.add(tile);
        }
    }
    return seen;
}

} // namespace mj::standin
