// The game against the stand-in under faults: a lost or slow link, a hostile server, a restless player, damaged
// files. Each test is short as it stands; MJ_FAULT_COUNT and MJ_FAULT_SEED make it a long run of that many rounds.
#pragma once

#include "faults/run_trace.h"
#include "protocol/game_type.h"
#include "support/journey/table_journey.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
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
    /// A failed test prints what led to it.
    ~FaultJourney() override;

    /// Quick-starts a table of these rules, with a new player's coins.
    void askForTable(GameType type);
    /// Asks for a table, and waits until the player has a seat at it.
    void sitAt(GameType type);

    /// The stand-in plays a hand at the player's table.
    bool handRuns();
    static bool signedIn();

    /// Gets the player to a signed-in lobby as a player would: at once, after the hand, after Back, by answering the
    /// game's offer to connect or sign in again, or by asking for a table, which connects. An editor left open is
    /// closed first, and a box left open over the table is put away.
    void reachLobby();
    /// What happened, on the virtual clock: the bytes that reached either end, the screens, and what a form adds.
    RunTrace trace;
    /// Adds a line to the trace, after the frame that it happened in.
    void note(std::string_view what);
    /// Prints the trace's digest and length, by which two long runs from one seed can be compared.
    void reportDigest(std::string_view form) const;
    /// The last things that happened, which a long run keeps too though its trace keeps only a digest: the bytes
    /// read on end from one link make one line.
    std::string recent() const;

    /// Every rule set that both the stand-in plays and the game has a table for.
    std::vector<GameType> playedRuleSets();
    /// The state, the sign-in and the connection, for a message.
    static std::string whereIsThePlayer();
    /// The box that offers to connect or to sign in again, or that only tells, if one is shown: its button; for the
    /// exit question, the one that stays.
    static Button* offeredAnswer();
    /// At a friend table that the player opened, the question whether to dissolve it, if it is shown: its yes.
    static Button* offeredLeave();
    /// At a table, another box that is shown: the button that puts it away, its close button or else its left one.
    static Button* boxOverTheTable();

    void runFrame(Millis elapsed) override;

private:
    void noteArrival(const MemoryLink& link, bool toClient, std::string_view bytes);
    void keepRecent(std::string what);
    /// Prints `recent` once, after the test's first failure.
    void tellRecentOnFailure();

    long m_frames = 0;
    int m_state = -1;
    /// Links by the order in which they first carried something.
    std::map<const MemoryLink*, int> m_linkNumbers;
    std::map<const MemoryLink*, FrameDecoder> m_fromClient;
    /// A thing that happened, from its first frame to its last, and how many times on end.
    struct Recent {
        long first = 0;
        long last = 0;
        std::string what;
        int times = 1;
    };
    std::deque<Recent> m_recent;
    bool m_toldRecent = false;
    /// The link whose reads the last recent thing counts, with its reads and their bytes.
    struct Reading {
        int link = -1;
        int reads = 0;
        std::size_t bytes = 0;
    } m_reading;
};

/// Plays `play` twice on a `Journey` from `seed`, one after the other in this process, and fails where the traces of
/// the two runs part.
template <class Journey>
void expectRepeats(std::uint64_t seed, const std::function<void(Journey&)>& play) {
    struct Run final : Journey {
        // Its lines tell where the runs part, however long they are.
        explicit Run(std::uint64_t seed) : Journey(seed) { this->trace = RunTrace(true); }
        void TestBody() override {}
        const RunTrace& traced() const { return this->trace; }
    };
    std::optional<RunTrace> first;
    for (int time = 0; time < 2; ++time) {
        Run run(seed);
        play(run);
        if (testing::Test::HasFatalFailure()) return;
        EXPECT_GT(run.traced().lines(), 10u) << "the run left no trace";
        if (!first) {
            first = run.traced();
        } else {
            const std::string difference = RunTrace::firstDifference(*first, run.traced());
            EXPECT_TRUE(difference.empty()) << difference;
        }
    }
}

} // namespace mj
