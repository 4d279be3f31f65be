// Lets a test choose the tiles of a hand and what the bots do with them.
#pragma once

#include "base/random.h"
#include "standin/play/hand_state.h"

#include <deque>

namespace mj::standin {

struct BotClaim {
    LocalSeat seat;
    OpValue operation; ///< a chow, pung, kong, win or ting bit; of several, any that is offered
};

/// Tiles are in the notation of `parseTiles`, and seats as the person at the table sees them. What is not chosen is
/// shuffled as ever, but no flower turns up unasked. Asking for a tile more often than the set holds it throws.
struct ChosenWall {
    // The deal: up to 13 tiles each
    std::string mine;
    std::string right;
    std::string opposite;
    std::string left;

    std::string myDraws;     ///< my next draws; one that follows a flower or a kong is its replacement
    std::string botDraws;    ///< the bots' next draws, whichever of them draws
    std::string nextDiscard; ///< the bots' next discards; once `botDraws` are used up, they draw these too

    /// Each is taken when it is the next in the list and on offer.
    std::vector<BotClaim> claims;
    /// Whether the bots also claim, declare and win of their own accord.
    bool botsCompete = false;

    /// By default me, or the player on my left if there is a `nextDiscard`.
    std::optional<LocalSeat> banker;
    /// Ends the wall early: the draws that it has after the deal.
    std::optional<int> drawsLeft;
    std::optional<std::array<int, 2>> dice;
    /// The wild tile of a rule set that turns one up at the deal.
    std::string wild;
};

/// What is left to happen of a chosen wall. A test may add to it in the middle of a hand. The default one is empty.
struct Script {
    ServerSeat me;
    std::deque<Tile> myDraws;
    std::deque<Tile> botDraws;
    std::deque<Tile> discards;
    std::deque<BotClaim> claims;
    bool botsCompete = true;
    std::optional<Tile> wild;

    std::optional<Tile> takeDraw(ServerSeat seat);
    /// What `takeDraw` would give, left in place.
    std::optional<Tile> peekDraw(ServerSeat seat) const;
    /// The next discard, if it is among `allowed`.
    std::optional<Tile> takeDiscard(const Tiles& allowed);
    /// One of the offered operations, or `kOpeCancel`.
    OpValue takeClaim(ServerSeat seat, OpValue offered);
};

/// Tiles that are dealt, with flowers not yet replaced.
struct Deal {
    BySeat<Tiles> hands;
    Wall wall;
    Script script;
};

Deal dealShuffled(Tiles set, int deadTiles, Random& random);
Deal dealChosen(Tiles set, int deadTiles, Random& random, const ChosenWall& chosen, ServerSeat me);

} // namespace mj::standin
