// The link is cut after each packet of a hand that reaches the game, in every rule set. Each time the game must come
// back to the same hand, show the stand-in's table, and the hand must end.
#include "faults/fault_journey.h"

#include "model/table/room_config.h"
#include "protocol/packet_set.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_match.h"

#include <fmt/format.h>

#include <deque>
#include <map>

namespace mj {
namespace {

class CutLink : public FaultJourney {
public:
    /// A hand of every rule set, `run.count` times over.
    void playEveryRuleSet(const FaultRun& run) {
        startGame();
        signIn();
        const auto rules = playedRuleSets();
        ASSERT_FALSE(rules.empty());
        for (int hand = 0; hand < run.count; ++hand) {
            for (const GameType type : rules) {
                // Each round shifts the seed by one, and all rule sets of a round share it.
                server.rooms().setSeed(run.seed + static_cast<std::uint64_t>(hand));
                // A short run cuts after every twentieth packet, a long one after every packet.
                playHandCutting(type, run.isLong ? 1 : 20);
                // A failed assertion leaves only the method it stands in, so the loop must stop
                // itself.
                if (HasFatalFailure()) return;
            }
        }
        hands = run.count * static_cast<int>(rules.size());
        note(fmt::format("end: {} cuts, {} rebuilds, {} differences", cuts, rebuilds, differences.size()));
    }

    int hands = 0;

protected:
    explicit CutLink(std::uint64_t seed = faultRun(1).seed) : FaultJourney(seed) {
        // Takes over delivery: nothing reaches the game until release sends it on. Each link has
        // its own decoder, because bytes may end in the middle of a packet and must not be joined
        // to those of another link.
        plug().relay = [this](MemoryLink& link, std::string bytes) {
            FrameDecoder& decoder = m_decoders[&link];
            decoder.feed(bytes);
            while (auto frame = decoder.next()) m_queue.push_back({&link, std::move(*frame)});
        };
    }

    /// Plays one hand of these rules to its end, cutting the link after each packet of the hand that the game gets.
    /// Only every `stride`-th packet is cut after, so that a short run sees the whole hand.
    void playHandCutting(GameType rules, int stride) {
        m_rules = rules;
        m_stride = stride;
        m_sinceCut = 0;
        sitAt(rules);
        ASSERT_TRUE(advanceUntil([this] { return handRuns(); }, 10s));
        note(fmt::format("hand of rules {}", static_cast<int>(rules)));
        m_armed = true;
        // Waiting for Stepping as well lets a cut near the end finish its rebuild; otherwise the
        // counts of cuts and rebuilds would differ.
        const bool ended = advanceUntil(
            [this] { return !handRuns() && m_phase == Phase::Stepping && room() && room()->handEnding().lastRecord(); },
            900s);
        m_armed = false;
        ASSERT_TRUE(ended) << where();
        // No longer armed, every frame now empties the queue, so the last packets arrive before
        // the tables are compared.
        advance(3s);
        for (const std::string& difference : tableDifferences(*room(), findTable()->hand()->state()))
            differences.push_back(fmt::format("{} at the end: {}", where(), difference));
        reachLobby();
    }

    int cuts = 0;
    int rebuilds = 0;
    std::vector<std::string> differences;

private:
    enum class Phase { Stepping, Reconnecting, Settling };

    struct Parcel {
        MemoryLink* link;
        Frame frame;
    };

    static constexpr Millis kSettleTime = 500ms;

    void runFrame(Millis elapsed) override {
        if (m_armed) {
            step(elapsed);
        } else {
            standinHeld = false;
            releaseAll();
        }
        // Runs after the step, so a packet released now is handled in this frame and the cut after
        // it comes at the start of the next.
        FaultJourney::runFrame(elapsed);
    }

    void step(Millis elapsed) {
        switch (m_phase) {
        case Phase::Stepping:
            // The order matters: the count rises only for packets of this hand while it runs. With
            // a stride of 20, the twentieth such packet is cut after and the count starts again.
            if (m_released && isHandPacket(*m_released) && handRuns() && ++m_sinceCut >= m_stride) {
                cut();
                return;
            }
            m_released.reset();
            if (!m_queue.empty()) release();
            // The stand-in waits while the game has not seen all that it sent, so that a cut lands where it is meant.
            standinHeld = !m_queue.empty() || m_released;
            return;
        case Phase::Reconnecting:
            releaseAll();
            // Reconnecting alone is not enough; settling starts once the game has been sent the
            // packet that answers its return.
            if (m_snapshotSeen) {
                m_phase = Phase::Settling;
                m_settling = {};
            }
            return;
        case Phase::Settling:
            releaseAll();
            if ((m_settling += elapsed) < kSettleTime) return;
            // Counted even if the hand no longer runs, since each cut must be matched by one
            // return.
            ++rebuilds;
            if (handRuns())
                for (const std::string& difference : tableDifferences(*room(), findTable()->hand()->state()))
                    differences.push_back(fmt::format("{} after {}: {}", where(), m_cutAfter, difference));
            m_phase = Phase::Stepping;
            // Forgets the last packet sent during the rebuild, so that it is not counted towards
            // the next cut.
            m_released.reset();
            return;
        }
    }

    void cut() {
        // Four hex digits after the prefix, so a command of 18 reads 0x0012.
        m_cutAfter = fmt::format("{:#06x}", static_cast<int>(m_released->command));
        note("cut after " + m_cutAfter);
        m_sinceCut = 0;
        ++cuts;
        for (const auto& link : machine.network.links()) link->cut();
        // What was queued but not passed on is lost with the link, so the game has to learn it
        // from the rebuild.
        m_queue.clear();
        m_released.reset();
        m_snapshotSeen = false;
        m_phase = Phase::Reconnecting;
        standinHeld = true;
    }

    void release() {
        Parcel parcel = std::move(m_queue.front());
        m_queue.pop_front();
        // A packet for a link that has closed is dropped and is not remembered, so no cut can
        // follow it.
        if (!parcel.link->isOpen()) return;
        parcel.link->send(parcel.frame);
        if (parcel.frame.command == Command::ReconnSuccess) m_snapshotSeen = true;
        // Moved last, because the send and the check of the command above still need the frame.
        m_released = std::move(parcel.frame);
    }

    void releaseAll() {
        while (!m_queue.empty()) release();
    }

    // Other packets pass through without counting, so the stride measures the hand's own traffic
    // under the current rules.
    bool isHandPacket(const Frame& frame) const {
        return std::ranges::any_of(tablePackets(m_rules).entries(),
                                   [&frame](const PacketSet::Entry& entry) { return entry.command == frame.command; });
    }

    std::string where() const {
        return fmt::format("rules {} cut {} ({})", static_cast<int>(m_rules), cuts,
                           m_phase == Phase::Stepping       ? "playing"
                           : m_phase == Phase::Reconnecting ? "reconnecting"
                                                            : "rebuilt");
    }

    std::map<MemoryLink*, FrameDecoder> m_decoders;
    std::deque<Parcel> m_queue;
    // The packet sent in the last frame, kept for one frame so that the next step can decide
    // whether to cut after it.
    std::optional<Frame> m_released;
    GameType m_rules{};
    int m_stride = 1;
    int m_sinceCut = 0;
    bool m_armed = false;
    bool m_snapshotSeen = false;
    Phase m_phase = Phase::Stepping;
    Millis m_settling{};
    std::string m_cutAfter;
};

TEST_F(CutLink, EveryRuleSetComesBackToTheStandinsTableAfterEachPacketAndEndsTheHand) {
    const FaultRun run = faultRun(1);
    playEveryRuleSet(run);
    if (HasFatalFailure()) return;
    // Without this, a run that never cut anything would pass with zero equal to zero.
    EXPECT_GT(rebuilds, 0);
    EXPECT_EQ(rebuilds, cuts);
    EXPECT_TRUE(differences.empty()) << fmt::format("{}", fmt::join(differences, "\n"));
    if (run.isLong) {
        report("cut_hands", hands);
        report("cut_links", cuts);
        report("cut_rebuilds", rebuilds);
        report("cut_differences", static_cast<double>(differences.size()));
        reportDigest("cut");
    }
}

TEST(CutLinkRepeat, TwoRunsFromOneSeedCutAfterTheSamePacketsAndRebuildAlike) {
    const FaultRun run = faultRun(1);
    expectRepeats<CutLink>(run.seed, [&run](CutLink& journey) { journey.playEveryRuleSet(run); });
}

} // namespace
} // namespace mj
