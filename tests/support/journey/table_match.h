// Compares the table that the game shows with the stand-in's hand, tile by tile, so that a journey can tell that
// what the player sees is the truth.
#pragma once

#include "standin/play/hand_state.h"

#include <string>
#include <vector>

namespace mj {

class RoomController;

/// When the table is compared.
enum class TableMoment {
    /// Once what arrived has settled: each seat shows its flowers.
    Settled,
    /// Just before the next packet arrives: a drawn flower may still stand in the hand for its replacement, and a
    /// seat's count of flowers catches up only at its next discard, so the panel's own count is taken.
    BetweenPackets,
};

/// One line for each thing that differs, empty when the table is the stand-in's. Read from the tile widgets of every
/// seat's panel: the player's own hand by face, the others' by count until the hand is over and they lie open; every
/// river in order; every meld, where a face-down tile matches any; the count of flowers; and what is left of the wall.
std::vector<std::string> tableDifferences(const RoomController& room, const standin::HandState& state,
                                          TableMoment moment = TableMoment::Settled);

} // namespace mj
