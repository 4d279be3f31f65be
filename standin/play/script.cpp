/*
 * Deals a hand, either wholly shuffled or with chosen tiles, and keeps what is still to happen in
 * queues. Chosen tiles are taken out of the set first, so none exists twice; the hands are then
 * filled from the front of the wall. During play the queues name the next draw, discard or claim,
 * and Wall::draw can find a named tile wherever it lies.
 */
#include "standin/play/script.h"

#include <stdexcept>

namespace mj::standin {
namespace {

std::optional<Tile> takeFirst(std::deque<Tile>& tiles) {
    if (tiles.empty()) return std::nullopt;
    const Tile first = tiles.front();
    tiles.pop_front();
    return first;
}

std::deque<Tile> queueOf(const std::string& notation) {
    const Tiles tiles = parseTiles(notation);
    return {tiles.begin(), tiles.end()};
}

Deal fillHands(Deal deal, Tiles rest, int deadTiles) {
    deal.wall = Wall(std::move(rest), deadTiles);
    // Chosen hands may be short: one with 5 tiles draws until it has kDealtTiles.
    for (Tiles& hand : deal.hands) {
        while (std::ssize(hand) < kDealtTiles) hand.push_back(deal.wall.draw());
    }
    return deal;
}

} // namespace

std::optional<Tile> Script::takeDraw(ServerSeat seat) {
    if (seat == me) return takeFirst(myDraws);
    // The tile stays in the queue, so that takeDiscard can still give it as the discard after it
    // was drawn.
    if (botDraws.empty() && !discards.empty()) return discards.front();
    return takeFirst(botDraws);
}

std::optional<Tile> Script::peekDraw(ServerSeat seat) const {
    const std::deque<Tile>& from = seat == me ? myDraws : botDraws.empty() ? discards : botDraws;
    if (from.empty()) return std::nullopt;
    return from.front();
}

std::optional<Tile> Script::takeDiscard(const Tiles& allowed) {
    return !discards.empty() && contains(allowed, discards.front()) ? takeFirst(discards) : std::nullopt;
}

OpValue Script::takeClaim(ServerSeat seat, OpValue offered) {
    // Only the first claim is looked at, so one that is not yet on offer holds back those behind
    // it.
    if (claims.empty() || toServerSeat(claims.front().seat, me) != seat) return kOpeCancel;
    const int possible = claims.front().operation & offered;
    if (possible != 0) claims.pop_front();
    // Keeps the lowest common bit: 6 becomes 2, and 0 stays 0.
    return static_cast<OpValue>(possible & -possible);
}

Deal dealShuffled(Tiles set, int deadTiles, Random& random) {
    random.shuffle(set);
    return fillHands({}, std::move(set), deadTiles);
}

Deal dealChosen(Tiles set, int deadTiles, Random& random, const ChosenWall& chosen, ServerSeat me) {
    const auto takeOut = [&](const std::string& notation) {
        const Tiles tiles = parseTiles(notation);
        for (const Tile tile : tiles) {
            if (!removeOne(set, tile)) throw std::invalid_argument("the set has too few of " + toString(tile));
        }
        return tiles;
    };

    Deal deal;
    // The values follow the order of the fields in Script, so the two must change together.
    deal.script = {me,
                   queueOf(chosen.myDraws),
                   queueOf(chosen.botDraws),
                   queueOf(chosen.nextDiscard),
                   {chosen.claims.begin(), chosen.claims.end()},
                   chosen.botsCompete};
    if (!chosen.wild.empty()) deal.script.wild = parseTile(chosen.wild);
    ServerSeat seat = me;
    for (const std::string& hand : {chosen.mine, chosen.right, chosen.opposite, chosen.left}) {
        deal.hands[seat] = takeOut(hand);
        if (std::ssize(deal.hands[seat]) > kDealtTiles) throw std::invalid_argument("too many tiles in " + hand);
        seat = seat.next();
    }
    Tiles wished = takeOut(chosen.myDraws + " " + chosen.botDraws);
    for (const Tile tile : deal.script.discards) {
        // One that the set no longer has is to come out of a chosen hand.
        if (removeOne(set, tile)) wished.push_back(tile);
    }

    // Flowers and wished tiles wait at the far end, where only a wish reaches them.
    random.shuffle(set);
    // The partition is stable, which keeps the shuffled order of the other tiles.
    std::stable_partition(set.begin(), set.end(), [](Tile tile) { return !tile.isFlower(); });
    set.insert(set.end(), wished.begin(), wished.end());

    deal = fillHands(std::move(deal), std::move(set), deadTiles);
    // The rest is declared dead: with 80 tiles left and 5 draws wanted, 75 are. It must follow the
    // deal, which shrinks the wall.
    if (chosen.drawsLeft) deal.wall = Wall(deal.wall.tiles(), deal.wall.size() - *chosen.drawsLeft);
    return deal;
}

} // namespace mj::standin
