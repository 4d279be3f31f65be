#include "standin/play/bot.h"

#include <tuple>

namespace mj::standin {
namespace {

/// A concealed hand that lacks more than this is not opened for a chow.
constexpr int kMissingToOpenForChow = 3;
constexpr int kTilesToDeclareOn = 4;

int winningTilesLeft(const Offer& offer, Tile discard) {
    const auto found = offer.hints.find(discard);
    if (found == offer.hints.end()) return 0;
    int left = 0;
    for (const TingHint& hint : found->second) left += hint.iRemain;
    return left;
}

/// How likely the tile is to become part of a set: its company in the hand, and its company that may yet come.
int promise(Tile tile, const TileCounts& concealed, const TileCounts& seen) {
    constexpr int kHeldWeight = 6;
    const int reach = tile.isNumber() ? 2 : 0;
    int total = 0;
    for (int offset = -reach; offset <= reach; ++offset) {
        const Tile near = tile + offset;
        if (!near.hasFace()) continue;
        const int closeness = std::abs(offset) == 2 ? 1 : 2;
        total += closeness * (kHeldWeight * concealed[near] + kCopiesOfTile - seen[near]);
    }
    return total;
}

} // namespace

RequestOperate chooseOperation(const Referee& referee, ServerSeat seat, const Offer& offer) {
    const auto choices = offer.choices();
    if (offer.win || choices.empty()) return offer.winOrPass();

    const SeatState& own = referee.state()[seat];
    const TileCounts concealed(own.tiles);
    const int missingNow = referee.rules().missing(seat, concealed, own.meldCount());

    for (const RequestOperate& choice : choices) {
        if ((choice.iOpValue & kOpeAnyChi) && own.melds.empty() && missingNow > kMissingToOpenForChow) continue;

        TileCounts rest = concealed;
        for (const Tile tile : Meld{choice.iOpValue, choice.iCard}.tilesFromHand()) rest.add(tile, -1);
        const int melds = own.meldCount() + (choice.iOpValue == kOpeBuGang ? 0 : 1);
        const int missingThen = referee.rules().missing(seat, rest, melds);
        // A kong brings a draw, so it need only do no harm.
        if ((choice.iOpValue & kOpeAnyGang) ? missingThen <= missingNow : missingThen < missingNow) return choice;
    }
    return {};
}

Tile chooseDiscard(const Referee& referee, ServerSeat seat, const Offer& offer, const Tiles& allowed) {
    const SeatState& own = referee.state()[seat];
    const TileCounts concealed(own.tiles);
    const TileCounts seen = referee.state().seenBy(seat);

    std::vector<std::tuple<int, int, int, Tile>> costs;
    for (const Tile tile : allowed) {
        costs.emplace_back(referee.rules().missing(seat, concealed.without(tile), own.meldCount()),
                           -winningTilesLeft(offer, tile), promise(tile, concealed, seen), tile);
    }
    return std::get<Tile>(*std::min_element(costs.begin(), costs.end()));
}

bool isWorthDeclaring(const Offer& offer, Tile discard) {
    return winningTilesLeft(offer, discard) >= kTilesToDeclareOn;
}

} // namespace mj::standin
