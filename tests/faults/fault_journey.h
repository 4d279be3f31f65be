// The game against the stand-in under faults: a lost or slow link, a hostile server, a restless player, damaged
// files. Each test is short as it stands; MJ_FAULT_COUNT and MJ_FAULT_SEED make it a long run of that many rounds.
#pragma once

#include "protocol/game_type.h"
#include "support/journey/table_journey.h"

#include <cstdint>
#include <vector>

namespace mj {

class Button;

/// How long a run is and where its chance starts.
struct FaultRun {
    int count = 1;
    std::uint64_t seed = 1;
    /// Whether MJ_FAULT_COUNT asked for a long run.
    bool isLong = false;
};

/// From MJ_FAULT_COUNT and MJ_FAULT_SEED, else the short form's count and seed 1.
FaultRun faultRun(int shortCount);
/// Prints a figure of a long run, one `name value` a line.
void report(std::string_view name, double value);

class FaultJourney : public TableJourney {
protected:
    explicit FaultJourney(std::uint64_t seed = 1);

    /// Quick-starts a table of these rules, with a new player's coins.
    void askForTable(GameType type);
    /// Asks for a table, and waits until the player has a seat at it.
    void sitAt(GameType type);

    /// The stand-in plays a hand at the player's table.
    bool handRuns();
    static bool signedIn();

    /// Gets the player to a signed-in lobby as a player would: at once, after the hand, after Back, by answering the
    /// game's offer to connect or sign in again, or by asking for a table, which connects.
    void reachLobby();
    /// Every rule set that both the stand-in plays and the game has a table for.
    std::vector<GameType> playedRuleSets();
    /// The state, the sign-in and the connection, for a message.
    static std::string whereIsThePlayer();
    /// The box that offers to connect or to sign in again, or that only tells, if one is shown: its button.
    static Button* offeredAnswer();
};

} // namespace mj
