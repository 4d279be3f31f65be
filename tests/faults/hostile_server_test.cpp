// A hostile server, in the lobby and in the middle of a hand. The game may ignore what it gets, say so or reconnect;
// it must never fail, hang or show the error page, and once the server behaves the lobby must be there again.
#include "faults/fault_journey.h"
#include "faults/hostile_server.h"

#include "base/log.h"

#include "engine/state_machine.h"
#include "protocol/codec.h"
#include "protocol/packets/lobby.h"
#include "standin/room/rooms.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <chrono>
#include <deque>
#include <map>

namespace mj {
namespace {

class HostileJourney : public FaultJourney {
public:
    /// Lobby and hand, round after round, until this many packets have been harmed.
    void playRounds(int count, std::uint64_t seed) {
        startGame();
        signIn();
        const auto rules = playedRuleSets();
        ASSERT_FALSE(rules.empty());
        while (hostile.harmed() < count) {
            SCOPED_TRACE(fmt::format("round {}, after {} harmed packets", rounds, hostile.harmed()));
            note(fmt::format("round {}", rounds));
            // In the lobby. Most of its traffic follows a sign-in, so the link is lost now and then.
            hostile.rules.reset();
            const int harmedBefore = hostile.harmed();
            setHostile(true);
            for (int cut = 0; cut < 3 && hostile.harmed() < count; ++cut) {
                if (!machine.network.links().empty()) machine.network.link().cut();
                advance(8s);
            }
            setHostile(false);
            harmedInLobby += hostile.harmed() - harmedBefore;
            reachLobby();
            if (HasFatalFailure()) return;

            // In the middle of a hand.
            const GameType type = rules[static_cast<std::size_t>(rounds) % rules.size()];
            server.rooms().setSeed(seed + static_cast<std::uint64_t>(rounds));
            sitAt(type);
            if (HasFatalFailure()) return;
            if (advanceUntil([this] { return handRuns(); }, 10s)) {
                ++tables;
                hostile.rules = type;
                setHostile(true);
                const bool over = advanceUntil([this] { return !handRuns(); }, 600s);
                setHostile(false);
                ASSERT_TRUE(over) << "the stand-in's hand does not end";
            }
            reachLobby();
            if (HasFatalFailure()) return;
            ++rounds;
        }
        std::string harms;
        for (int kind = 0; kind < static_cast<int>(HostileServer::Harm::Count); ++kind)
            harms += fmt::format(" {}", hostile.harmed(static_cast<HostileServer::Harm>(kind)));
        note(fmt::format("end: harmed{}, {} rounds, {} hands, {} connections, {} kinds of toast", harms, rounds, tables,
                         machine.network.links().size(), toasts.size()));
    }

    int rounds = 0;
    int tables = 0;
    int harmedInLobby = 0;

protected:
    explicit HostileJourney(std::uint64_t seed = faultRun(1).seed) : FaultJourney(seed), hostile(seed) {
        hostile.onHarm = [this](std::string_view harm) { note(fmt::format("harm {}", harm)); };
        plug().relay = [this](MemoryLink& link, std::string bytes) {
            m_hostile ? hostile.relay(link, std::move(bytes)) : link.send(bytes);
        };
        listenToLog(scope, [this](std::string_view line) {
            m_lastLines.emplace_back(line);
            if (m_lastLines.size() > kLinesKept) m_lastLines.pop_front();
        });
    }

    void TearDown() override {
        if (!HasFailure()) return;
        std::string lines;
        for (const std::string& line : m_lastLines) lines += line + "\n";
        ADD_FAILURE() << "the game's last log lines:\n" << lines;
    }

    /// When the server comes to behave, the link is lost once, so that the game hears everything afresh.
    void setHostile(bool hostileNow) {
        m_hostile = hostileNow;
        if (hostileNow) return;
        hostile.flush();
        if (!machine.network.links().empty()) machine.network.link().cut();
    }

    HostileServer hostile;
    /// Wall-clock seconds that each thousand harmed packets took, so that a long run shows whether it slows down.
    std::vector<double> laps;
    /// What the game told the player in its toasts, by text.
    std::map<std::string, int> toasts;

private:
    static constexpr std::size_t kLinesKept = 200;

    void runFrame(Millis elapsed) override {
        FaultJourney::runFrame(elapsed);
        lapIfDue();
        noteToast();
        // The game tells of what it refuses, while it runs on.
        if (showingError()) FAIL() << "the game failed and shows the error page";
    }

    void lapIfDue() {
        if (hostile.harmed() < static_cast<int>(laps.size() + 1) * 1000) return;
        const auto now = std::chrono::steady_clock::now();
        laps.push_back(std::chrono::duration<double>(now - m_lapStart).count());
        m_lapStart = now;
    }

    void noteToast() {
        if (!running() || showingError()) return;
        DrawingBase* bar = stageRoot().findChildByName("alarmTip");
        if (!bar || bar == m_toast.get()) return;
        m_toast = *bar;
        for (const Text* text : below<Text>(*bar)) {
            // A refused web reply names its command first; the refusals are counted together.
            std::string said = text->getText();
            if (said.starts_with("0x")) said.replace(0, said.find_first_not_of("0123456789ABCDEFx"), "0x…");
            // A spoiled reply's message is shown as it came; its control bytes are not printed as they stand.
            std::string printable;
            for (const char byte : said)
                printable +=
                    static_cast<unsigned char>(byte) < 0x20 ? fmt::format("\\x{:02x}", byte) : std::string(1, byte);
            ++toasts[printable];
            note("toast " + printable);
        }
    }

    bool m_hostile = false;
    std::chrono::steady_clock::time_point m_lapStart = std::chrono::steady_clock::now();
    Handle<DrawingBase> m_toast;
    std::deque<std::string> m_lastLines;
};

TEST_F(HostileJourney, NeitherTheLobbyNorAHandFailOrHangOnWhatAHostileServerSends) {
    const FaultRun run = faultRun(250);
    playRounds(run.count, run.seed);
    if (HasFatalFailure()) return;
    EXPECT_GT(tables, 0);
    if (run.isLong) {
        report("hostile_packets", hostile.harmed());
        for (int kind = 0; kind < static_cast<int>(HostileServer::Harm::Count); ++kind) {
            const auto harm = static_cast<HostileServer::Harm>(kind);
            report(fmt::format("hostile_{}", HostileServer::nameOf(harm)), hostile.harmed(harm));
        }
        report("hostile_harmed_in_lobby", harmedInLobby);
        report("hostile_harmed_mid_hand", hostile.harmed() - harmedInLobby);
        report("hostile_rounds", rounds);
        report("hostile_hands", tables);
        report("hostile_connections", static_cast<double>(machine.network.links().size()));
        for (const auto& [text, count] : toasts) report(fmt::format("hostile_toast \"{}\"", text), count);
        for (std::size_t lap = 0; lap < laps.size(); ++lap)
            if (lap < 3 || lap + 3 >= laps.size() || lap % 10 == 9)
                report(fmt::format("hostile_seconds_for_thousand_{}", lap + 1), laps[lap]);
        reportDigest("hostile");
    }
}

TEST(HostileRepeat, TwoRunsFromOneSeedHarmTheSamePacketsAndTheGameAnswersAlike) {
    const FaultRun run = faultRun(150);
    expectRepeats<HostileJourney>(run.seed,
                                  [&run](HostileJourney& journey) { journey.playRounds(run.count, run.seed); });
}

TEST_F(HostileJourney, AKickOutThatComesWithTheEntryToATableEndsInTheLobbyWithItsQuestion) {
    startGame();
    signIn();
    // The kick-out arrives in the same read as the table's entry, while the screen changes to the table.
    FrameDecoder decoder;
    plug().relay = [&decoder](MemoryLink& link, std::string bytes) {
        decoder.feed(bytes);
        while (auto frame = decoder.next()) {
            link.send(*frame);
            if (frame->command == Command::LoginRoomRsp) link.send(encode(LobbyKickOutBd{}));
        }
    };
    askForTable(GameType::GBMJ);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby && offeredAnswer(); }, 10s))
        << whereIsThePlayer();
    EXPECT_EQ(offeredAnswer()->find<Text>("left_text").getText(), "重新登录");
    plug().relay = nullptr;
    reachLobby();
}

} // namespace
} // namespace mj
