// The game against the stand-in under faults: a lost or slow link, a hostile server, a restless player, damaged
// files. Each test is short as it stands; MJ_FAULT_COUNT and MJ_FAULT_SEED make it a long run of that many rounds.
#pragma once

#include "protocol/game_type.h"
#include "support/journey/game_test.h"

#include <cstdint>
#include <vector>

namespace mj {

class RoomController;
namespace standin {
class Table;
}

/// How long a run is and where its chance starts.
struct FaultRun {
    int count = 1;
    std::uint64_t seed = 1;
    /// Whether MJ_FAULT_COUNT asked for a long run.
    bool isLong = false;
};

/// From MJ_FAULT_COUNT and MJ_FAULT_SEED, else the short form's count and seed 1.
FaultRun faultRun(int shortCount);

class FaultJourney : public GameTest {
protected:
    explicit FaultJourney(std::uint64_t seed = 1);

    void signIn();
    /// Quick-starts a table of these rules, and waits until the player has a seat at it.
    void sitAt(GameType type);

    static RoomController* room();
    /// Null while the player has no seat.
    standin::Table* table();
    /// Every rule set that both the stand-in plays and the game has a table for.
    std::vector<GameType> playedRuleSets();
    /// Prints a figure of a long run, one `name value` a line.
    static void report(std::string_view name, double value);
};

} // namespace mj
