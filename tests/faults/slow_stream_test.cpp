// The stream from the server comes a byte at a time, or stops for 10 s, or for longer than the heartbeat waits, and
// then comes all at once. The hand must end with the stand-in's table on the screen.
#include "faults/fault_journey.h"

#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/socket_mgr.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_match.h"

#include <fmt/format.h>

namespace mj {
namespace {

class SlowStream : public FaultJourney {
public:
    /// Hands whose stream is read a byte at a time, by a server that waits while the game has not read it all.
    void playByteAtATime(const FaultRun& run) {
        // A blood-flow hand ends with a settlement of one or two kilobytes, which a byte a frame cannot bring within
        // the ten seconds in which the game waits for a packet after its heartbeat: the game rightly gives the link up.
        const auto tooLong = GameType::SCXLMJ;
        playHands(
            run,
            [this] {
                machine.network.bytesPerRead = 1;
                std::size_t unread = 0;
                // A link that the game gave up on holds nothing up: only what it can still read counts.
                for (const auto& link : machine.network.links())
                    if (link->isOpen()) unread += link->unread();
                mostUnread = std::max(mostUnread, unread);
                standinHeld = unread > 0;
            },
            tooLong);
    }

    /// Hands whose stream stalls for ten seconds and then flows for twenty, over and over.
    void playStalling(const FaultRun& run) {
        playHands(run, [this] {
            m_sinceStall += kFrame;
            const bool stall = m_sinceStall % 30s < 10s;
            if (stall && !machine.network.stalled) {
                ++stalls;
                note("stall");
            }
            machine.network.stalled = stall;
        });
    }

    int hands = 0;
    std::size_t mostUnread = 0;
    int stalls = 0;

protected:
    explicit SlowStream(std::uint64_t seed = faultRun(1).seed) : FaultJourney(seed) {}

    /// Plays a hand of each rule set but `except`, `count` times, with `trouble` called once a frame while the hand
    /// runs. A short run plays the first rule set only.
    void playHands(const FaultRun& run, const std::function<void()>& trouble, std::optional<GameType> except = {}) {
        startGame();
        signIn();
        auto rules = playedRuleSets();
        std::erase(rules, except);
        ASSERT_FALSE(rules.empty());
        if (!run.isLong) rules.resize(1);
        const int count = run.count;
        const std::uint64_t seed = run.seed;
        for (int hand = 0; hand < count; ++hand) {
            for (const GameType type : rules) {
                SCOPED_TRACE(fmt::format("rules {} hand {}", static_cast<int>(type), hand));
                server.rooms().setSeed(seed + static_cast<std::uint64_t>(hand));
                sitAt(type);
                ASSERT_TRUE(advanceUntil([this] { return handRuns(); }, 10s));
                note(fmt::format("hand of rules {}", static_cast<int>(type)));
                m_trouble = trouble;
                m_endedAway = false;
                // A blood-flow winner's record comes while the others play on. A hand that ended while the game had
                // given its link up, as a stall past the heartbeat's wait makes it do, leaves the game no record: it
                // comes back to a table that waits for the next hand.
                const bool ended = advanceUntil(
                    [this] {
                        return !handRuns() && room() &&
                               (room()->handEnding().lastRecord() ||
                                (m_endedAway && GameSocketMgr->isSocketOpen() && !G_RoomCfg->isPlaying.get()));
                    },
                    1200s);
                m_trouble = nullptr;
                ASSERT_TRUE(ended) << "the hand does not end: " << whereIsThePlayer()
                                   << (handRuns() ? ", the stand-in plays on"
                                                  : ", the stand-in's hand is over; as it ended, " + m_atHandEnd);
                endNormally();
                ++hands;
                // What is left of the hand's end arrives at its usual pace.
                advance(3s);
                // A player away at the end has lost the seat that was kept for him.
                if (findTable() && findTable()->hand()) {
                    for (const std::string& difference : tableDifferences(*room(), findTable()->hand()->state()))
                        ADD_FAILURE() << difference;
                } else {
                    ASSERT_TRUE(m_endedAway) << "the player has lost his seat";
                }
                reachLobby();
                if (HasFatalFailure()) return;
            }
        }
        note(fmt::format("end: {} hands, {} unread at most, {} stalls", hands, mostUnread, stalls));
    }

    /// Undoes whatever the trouble did to the network.
    void endNormally() {
        machine.network.bytesPerRead = 0;
        machine.network.stalled = false;
        standinHeld = false;
    }

private:
    void runFrame(Millis elapsed) override {
        if (m_trouble) m_trouble();
        const bool ran = m_trouble && handRuns();
        const bool away = ran && !seatConnected();
        const bool linked = GameSocketMgr->isSocketOpen();
        FaultJourney::runFrame(elapsed);
        if (ran && !handRuns()) {
            if (away || !seatConnected()) {
                m_endedAway = true;
                note("the hand ended while the game was away");
            }
            m_atHandEnd = recent();
        }
        // The heartbeat's wait may run out while the hand's end is still on its way, in a settlement read a byte a
        // frame or behind a stall that began as the beat went: the game gives that link up, and what it held with it.
        if (m_trouble && !ran && !handRuns() && !m_endedAway && linked && !GameSocketMgr->isSocketOpen() &&
            !(room() && room()->handEnding().lastRecord())) {
            m_endedAway = true;
            note("the game gave its link up before the hand's end reached it");
        }
    }

    /// Whether the stand-in's table has a link to the player.
    bool seatConnected() {
        standin::Table* table = findTable();
        return table && MyUserData && table->seats()[table->seatOf(MyUserData->id.get())].connection;
    }

    std::function<void()> m_trouble;
    bool m_endedAway = false;
    /// What had happened when the stand-in's hand ended.
    std::string m_atHandEnd;
    Millis m_sinceStall{};
};

TEST_F(SlowStream, AStreamReadAByteAtATimeEndsTheHandAsTheStandinDoes) {
    const FaultRun run = faultRun(1);
    playByteAtATime(run);
    EXPECT_GT(mostUnread, 1u) << "the stream was never split";
    if (run.isLong) {
        report("byte_stream_hands", hands);
        report("byte_stream_most_unread_bytes", static_cast<double>(mostUnread));
        reportDigest("byte_stream");
    }
}

TEST_F(SlowStream, AStallOfTenSecondsAndThenEverythingAtOnceEndsTheHandAsTheStandinDoes) {
    const FaultRun run = faultRun(1);
    playStalling(run);
    EXPECT_GT(stalls, 0);
    if (run.isLong) {
        report("stall_hands", hands);
        report("stalls", stalls);
        reportDigest("stall");
    }
}

TEST(SlowStreamRepeat, TwoRunsFromOneSeedOfEachSlowStreamEndAlike) {
    const FaultRun run = faultRun(1);
    {
        SCOPED_TRACE("a byte at a time");
        expectRepeats<SlowStream>(run.seed, [&run](SlowStream& journey) { journey.playByteAtATime(run); });
    }
    SCOPED_TRACE("stalled");
    expectRepeats<SlowStream>(run.seed, [&run](SlowStream& journey) { journey.playStalling(run); });
}

TEST_F(SlowStream, AtATableAStallLongerThanTheHeartbeatsWaitEndsInAReconnectOnceTheLinkFlows) {
    startGame();
    signIn();
    sitAt(GameType::GBMJ);
    ASSERT_TRUE(advanceUntil([this] { return handRuns(); }, 10s));
    // Long enough for a beat and its unanswered wait; the stand-in's hand waits meanwhile.
    machine.network.stalled = true;
    standinHeld = true;
    advance(31s);
    EXPECT_FALSE(signedIn()) << "the heartbeat's wait did not run out";
    machine.network.stalled = false;
    standinHeld = false;
    ASSERT_TRUE(advanceUntil([] { return signedIn() && GameSocketMgr->isSocketOpen(); }, 10s)) << whereIsThePlayer();
    ASSERT_TRUE(advanceUntil([this] { return room() && !handRuns(); }, 600s)) << whereIsThePlayer();
    advance(3s);
    ASSERT_TRUE(findTable() && findTable()->hand());
    for (const std::string& difference : tableDifferences(*room(), findTable()->hand()->state()))
        ADD_FAILURE() << difference;
}

} // namespace
} // namespace mj
