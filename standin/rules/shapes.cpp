/*
 * Measures how far a hand is from winning and splits complete hands into sets. missingForSets()
 * has SuitSearch look at each suit alone, as no set spans two suits, and folds the results
 * together with combine(). arrangements() takes out each possible pair and leaves the remainder to
 * completions(). Both rest on TileCounts, whose kinds() lists the held tiles from the lowest up.
 */
#include "standin/rules/shapes.h"

#include <algorithm>

namespace mj::standin {
namespace {

constexpr int kHighestRank = 9;
constexpr int kPairsInHand = 7;
constexpr int kOrphanKinds = 13;

/// By the number of sets begun and whether the pair is made: the most steps taken towards a complete hand. A whole
/// set is two steps; two tiles of one, or the pair, are one.
using Progress = std::array<std::array<int, 2>, kSetsInHand + 1>;

class SuitSearch {
public:
    SuitSearch(const TileCounts& hand, Suit suit) : m_hasChows(Tile(suit, 1).isNumber()) {
        for (int rank = 1; rank <= kHighestRank; ++rank) m_held[rank] = hand[Tile(suit, rank)];
        search(1, 0, 0, 0);
    }

    const Progress& best() const { return m_best; }

private:
    void search(int rank, int sets, int pairs, int steps) {
        while (rank <= kHighestRank && m_held[rank] == 0) ++rank;
        // Recorded at every stop, so whatever is not used yet counts as loose tiles. Entries that
        // are never reached stay 0.
        m_best[sets][pairs] = std::max(m_best[sets][pairs], steps);
        if (rank > kHighestRank) return;

        // Goes on without that many tiles of this rank and of the two above it.
        const auto use = [&](std::array<int, 3> used, int newSets, int newPairs, int newSteps) {
            if (sets + newSets > kSetsInHand || pairs + newPairs > 1) return;
            if (m_held[rank] < used[0] || m_held[rank + 1] < used[1] || m_held[rank + 2] < used[2]) return;
            for (int i = 0; i < 3; ++i) m_held[rank + i] -= used[i];
            // Stays on the same rank, as copies may be left: four 1s with a 2 and a 3 give a pung
            // and then a chow.
            search(rank, sets + newSets, pairs + newPairs, steps + newSteps);
            for (int i = 0; i < 3; ++i) m_held[rank + i] += used[i];
        };
        use({3, 0, 0}, 1, 0, 2);
        // Two alike may be a pung begun or the pair, so both are tried.
        use({2, 0, 0}, 1, 0, 1);
        use({2, 0, 0}, 0, 1, 1);
        if (m_hasChows) {
            use({1, 1, 1}, 1, 0, 2);
            use({1, 1, 0}, 1, 0, 1);
            use({1, 0, 1}, 1, 0, 1);
        }
        // Leaves what remains of this rank as loose tiles.
        search(rank + 1, sets, pairs, steps);
    }

    bool m_hasChows;
    // Indexed by rank. The two places above the highest rank stay at 0, so that use() can look at
    // rank + 2 without a range check.
    std::array<int, kHighestRank + 3> m_held{};
    Progress m_best{};
};

Progress combine(const Progress& a, const Progress& b) {
    Progress both{};
    for (int sets = 0; sets <= kSetsInHand; ++sets) {
        for (int ofA = 0; ofA <= sets; ++ofA) {
            const auto& left = a[ofA];
            const auto& right = b[sets - ofA];
            both[sets][0] = std::max(both[sets][0], left[0] + right[0]);
            // A hand without a pair competes here too, just without the step for one.
            both[sets][1] = std::max({both[sets][1], both[sets][0], left[1] + right[0], left[0] + right[1]});
        }
    }
    return both;
}

/// The ways to go on from `begun` with the tiles in `rest`.
std::vector<Arrangement> completions(const TileCounts& rest, const Arrangement& begun) {
    const Tiles kinds = rest.kinds();
    if (kinds.empty()) return {begun};

    // The lowest tile can only belong to a pung or open a chow; if neither fits, the result is
    // empty. This finds each split once: 111222333 gives three pungs or three chows.
    const Tile lowest = kinds.front();
    std::vector<Arrangement> found;
    if (rest[lowest] >= 3) {
        Arrangement next = begun;
        next.pungs.push_back(lowest);
        found = completions(rest.without(lowest, 3), next);
    }
    if (lowest.isNumber() && rest[lowest + 1] > 0 && rest[lowest + 2] > 0) {
        Arrangement next = begun;
        next.chows.push_back(lowest);
        const TileCounts left = rest.without(lowest).without(lowest + 1).without(lowest + 2);
        std::ranges::move(completions(left, next), std::back_inserter(found));
    }
    return found;
}

} // namespace

Tiles tileSet(Suit last) {
    Tiles tiles;
    for (Tile tile(Suit::Characters, 1); tile.suit() <= last; tile = tile + 1) {
        if (tile.hasFace()) tiles.insert(tiles.end(), tile.isFlower() ? 1 : kCopiesOfTile, tile);
    }
    return tiles;
}

bool isOrphan(Tile tile) {
    return tile.isHonour() || tile.rank() == 1 || tile.rank() == kHighestRank;
}

TileCounts::TileCounts(const Tiles& tiles) {
    for (const Tile tile : tiles) add(tile);
}

int TileCounts::operator[](Tile tile) const {
    return m_counts[tile.value()];
}

void TileCounts::add(Tile tile, int count) {
    // A negative count takes tiles out, and nothing stops at zero, so callers check first what is
    // held, as completions() does.
    m_counts[tile.value()] += count;
}

TileCounts TileCounts::with(Tile tile, int count) const {
    TileCounts changed = *this;
    changed.add(tile, count);
    return changed;
}

Tiles TileCounts::kinds() const {
    Tiles held;
    held.reserve(kMaxHandTiles);
    for (int value = 0; value < std::ssize(m_counts); ++value) {
        if (m_counts[value] > 0) held.emplace_back(value);
    }
    return held;
}

int missingForSets(const TileCounts& hand, int sets) {
    // Starting from zeros lets a number of sets that the tiles cannot fill take over the steps of
    // a smaller one.
    Progress progress{};
    for (const Suit suit : {Suit::Characters, Suit::Dots, Suit::Bamboo, Suit::Winds, Suit::Dragons}) {
        progress = combine(progress, SuitSearch(hand, suit).best());
    }
    // Four sets and a pair are 2 * 4 + 1 = 9 steps. Three whole sets, the pair and two tiles of a
    // fourth set have taken 6 + 1 + 1 = 8, so 1 is missing. `sets` must lie between 0 and
    // kSetsInHand, the bounds of Progress.
    return 2 * sets + 1 - progress[sets][1];
}

int missingForSevenPairs(const TileCounts& hand) {
    int pairs = 0;
    for (const Tile tile : hand.kinds()) pairs += hand[tile] / 2;
    // Three alike count as one pair.
    return kPairsInHand - pairs;
}

int missingForThirteenOrphans(const TileCounts& hand) {
    int kinds = 0;
    bool hasPair = false;
    for (const Tile tile : hand.kinds()) {
        if (!isOrphan(tile)) continue;
        ++kinds;
        hasPair |= hand[tile] >= 2;
    }
    // Twelve kinds with a pair lack 1, and so do all thirteen without one.
    return kOrphanKinds - kinds + (hasPair ? 0 : 1);
}

std::vector<Arrangement> arrangements(const TileCounts& hand) {
    std::vector<Arrangement> found;
    for (const Tile pair : hand.kinds()) {
        // A pair that leaves no clean split adds nothing. Of 11122233355 only the 5s work as the
        // pair, and they yield two arrangements.
        if (hand[pair] >= 2) std::ranges::move(completions(hand.without(pair, 2), {pair}), std::back_inserter(found));
    }
    return found;
}

} // namespace mj::standin
