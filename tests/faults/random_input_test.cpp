// A restless player: taps, drags and Back at random through the lobby, its popups and the table. The game must never
// fail, and afterwards the lobby must still be within reach.
#include "faults/fault_journey.h"

#include "app/app.h"
#include "base/random.h"
#include "engine/drawing/stage.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "screens/social/world_chat/world_chat_popu.h"
#include "screens/table/room_controller.h"
#include "standin/room/rooms.h"
#include "ui/widgets/text_editor.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr int kGuobiaoFriendRoom = 180;

class RandomInput : public FaultJourney {
public:
    /// `run.count` taps, drags, Backs and pauses, a hundred in the lobby and then a hundred at a table, and so on.
    void playActions(const FaultRun& run) {
        Random random(run.seed);
        startGame();
        signIn();
        const auto rules = playedRuleSets();
        ASSERT_FALSE(rules.empty());
        const auto anywhere = [&random] {
            const Size size = Stage::getInstance().size();
            return Vec2{static_cast<float>(random.real(0, size.width)),
                        static_cast<float>(random.real(0, size.height))};
        };
        for (int action = 0; action < run.count; ++action) {
            ASSERT_FALSE(showingError()) << "after " << action << " actions";
            if (action % 200 == 0 && action > 0) {
                reachLobby();
                if (HasFatalFailure()) return;
            }
            if (action % 200 == 100 && StateChange::currentState() == States::Lobby) {
                askForTable(rules[static_cast<std::size_t>(tables++) % rules.size()]);
                advance(3s);
            }
            atTable += room() ? 1 : 0;
            const int kind = random.between(0, 19);
            if (kind < 12) {
                const Vec2 point = anywhere();
                note(fmt::format("tap {} {}", point.x, point.y));
                tapAt(point);
                ++taps;
            } else if (kind < 16) {
                const Vec2 from = anywhere();
                const Vec2 to = anywhere();
                const Millis duration(random.between(30, 600));
                note(fmt::format("drag {} {} to {} {} in {}", from.x, from.y, to.x, to.y, duration.count()));
                dragAt(from, to - from, duration);
                ++drags;
            } else if (kind < 18) {
                note("back");
                back();
                ++backs;
            } else {
                advance(Millis(random.between(100, 4000)));
            }
        }
        ASSERT_FALSE(showingError());
        reachLobby();
        note(fmt::format("end: {} taps, {} drags, {} backs, {} tables, {} at a table", taps, drags, backs, tables,
                         atTable));
    }

    int taps = 0;
    int drags = 0;
    int backs = 0;
    int tables = 0;
    int atTable = 0;

protected:
    explicit RandomInput(std::uint64_t seed = faultRun(1).seed) : FaultJourney(seed) {}

    /// Signs in and opens a friend room of four hands, as its master.
    void openFriendRoom() {
        startGame();
        signIn();
        app->rooms.requestCreateFriendRoom({.level = kGuobiaoFriendRoom, .roundNum = 4});
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s));
    }

    void back() {
        display().push(KeyInput{Key::Back});
        advance(kFrame * 2);
    }
};

TEST_F(RandomInput, TapsDragsAndBackThroughLobbyAndTableLeaveTheLobbyWithinReach) {
    const FaultRun run = faultRun(400);
    playActions(run);
    if (run.isLong && !HasFatalFailure()) {
        report("random_actions", run.count);
        report("random_taps", taps);
        report("random_drags", drags);
        report("random_backs", backs);
        report("random_tables", tables);
        report("random_actions_at_a_table", atTable);
        reportDigest("random");
    }
}

TEST_F(RandomInput, TheWayBackFromAFriendTableClosesTheEditorLeftOpenOverTheMastersQuestion) {
    ASSERT_NO_FATAL_FAILURE(openFriendRoom());
    WindowManager::getInstance().open<WorldChatPopu>({});
    tapWhenShown("chat_text");
    ASSERT_NE(TextEditor::current(), nullptr);
    // The question whether to dissolve the room opens under the editor's shade.
    room()->onBack();
    ASSERT_NE(offeredLeave(), nullptr);
    reachLobby();
    EXPECT_EQ(TextEditor::current(), nullptr);
}

TEST_F(RandomInput, TheWayBackFromAFriendTablePutsAwayABoxLeftOpenOverIt) {
    ASSERT_NO_FATAL_FAILURE(openFriendRoom());
    ASSERT_NO_FATAL_FAILURE(boxOverTheFirstResult());
    // While it is open the master's question whether to dissolve the room is dropped.
    room()->onBack();
    advance(1s);
    ASSERT_EQ(offeredLeave(), nullptr);
    reachLobby();
    EXPECT_EQ(server.rooms().tableOf(MyUserData->id.get()), nullptr) << "the room was left standing";
}

TEST(RandomInputRepeat, TwoRunsFromOneSeedMakeTheSameGesturesAndTheGameAnswersAlike) {
    const FaultRun run = faultRun(400);
    expectRepeats<RandomInput>(run.seed, [&run](RandomInput& journey) { journey.playActions(run); });
}

} // namespace
} // namespace mj
