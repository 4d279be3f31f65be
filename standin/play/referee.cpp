/*
 * Turns the state of a hand and its rule set into offers. Turns, discards and added kongs each
 * start from the win, which is built and scored in one place; kongs and melds join it only while
 * the wall can still give a tile. The hints try each allowed discard and look for the tiles that
 * the rest could win on, using the same judgement as a real win. A request is later checked
 * against the list of choices made from the offer.
 */
#include "standin/play/referee.h"

namespace mj::standin {
namespace {

// The order matters: choices lists claims in it, so a kong comes before a pung and a pung before
// the chows.
constexpr std::array kClaimedMelds{kOpePengGang, kOpePeng, kOpeLeftChi, kOpeMiddleChi, kOpeRightChi};

} // namespace

std::vector<RequestOperate> Offer::choices() const {
    std::vector<RequestOperate> all;
    if (win) all.push_back(winOrPass());
    for (const Tile kong : concealedKongs) all.push_back({kOpeAnGang, kong});
    for (const Tile kong : addedKongs) all.push_back({kOpeBuGang, kong});
    for (const OpValue meld : kClaimedMelds) {
        // Only the claimed melds are read from the bits. The ting bit gives no choice, and neither
        // does passing, so allows does not cover them.
        if (operations & meld) all.push_back({meld, tile});
    }
    return all;
}

bool Offer::allows(const RequestOperate& request) const {
    return std::ranges::any_of(choices(), [&](const RequestOperate& choice) {
        return choice.iOpValue == request.iOpValue && choice.iCard == request.iCard;
    });
}

// Each kind of tile once, with the suits after the dragons cut off, so that waits never tries one
// of those as the winning tile.
Referee::Referee(const HandState& state, const RuleSet& rules)
    : m_state(state), m_rules(rules),
      m_faces(TileCounts(tileSet(std::min(rules.customs().lastSuit, Suit::Dragons))).kinds()) {}

Offer Referee::turnOffer(ServerSeat seat, std::optional<Tile> drawn) const {
    // After a chow or pung nothing was drawn, so there is neither a win nor a kong to offer, only
    // hints.
    Offer offer = drawn ? winOffer(seat, kOpeZiMo, *drawn, seat) : Offer{};
    const SeatState& own = m_state[seat];
    if (own.isLocked()) return offer;

    if (drawn && m_state.wall.canDraw()) {
        const TileCounts concealed(own.tiles);
        for (const Tile tile : concealed.kinds()) {
            if (concealed[tile] == kGangCardsCount && m_rules.mayMeld(seat, tile)) offer.concealedKongs.push_back(tile);
        }
        for (const Meld& meld : own.melds) {
            // The hand includes the drawn tile, so a fourth tile kept from an earlier turn counts
            // as well as a fresh one.
            if (meld.kind == kOpePeng && concealed[meld.tile] > 0) offer.addedKongs.push_back(meld.tile);
        }
    }
    offer.hints = hints(seat, drawn);

    if (!offer.concealedKongs.empty()) offer.operations |= kOpeAnGang;
    if (!offer.addedKongs.empty()) offer.operations |= kOpeBuGang;
    if (!offer.hints.empty() && m_rules.customs().declaresTing) offer.operations |= kOpeTing;
    return offer;
}

Offer Referee::discardOffer(ServerSeat seat, ServerSeat discarder, Tile tile) const {
    if (!isInPlay(seat)) return {};
    // Even without a win the offer must carry the tile, since choices puts it into each claimed
    // meld.
    Offer offer = m_rules.customs().winsOnDiscards ? winOffer(seat, kOpeHu, tile, discarder) : Offer{.tile = tile};
    if (m_state[seat].isLocked() || !m_state.wall.canDraw()) return offer;

    const bool mayChow = m_rules.customs().hasChows && seat == discarder.next() && tile.isNumber();
    const TileCounts concealed(m_state[seat].tiles);
    for (const OpValue kind : kClaimedMelds) {
        // Two copies are only the first test, for kongs too; canMeld then takes each needed tile
        // out of the hand and fails when one is short.
        const bool isPossible = (kind & kOpeAnyChi) ? mayChow : concealed[tile] >= 2;
        if (isPossible && canMeld(seat, {kind, tile}, concealed)) offer.operations |= kind;
    }
    return offer;
}

Offer Referee::robbingOffer(ServerSeat seat, ServerSeat konger, Tile tile) const {
    return isInPlay(seat) ? winOffer(seat, kOpePengGangHu, tile, konger) : Offer{};
}

Tiles Referee::discards(ServerSeat seat, std::optional<Tile> drawn) const {
    if (m_state[seat].isLocked() && drawn) return {*drawn};
    Tiles kinds = TileCounts(m_state[seat].tiles).kinds();
    std::erase_if(kinds, [&](Tile tile) { return !m_rules.mayDiscard(m_state, seat, tile); });
    return kinds;
}

std::vector<TingHint> Referee::waits(ServerSeat seat, const TileCounts& concealed) const {
    std::vector<TingHint> found;
    // One more tile can fill only one gap, so with two or more missing no tile wins.
    if (m_rules.missing(seat, concealed, m_state[seat].meldCount()) > 1) return found;

    const TileCounts seen = m_state.seenBy(seat);
    for (const Tile tile : m_faces) {
        if (concealed[tile] == kCopiesOfTile) continue;
        // Judged as a discard from another seat, so the fan shown is that of a win on a discard.
        // The next seat merely stands in as the discarder.
        const auto win = judge({seat, kOpeHu, tile, seat.next()}, concealed.with(tile));
        if (!win) continue;
        // A wait stays in the list even when none of its tiles remain.
        found.push_back({.iHuCard = tile, .iFan = win->score.total, .iRemain = kCopiesOfTile - seen[tile]});
        if (!win->score.fans.empty()) found.back().iFanId = win->score.fans.front().iFanId;
    }
    return found;
}

bool Referee::isInPlay(ServerSeat seat) const {
    return !m_state[seat].hasWon || m_rules.customs().afterWin == AfterWin::WinnerStays;
}

std::optional<Win> Referee::judge(Win win, const TileCounts& concealed) const {
    // A hand must pass twice: it has to be complete, and the rule set has to give it a score.
    if (m_rules.missing(win.seat, concealed, m_state[win.seat].meldCount()) > 0) return std::nullopt;
    auto score = m_rules.score(m_state, win, concealed);
    if (!score) return std::nullopt;
    win.score = std::move(*score);
    return win;
}

Offer Referee::winOffer(ServerSeat seat, OpValue kind, Tile tile, ServerSeat from) const {
    // A self-drawn tile is in the hand already, while a claimed one is not: 13 tiles and a discard
    // are judged as 14.
    const TileCounts concealed = TileCounts(m_state[seat].tiles).with(tile, kind == kOpeZiMo ? 0 : 1);
    Offer offer{.tile = tile};
    offer.win = judge({seat, kind, tile, from, m_state.isAfterKong, !m_state.wall.canDraw()}, concealed);
    if (offer.win) offer.operations = kind;
    return offer;
}

bool Referee::canMeld(ServerSeat seat, const Meld& meld, const TileCounts& concealed) const {
    // Tiles are used up in a copy, so a meld that takes the same tile twice needs two of them.
    TileCounts rest = concealed;
    for (const Tile tile : meld.tilesFromHand()) {
        if (!tile.hasFace() || rest[tile] == 0 || !m_rules.mayMeld(seat, tile)) return false;
        rest.add(tile, -1);
    }
    return m_rules.mayMeld(seat, meld.tile);
}

TingInfos Referee::hints(ServerSeat seat, std::optional<Tile> drawn) const {
    TingInfos byDiscard;
    const TileCounts concealed(m_state[seat].tiles);
    if (m_rules.missing(seat, concealed, m_state[seat].meldCount()) > 1) return byDiscard;

    for (const Tile discard : discards(seat, drawn)) {
        for (TingHint& hint : waits(seat, concealed.without(discard))) {
            hint.iOutCard = discard;
            // A discard that leaves no wait gets no entry, so turnOffer can take a non-empty
            // result to mean that some discard makes the hand ready.
            byDiscard[discard].push_back(hint);
        }
    }
    return byDiscard;
}

} // namespace mj::standin
