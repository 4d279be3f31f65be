// A discard tapped as the player's clock runs out races the stand-in, which plays the tile for him once his time is up,
// and a discard tapped while the deal still lies covered races the cover's end: whatever the order in which the tap,
// the clock's end, trusteeship and the discard's echo come, the table ends as the stand-in's.
#include "screens/table/card.h"
#include "screens/table/hand/card_panel.h"
#include "standin/play/hand.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "support/journey/table_match.h"

#include <fmt/format.h>

namespace mj {
namespace {

/// When the packets that the stand-in sends about the player's turn arrive, against his tap.
enum class Arrival {
    /// The tap reaches the stand-in in time; its echo comes late, after the player's clock or the deal's cover ended.
    EchoLate,
    /// The stand-in has played for him: everything arrives after the tap.
    AfterTheTap,
    /// Trusteeship arrives before the tap, the discard after it.
    TrusteeshipBeforeTheTap,
    /// Trusteeship and the discard arrive before the tap.
    AllBeforeTheTap,
};

/// Which tile the player taps: the drawn one, the first of his hand, or the one that the stand-in threw for him.
enum class Tapped { Drawn, First, StandinsChoice };

struct Race {
    Arrival arrival;
    Tapped tapped;
    /// The draw overtakes the deal, as after a stall, and the player taps while the deal still lies covered.
    bool covered;
};

class DiscardRace : public TableJourney, public testing::WithParamInterface<Race> {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        server.rooms().chooseWall({.mine = "258m 258p 258s 1357z", .myDraws = "9m 9p 9s 2z"});
        ASSERT_NO_FATAL_FAILURE(enterRoom(GameType::SHMJ));
        plug().relay = [this](MemoryLink& link, std::string bytes) {
            m_link = &link;
            if (!m_holding) return link.send(bytes);
            m_frames.feed(bytes);
            while (std::optional<Frame> frame = m_frames.next()) {
                // The heartbeat's answers go on, or the game would give the connection up.
                if (frame->command == Command::HeatBeatRsp)
                    link.send(*frame);
                else
                    m_held.push_back(std::move(*frame));
            }
        };
    }

    bool holds(Command command) const {
        return std::ranges::any_of(m_held, [command](const Frame& frame) { return frame.command == command; });
    }

    /// Lets the held frames go, up to and including the first of `command`, or all of them and stops holding.
    void release(std::optional<Command> command = {}) {
        while (!m_held.empty()) {
            const Frame frame = std::move(m_held.front());
            m_held.erase(m_held.begin());
            m_link->send(frame);
            if (frame.command == command) return;
        }
        m_holding = false;
    }

    /// Two taps on the tile: the first raises it and the second throws it.
    void tapTwice(Tapped which) {
        const auto tiles = me().cardPanel().handTiles();
        const Card* tile = which == Tapped::First ? tiles.front() : tiles.back();
        if (which == Tapped::StandinsChoice)
            for (const Card* each : tiles)
                if (each->getValue() == myState().river.back()) tile = each;
        const Vec2 face = tile->getImgPos();
        tapAt(face);
        tapAt(face);
    }

    static bool covered() {
        if (!room() || !room()->mySelf()) return false;
        const auto tiles = me().cardPanel().handTiles();
        return !tiles.empty() && tiles.front()->isCovered();
    }

    bool standinDiscarded() {
        return advanceUntil([this] { return !myState().river.empty(); }, 20s);
    }

    /// What arrives before the tap.
    void releaseBefore(Arrival arrival) {
        if (arrival == Arrival::TrusteeshipBeforeTheTap) release(Command::UserAiBd);
        if (arrival == Arrival::AllBeforeTheTap) release();
        runFrame(kFrame);
    }

    /// The player's turn comes as the deal ends; the stand-in's packets wait from a second before his time is up.
    void raceTheClock(Arrival arrival, Tapped which) {
        untilPlaying();
        ASSERT_TRUE(advanceUntil(myTurn, 30s));
        advance(14s);
        m_holding = true;
        if (arrival == Arrival::EchoLate) tapTwice(which);
        ASSERT_TRUE(standinDiscarded());
        advance(500ms);
        releaseBefore(arrival);
        if (arrival != Arrival::EchoLate) tapTwice(which);
    }

    /// The draw waits at the link until the deal has been dealt out and lies covered: the player taps while it is, and
    /// what follows his tap arrives once the cover has lifted.
    void raceTheCover(Arrival arrival, Tapped which) {
        m_holding = true;
        ASSERT_TRUE(advanceUntil([this] { return holds(Command::OwnGrabCardBd); }, 30s));
        if (arrival != Arrival::EchoLate) {
            ASSERT_TRUE(standinDiscarded());
        }
        release(Command::DealCardBd);
        ASSERT_TRUE(advanceUntil(covered, 10s));
        release(Command::OwnGrabCardBd);
        runFrame(kFrame);
        ASSERT_TRUE(covered());
        releaseBefore(arrival);
        tapTwice(which);
        if (arrival == Arrival::EchoLate) {
            ASSERT_TRUE(standinDiscarded());
        }
        advance(CardPanel::kCoverTime);
    }

private:
    bool m_holding = false;
    MemoryLink* m_link = nullptr;
    FrameDecoder m_frames;
    std::vector<Frame> m_held;
};

TEST_P(DiscardRace, TheTableEndsAsTheStandinsWhateverComesFirst) {
    const Race race = GetParam();
    if (race.covered)
        ASSERT_NO_FATAL_FAILURE(raceTheCover(race.arrival, race.tapped));
    else
        ASSERT_NO_FATAL_FAILURE(raceTheClock(race.arrival, race.tapped));
    release();
    // The stand-in answers the late tap, but plays no further.
    standinHeld = true;
    advance(3s);
    for (const std::string& difference : tableDifferences(*room(), table().hand()->state()))
        ADD_FAILURE() << difference;
}

std::vector<Race> everyRace() {
    std::vector<Race> races;
    for (const bool covered : {false, true})
        for (const Arrival arrival :
             {Arrival::EchoLate, Arrival::AfterTheTap, Arrival::TrusteeshipBeforeTheTap, Arrival::AllBeforeTheTap})
            for (const Tapped tapped : {Tapped::Drawn, Tapped::First, Tapped::StandinsChoice})
                // Tapped in time, the tile is the stand-in's discard.
                if (arrival != Arrival::EchoLate || tapped != Tapped::StandinsChoice)
                    races.push_back({arrival, tapped, covered});
    return races;
}

std::string raceName(const testing::TestParamInfo<Race>& info) {
    constexpr std::array<const char*, 4> arrivals{"EchoLate", "AfterTheTap", "TrusteeshipBeforeTheTap",
                                                  "AllBeforeTheTap"};
    constexpr std::array<const char*, 3> tiles{"Drawn", "First", "StandinsChoice"};
    const Race& race = info.param;
    return fmt::format("{}{}{}", race.covered ? "Covered" : "ClockOut",
                       arrivals.at(static_cast<std::size_t>(race.arrival)),
                       tiles.at(static_cast<std::size_t>(race.tapped)));
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, DiscardRace, testing::ValuesIn(everyRace()), raceName);

} // namespace
} // namespace mj
