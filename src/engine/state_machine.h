// Keeps the states on a stack and takes them through their steps.
#pragma once

#include "base/global.h"
#include "engine/state.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace mj {

/// Only the two slides have a transition to begin with; the others switch at once.
enum class StateStyle { NORMAL = 1, POPUP, FADE, TRANSLATE_TO, TRANSLATE_BACK };

/// A new state is made, and the old one paused, at the request; loading and the end of the switch follow in later
/// frames. Destroying the machine releases every state, so do that before the services that they use end.
class StateMachine : public TimerOwner, public Singleton<StateMachine> {
public:
    /// Makes the state with `create<T>(owner, ...)`.
    using Factory = std::function<State&(Owner& owner, const Bundle& bundle)>;
    /// Calls `endSwitch` when its animation is over.
    using Transition = std::function<void(State& next, State& last, std::function<void()> endSwitch)>;

    StateMachine();

    void registerState(States id, Factory factory) { m_factories[id] = std::move(factory); }
    /// `T` is made from the bundle if it takes one.
    template <std::derived_from<State> T>
    void registerState(States id) {
        registerState(id, [](Owner& owner, [[maybe_unused]] const Bundle& bundle) -> State& {
            if constexpr (requires { T(bundle); })
                return create<T>(owner, bundle);
            else
                return create<T>(owner);
        });
    }
    bool isRegistered(States id) const { return m_factories.contains(id); }
    void registerStyle(StateStyle style, Transition transition) { m_transitions[style] = std::move(transition); }

    /// Replaces the whole stack. The application asks `StateChange` instead.
    void changeState(States id, StateStyle style = StateStyle::NORMAL);
    /// The state below is stopped, or only paused under a popup state.
    void pushState(States id, StateStyle style = StateStyle::NORMAL, bool isPopupState = false);
    void popState(StateStyle style = StateStyle::NORMAL);
    /// For the next state that is made or resumed, once.
    void setBundleData(Bundle bundle) { m_bundleData = std::move(bundle); }

protected:
    void teardown() override;

private:
    friend class StateChange;

    struct Entry {
        States id;
        Handle<State> state;
    };

    enum class Fate { Release, Stop, StayPaused };

    struct Leaving {
        Handle<State> state;
        Fate fate;
    };

    bool checkTop(States id);
    Entry takeEntry(States id);
    void beginSwitch(const Handle<State>& last, Fate fate, StateStyle style);
    void pollLoad(StateStyle style);
    void runTop(StateStyle style);
    void endSwitch();
    static void step(State& state, StateStatus status, void (State::*action)());
    static void release(const Handle<State>& handle);

    std::map<States, Factory> m_factories;
    std::map<StateStyle, Transition> m_transitions;
    std::vector<Entry> m_states; // bottom first
    std::vector<Leaving> m_leaving;
    Scope m_switch{*this}; // the load poll or the transition of the switch under way
    Bundle m_bundleData;

    std::optional<Entry> m_current;
    std::optional<States> m_lastState;
    bool m_changing = false;
};

/// The application's way to change state, and to ask which one is current.
class StateChange {
public:
    /// Dropped while a change is under way. A request for the current state only hands it the bundle.
    static void changeState(States id, Bundle bundle = {}, StateStyle style = StateStyle::NORMAL);

    /// Set when a switch ends, so nothing before the first one has.
    static std::optional<States> currentState();
    static State* currentStateRef();
    /// The state that was current when the latest request was accepted.
    static std::optional<States> lastState() { return StateMachine::getInstance().m_lastState; }
    /// From an accepted request to the end of its switch.
    static bool stateChanging() { return StateMachine::getInstance().m_changing; }
};

} // namespace mj
