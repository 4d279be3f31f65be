/*
 * Checks in which order the back key is offered round, and what a screen hears before and after it
 * is paused. The fixture enters the Lobby state, whose controller adds a line to `heard` for what
 * reaches it, and the tests compare that list with the lines they expect.
 */
#include "ui/layers/base_state.h"

#include "ui/overlays/game_loading.h"
#include "ui/ui_test.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using Heard = std::vector<std::string>;
using testing::ElementsAre;

struct Greeting {
    std::string text;
};

class Screen : public BaseController {
public:
    Screen(BaseState& state, Heard& heard) : BaseController("question", state), m_heard(heard) {}

    void onBack() override { m_heard.emplace_back("controller"); }
    void dealBundleData(const Bundle& bundle) override {
        if (const auto* lobby = std::get_if<LobbyBundle>(&bundle)) m_heard.push_back(lobby->msgTip);
    }

private:
    void initView() override {
        onClick("ok_btn", [this] { m_heard.emplace_back("click"); });
        on<Greeting>(&Screen::onGreeting);
    }
    void onGreeting(const Greeting& greeting) { m_heard.push_back(greeting.text); }

    Heard& m_heard;
};

class ScreenState : public BaseState {
public:
    explicit ScreenState(Heard& heard) { createController<Screen>(heard); }
};

class StateTest : public UiTest {
protected:
    StateTest() {
        auto& machine = globals.create<StateMachine>();
        machine.registerState(
            States::Lobby, [this](Owner& owner, const Bundle&) -> State& { return create<ScreenState>(owner, heard); });
        machine.registerState<BaseState>(States::Room);
        BaseState::changeState(States::Lobby);
        advance(100ms);
    }
    // The states must end here: the controller writes to `heard`, which is gone by the time the
    // base destructor runs.
    ~StateTest() override { StateMachine::getInstance().destroy(); }

    static BaseController& controller() {
        return *dynamic_cast<BaseState&>(*StateChange::currentStateRef()).getController();
    }

    /// Takes the back key once.
    template <class Step>
    void takeBackAt(const char* name) {
        // `busy` lives in the listener itself. The first key is recorded and taken by returning
        // true; later ones pass on unrecorded.
        listen<Step>(scope, [this, name, busy = true]() mutable {
            if (busy) heard.emplace_back(name);
            return std::exchange(busy, false);
        });
    }

    Heard heard;
};

TEST_F(StateTest, TheBackKeyGoesToTheFirstWhoTakesIt) {
    takeBackAt<BackKey::AtPopups>("popup");
    takeBackAt<BackKey::AtRoomEntry>("room entry");
    GameLoading::getInstance().addPhpCommand(PseudoCommand::NATIVE_WAIT, "", false);
    takeBackAt<BackKey::AtAnimation>("animation");
    // The last one pushed is popped again at once, so "withdrawn" must never be heard.
    for (const char* name : {"older", "newer", "withdrawn"})
        controller().pushStateStack([this, name] { heard.emplace_back(name); });
    controller().popStateStack();

    // The animation takes the first key and loading goes on. The second ends the loading, which
    // adds no line to the list.
    for (const bool stillLoading : {true, false}) {
        dispatch(Event::Back{});
        EXPECT_EQ(GameLoading::getInstance().isPlaying(), stillLoading);
        EXPECT_THAT(heard, ElementsAre("animation"));
    }
    // Five keys for the five takers left, one each.
    for (int i = 0; i < 5; ++i) dispatch(Event::Back{});
    EXPECT_THAT(heard, ElementsAre("animation", "room entry", "newer", "older", "popup", "controller"));
}

TEST_F(StateTest, AScreenHearsNothingOnceItIsPausedAndGoesWithItsState) {
    const Handle screen = controller();
    // The point is kept because `tap` would throw where the button cannot be reached.
    const Vec2 button = centerOf(find("ok_btn"));
    const auto disturb = [&] {
        dispatch(Greeting{"message"});
        dispatch(Event::Back{});
        tapAt(button);
    };
    BaseState::changeState(States::Lobby, LobbyBundle{.msgTip = "bundle"});
    disturb();

    BaseState::pushState(States::Room, StateStyle::NORMAL, true);
    advance(100ms);
    // The lobby still shows beneath the pushed state, yet the second round of disturbance adds
    // nothing to the four lines of the first.
    EXPECT_TRUE(isShown("ok_btn"));
    disturb();
    EXPECT_THAT(heard, ElementsAre("bundle", "message", "controller", "click"));

    StateMachine::getInstance().popState();
    advance(100ms);
    // Replacing the lobby, now that it is on top again, destroys its controller, which empties the
    // handle, and its drawings.
    BaseState::changeState(States::Room);
    advance(100ms);
    EXPECT_FALSE(screen);
    EXPECT_EQ(tryFind("ok_btn"), nullptr);
}

} // namespace
} // namespace mj
