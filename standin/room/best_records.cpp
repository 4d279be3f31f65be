/*
 * Keeps each account's records by game type. Each call counts one more hand, so it must come once
 * a seat for a finished hand. The seat's highest win is then turned into JSON text, and if it
 * beats the stored score, the text, score and counts are replaced together, so that they all
 * describe the same hand.
 */
#include "standin/room/best_records.h"

#include "base/saturating.h"

#include <algorithm>

namespace mj::standin {
namespace {

Json tileList(const Tiles& tiles) {
    Json list = Json::array();
    for (const Tile tile : tiles) list.push(tile.value());
    return list;
}

/// The melds by kind, as one tile a kong or pung and three a chow, and the flowers one by one.
Json handText(const SeatState& seat, const Tiles& concealed, const Score& score) {
    Tiles kongs, concealedKongs, pungs, chows;
    for (const Meld& meld : seat.melds) {
        if (meld.kind == kOpeAnGang) {
            concealedKongs.push_back(meld.tile);
        } else if (meld.kind & kOpeAnyChi) {
            for (const Tile tile : meld.tiles()) chows.push_back(tile);
        } else if (meld.kind == kOpePeng) {
            pungs.push_back(meld.tile);
        } else {
            // Takes every kind not named above, so a new kind of meld would be listed as an open
            // kong.
            kongs.push_back(meld.tile);
        }
    }
    // A pattern that scores more than once is one member with its fan summed, where it first came.
    Json patterns = Json::object();
    // A list rather than a map, to keep the order of first appearance: fans 5, 3, 5 worth 2, 1, 2
    // become 5 with 4, then 3 with 1.
    std::vector<std::pair<int, int>> summed;
    for (const Fan& fan : score.fans) {
        const auto found = std::ranges::find(summed, fan.iFanId, &std::pair<int, int>::first);
        if (found == summed.end()) {
            summed.emplace_back(fan.iFanId, fan.iFanNum);
        } else {
            found->second += fan.iFanNum;
        }
    }
    for (const auto& [id, fan] : summed) patterns.set(std::to_string(id), fan);
    return Json::object({{"gang", tileList(kongs)},
                         {"angang", tileList(concealedKongs)},
                         {"peng", tileList(pungs)},
                         {"chi", tileList(chows)},
                         {"hua", tileList(seat.flowers)},
                         {"holds", tileList(concealed)},
                         {"fanxing", std::move(patterns)}});
}

const Win* bestWinOf(const HandState& state, ServerSeat seat) {
    const Win* best = nullptr;
    for (const Win& win : state.wins) {
        // Only a higher total replaces the choice, so of equal wins the earliest stays.
        if (win.seat == seat && (!best || win.score.total > best->score.total)) best = &win;
    }
    return best;
}

int countGens(const SeatState& seat, const Tiles& concealed) {
    TileCounts all(concealed);
    // Melds count along with the hand, so a pung whose fourth tile is still in hand makes a gen
    // without being a kong.
    for (const Meld& meld : seat.melds)
        for (const Tile tile : meld.tiles()) all.add(tile);
    const Tiles kinds = all.kinds();
    return static_cast<int>(std::ranges::count_if(kinds, [&all](Tile tile) { return all[tile] == kGangCardsCount; }));
}

} // namespace

std::optional<std::pair<std::string, int>> describeBestWin(const HandState& state, ServerSeat seat) {
    const Win* best = bestWinOf(state, seat);
    if (!best) return std::nullopt;
    return std::pair{handText(state[seat], state.finalTiles(seat), best->score).encode(), best->score.total};
}

void recordBest(Account& account, GameType type, const HandState& state, ServerSeat seat, bool countsCoins) {
    BestRecord& record = account.bestRecords[static_cast<int>(type)];
    addSaturating(record.hands, 1);
    // A loss is a negative gain, which the maximum ignores. Hands not played for coins leave this
    // record alone but still count as hands.
    if (countsCoins) record.biggestWin = std::max(record.biggestWin, state[seat].gain);

    const auto won = describeBestWin(state, seat);
    // A later hand must score more to take the place of the best one.
    if (!won || (!record.bestHand.empty() && won->second <= record.bestScore)) return;
    // These counts belong to the best hand and are overwritten, not added up over hands.
    const SeatState& own = state[seat];
    record.bestHand = won->first;
    record.bestScore = won->second;
    record.kongs = static_cast<int>(std::ranges::count_if(own.melds, [](const Meld& meld) {
        // These three kinds are compared whole, beside the mask for the other kongs.
        return (meld.kind & kOpeAnyGang) != 0 || meld.kind == kOpeHzGang || meld.kind == kOpeFcGang ||
               meld.kind == kOpeLzGang;
    }));
    record.gens = countGens(own, state.finalTiles(seat));
    // Can be more than 1 where a winner stays in the hand.
    record.wins = static_cast<int>(std::ranges::count(state.wins, seat, &Win::seat));
}

} // namespace mj::standin
