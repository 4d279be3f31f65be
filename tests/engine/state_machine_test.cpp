/*
 * Checks the order in which a StateMachine calls its states' steps. Each NotedState writes its
 * steps into a journal owned by the fixture, and the tests compare that text after a request or a
 * frame. Requests go either through StateChange or straight to the machine; the expected texts
 * show which steps follow at once and which wait for a frame.
 */
#include "engine/state_machine.h"

#include "support/scene_test.h"

namespace mj {
namespace {

using enum States;

/// A bundle that the journal shows as "(text)".
Bundle noted(std::string text) {
    return LobbyBundle{.msgTip = std::move(text)};
}

// A bundle of another kind adds nothing, so "C.new" without brackets means that no text was handed
// over.
std::string textOf(const Bundle& bundle) {
    const auto* lobby = std::get_if<LobbyBundle>(&bundle);
    return lobby ? "(" + lobby->msgTip + ")" : "";
}

/// Writes each of its steps into a journal, as "A.run ".
class NotedState : public State {
public:
    NotedState(std::string name, std::string& journal, const Bundle& bundle)
        : m_name(std::move(name)), m_journal(journal), m_root(stageRoot().add<DrawingEmpty>()) {
        note("new" + textOf(bundle));
    }

    // What load() answers. While it is false, the machine asks again in a later frame and the old
    // state stays current.
    bool ready = true;
    std::function<void()> onResume = [] {};

    bool load() override {
        note("load");
        return ready;
    }
    void run() override { note("run"); }
    void resume(const Bundle& bundle) override {
        note("resume" + textOf(bundle));
        onResume();
    }
    void pause() override { note("pause"); }
    void stop() override { note("stop"); }
    void unload() override { note("unload"); }
    void dealBundleData(const Bundle& bundle) override { note("deal" + textOf(bundle)); }
    DrawingBase* layoutRoot() override { return m_root.get(); }

private:
    // Written apart from "unload", as a state that never began loading ends without being
    // unloaded.
    void teardown() override { note("end"); }
    void note(const std::string& step) { m_journal += m_name + "." + step + " "; }

    std::string m_name;
    std::string& m_journal;
    Handle<DrawingBase> m_root;
};

/// Begins in A, the load state; B is the lobby and C the room.
class StateSwitch : public SceneTest {
protected:
    StateSwitch() {
        for (const auto& [id, name] : {std::pair{Load, "A"}, {Lobby, "B"}, {Room, "C"}}) {
            states.registerState(id, [this, name = name](Owner& owner, const Bundle& bundle) -> State& {
                // The state made last, which need not be the current one: during a change it is
                // the one still coming in.
                newest = create<NotedState>(owner, name, journal, bundle);
                return *newest;
            });
        }
        states.changeState(Load);
        // A requested state does not count as current until its change is complete.
        EXPECT_EQ(StateChange::currentState(), std::nullopt);
        EXPECT_EQ(afterAFrame(), "A.new A.load A.run A.resume ");
    }
    // The states write to the journal as they end. The journal is destroyed before the base class
    // and its globals, so they have to end here.
    ~StateSwitch() override { states.destroy(); }

    std::string steps() { return std::exchange(journal, {}); }
    std::string afterAFrame() {
        advance(kFrame);
        return steps();
    }

    std::string journal;
    Handle<NotedState> newest;
    StateMachine& states = globals.create<StateMachine>();
};

TEST_F(StateSwitch, ChangePollsTheLoadAndDropsRequestsMeanwhile) {
    StateChange::changeState(Lobby, noted("7"));
    // Read without advancing a frame: the new state is made and the old one paused during the
    // request itself.
    EXPECT_EQ(steps(), "B.new(7) A.pause ");
    newest->ready = false;
    // Dropped, not queued: no step of C appears in this test.
    StateChange::changeState(Room, noted("8"));
    EXPECT_EQ(afterAFrame(), "B.load ");
    EXPECT_TRUE(StateChange::stateChanging());
    EXPECT_EQ(StateChange::currentState(), Load);

    newest->ready = true;
    // The new state is loaded and running before the old one is stopped, and resumes only after
    // the old one has ended.
    EXPECT_EQ(afterAFrame(), "B.load B.run A.stop A.unload A.end B.resume(7) ");
    EXPECT_EQ(StateChange::currentState(), Lobby);
    EXPECT_EQ(StateChange::lastState(), Load);

    // A request for the state that is already current hands it the bundle and makes no new one.
    StateChange::changeState(Lobby, noted("9"));
    EXPECT_EQ(afterAFrame(), "B.deal(9) ");
    states.destroy();
    EXPECT_EQ(steps(), "B.pause B.stop B.unload B.end ");
}

TEST_F(StateSwitch, StateMayAskForTheNextFromItsResume) {
    StateChange::changeState(Lobby, noted("1"));
    // Can be set here because B exists as soon as it is requested, while its resume waits for the
    // frame.
    newest->onResume = [] { StateChange::changeState(Room, noted("2")); };
    EXPECT_TRUE(afterAFrame().ends_with("B.resume(1) C.new(2) B.pause "));
    EXPECT_EQ(afterAFrame(), "C.load C.run B.stop B.unload B.end C.resume(2) ");
}

TEST_F(StateSwitch, PushCoversAndPopUncovers) {
    // A is the only state, so there is nothing to uncover and the journal shows no step for this.
    states.popState();
    // Kept for the next push alone: B gets the text, while C, pushed afterwards, is made without
    // one.
    states.setBundleData(noted("1"));
    states.pushState(Lobby);
    EXPECT_EQ(afterAFrame(), "B.new(1) A.pause B.load B.run A.stop B.resume(1) ");
    // With true as the last argument the covered state is only paused, so B comes back with
    // "resume" alone. A was stopped by the first push and has to run again first.
    states.pushState(Room, StateStyle::NORMAL, true);
    EXPECT_EQ(afterAFrame(), "C.new B.pause C.load C.run C.resume ");
    states.popState();
    EXPECT_EQ(steps(), "C.pause C.stop C.unload C.end B.resume ");
    // A still lies beneath B, so it is uncovered instead of made anew: there is no "A.new" or
    // "A.load".
    StateChange::changeState(Load, noted("2"));
    EXPECT_EQ(steps(), "B.pause A.run B.stop B.unload B.end A.resume(2) ");
}

TEST_F(StateSwitch, OvertakenLoadLeavesNoStateBehind) {
    states.changeState(Lobby);
    newest->ready = false;
    EXPECT_EQ(afterAFrame(), "B.new A.pause B.load ");
    states.changeState(Room);
    // B was still loading, so it is unloaded and ended without a stop, and C then takes the place
    // of A.
    EXPECT_EQ(afterAFrame(), "B.unload B.end C.new C.load C.run A.stop A.unload A.end C.resume ");

    states.pushState(Lobby);
    states.changeState(Room);
    // B is overtaken before its first load and simply ends. C is already there, so it resumes and
    // is not made again.
    EXPECT_EQ(afterAFrame(), "B.new C.pause B.end C.resume ");
}

TEST_F(StateSwitch, SlideEndsTheSwitchWhenTheNewScreenIsInPlace) {
    // Fetched before the request, since newest refers to B afterwards.
    DrawingBase& oldRoot = *newest->layoutRoot();
    StateChange::changeState(Lobby, {}, StateStyle::TRANSLATE_TO);
    EXPECT_EQ(afterAFrame(), "B.new A.pause B.load B.run ");
    advance(200ms);
    // At the end of the slide the two screens stand 1280 apart, but the old state is stopped only
    // when the slide is over.
    EXPECT_NEAR(centerOf(*newest->layoutRoot()).x, 640, 1);
    EXPECT_NEAR(centerOf(oldRoot).x, -640, 1);
    advance(100ms);
    EXPECT_EQ(steps(), "A.stop A.unload A.end B.resume ");
    EXPECT_FALSE(newest->layoutRoot()->hasProp(0));
}

TEST_F(StateSwitch, SecondSlideDuringTheFirstStillEnds) {
    states.pushState(Lobby, StateStyle::TRANSLATE_TO);
    advance(150ms);
    steps();
    // Comes while the first slide is under way. A had not been stopped by then, so it resumes
    // without running again.
    states.popState(StateStyle::TRANSLATE_BACK);
    advance(1s);
    EXPECT_EQ(steps(), "B.stop B.unload B.end A.resume ");
    EXPECT_FALSE(StateChange::currentStateRef()->layoutRoot()->hasProp(0));
}

} // namespace
} // namespace mj
