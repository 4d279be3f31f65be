/*
 * Keeps a stack of states and carries out one switch at a time. A request puts the next state on
 * top, and `beginSwitch` pauses the old one and notes its fate in `m_leaving`. The next state
 * loads over several frames if it is new, `runTop` runs it and starts the transition, and
 * `endSwitch` dismisses those leaving and resumes the top with the bundle. A newer switch resets
 * `m_switch`, whose life tells late callbacks that they no longer count.
 */
#include "engine/state_machine.h"

#include "base/log.h"
#include "engine/drawing/stage.h"

#include <algorithm>
#include <stdexcept>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("StateMachine");

constexpr int kSlideSlot = 0;
constexpr Millis kSlideTime = 200ms;
/// Time for the new screen to be built.
constexpr Millis kSlideInDelay = 100ms;

/// A root that is missing, or still in an earlier slide, is done at once.
void slideRoot(DrawingBase* root, float fromX, float toX, Millis delay, std::function<void()> onDone) {
    if (!root || root->hasProp(kSlideSlot)) return onDone();
    root->addPropTranslate(kSlideSlot, {fromX, 0}, {toX, 0}, {.duration = kSlideTime, .delay = delay})
        .setEvent([root, onDone = std::move(onDone)] {
            root->removeProp(kSlideSlot);
            onDone();
        });
}

/// `side` is 1 for a new screen that comes from the right, and -1 for one from the left.
StateMachine::Transition slide(float side, Millis delay) {
    return [=](State& next, State& last, std::function<void()> endSwitch) {
        // With a side of 1 and a stage 1280 wide, the old root goes from 0 to -1280 while the new
        // one comes from 1280 to 0. Only the new root's slide ends the switch.
        const float distance = side * Stage::getInstance().size().width;
        slideRoot(last.layoutRoot(), 0, -distance, delay, [] {});
        slideRoot(next.layoutRoot(), distance, 0, delay, std::move(endSwitch));
    };
}

} // namespace

StateMachine::StateMachine() {
    registerStyle(StateStyle::TRANSLATE_TO, slide(1, kSlideInDelay));
    registerStyle(StateStyle::TRANSLATE_BACK, slide(-1, 0ms));
}

void StateMachine::changeState(States id, StateStyle style) {
    if (!checkTop(id)) return;
    // Taken out of the old stack first, so that a state already on it is kept and not released
    // with the rest.
    const Entry next = takeEntry(id);
    std::vector<Entry> former = std::exchange(m_states, {next});
    Handle<State> last;
    if (!former.empty()) {
        // The former top is spared for now: a transition may still move its root, and `endSwitch`
        // releases it.
        last = former.back().state;
        former.pop_back();
    }
    for (const Entry& entry : former) release(entry.state);
    beginSwitch(last, Fate::Release, style);
}

void StateMachine::pushState(States id, StateStyle style, bool isPopupState) {
    if (id == StateChange::currentState() || !checkTop(id)) return;
    // A state that lies lower in the stack moves to the top and is not made a second time.
    const Entry next = takeEntry(id);
    const Handle<State> last = m_states.empty() ? nullptr : m_states.back().state;
    m_states.push_back(next);
    beginSwitch(last, isPopupState ? Fate::StayPaused : Fate::Stop, style);
}

void StateMachine::popState(StateStyle style) {
    // The bottom state stays, as a switch needs a state to end on.
    if (m_states.size() < 2) return;
    const Handle<State> last = m_states.back().state;
    m_states.pop_back();
    beginSwitch(last, Fate::Release, style);
}

void StateMachine::teardown() {
    m_changing = true; // so that no state that is being released can ask for another
    for (const Leaving& leaving : std::exchange(m_leaving, {})) release(leaving.state);
    for (const Entry& entry : std::exchange(m_states, {})) release(entry.state);
}

/// Gives up the states on top that never ran. False when `id` is on top then.
bool StateMachine::checkTop(States id) {
    bool gaveUp = false;
    while (!m_states.empty()) {
        // A copy, because `pop_back` destroys the entry before its state is released.
        const Entry top = m_states.back();
        if (top.id == id) {
            if (gaveUp) beginSwitch(nullptr, Fate::Release, StateStyle::NORMAL); // it was paused for them
            return false;
        }
        if (top.state->getCurStatus() > StateStatus::Loaded) break;
        // Ends the load poll, which would otherwise go on for a state that is no longer there.
        m_switch.reset();
        m_states.pop_back();
        release(top.state);
        gaveUp = true;
    }
    return true;
}

StateMachine::Entry StateMachine::takeEntry(States id) {
    if (const auto found = std::ranges::find(m_states, id, &Entry::id); found != m_states.end()) {
        const Entry entry = *found;
        m_states.erase(found);
        return entry;
    }
    const auto factory = m_factories.find(id);
    if (factory == m_factories.end())
        throw std::logic_error(fmt::format("state {} is not registered", static_cast<int>(id)));
    // The bundle stays in `m_bundleData` after this, and `endSwitch` hands it to `resume` too.
    return {id, factory->second(*this, m_bundleData)};
}

void StateMachine::beginSwitch(const Handle<State>& last, Fate fate, StateStyle style) {
    // A switch that is overtaken leaves its state for this one to dismiss, unless that state is wanted again.
    m_switch.reset();
    State& next = *m_states.back().state;
    std::erase_if(m_leaving, [&](const Leaving& leaving) { return leaving.state.get() == &next; });
    if (last) {
        m_leaving.push_back({last, fate});
        // A state overtaken before its switch ended was never resumed, so it gets no `pause`.
        if (last->getCurStatus() == StateStatus::Resumed) step(*last, StateStatus::Paused, &State::pause);
    }
    if (next.getCurStatus() < StateStatus::Loaded)
        runEvery(m_switch, kEveryFrame, [this, style] { pollLoad(style); });
    else
        runTop(style);
}

void StateMachine::pollLoad(StateStyle style) {
    // `load` may itself bring about another switch. The life taken before the call then has ended,
    // and this poll must not go on to run the top.
    const Life thisSwitch = m_switch.life();
    State& top = *m_states.back().state;
    top.m_status = StateStatus::Loading;
    if (!top.load() || !thisSwitch) return;
    // Has to come before `runTop`, which takes a new life of this scope for the end of the
    // transition.
    m_switch.reset();
    top.m_status = StateStatus::Loaded;
    runTop(style);
}

void StateMachine::runTop(StateStyle style) {
    const auto end = [this, thisSwitch = m_switch.life()] {
        if (thisSwitch) endSwitch();
    };
    State& top = *m_states.back().state;
    // A state that was only paused under a popup is not run again and goes straight to `resume`.
    if (top.m_status == StateStatus::Loaded || top.m_status == StateStatus::Stoped)
        step(top, StateStatus::Started, &State::run);

    // With no transition for the style, or no state to leave, as at the very first switch, the end
    // follows at once.
    const auto transition = m_transitions.find(style);
    if (transition != m_transitions.end() && !m_leaving.empty() && m_leaving.back().state)
        transition->second(top, *m_leaving.back().state, end);
    else
        end();
}

void StateMachine::endSwitch() {
    m_switch.reset();
    for (const auto& [state, fate] : std::exchange(m_leaving, {})) {
        // `StayPaused` matches neither line: that state remains in the stack below its popup.
        if (fate == Fate::Release) release(state);
        if (fate == Fate::Stop && state) step(*state, StateStatus::Stoped, &State::stop);
    }
    // The new state becomes current and the change counts as over before `resume`, so a state can
    // ask for the next change from there. The bundle is moved out first, so that such a request
    // can set its own.
    m_current = m_states.back();
    m_changing = false;
    State& top = *m_current->state;
    top.m_status = StateStatus::Resumed;
    top.resume(std::exchange(m_bundleData, {}));
}

// The status is set before the action, so a state that asks for it within the step sees the new
// one.
void StateMachine::step(State& state, StateStatus status, void (State::*action)()) {
    state.m_status = status;
    (state.*action)();
}

// Each check leads into the next: a resumed state gets `pause`, `stop` and `unload`, one that is
// loading or loaded only `unload`, and one never loaded none of them.
void StateMachine::release(const Handle<State>& handle) {
    using enum StateStatus;
    if (!handle) return;
    State& state = *handle;
    if (state.m_status == Resumed) step(state, Paused, &State::pause);
    if (state.m_status == Started || state.m_status == Paused) step(state, Stoped, &State::stop);
    if (state.m_status != Unloaded) step(state, Unloaded, &State::unload);
    state.destroy();
}

void StateChange::changeState(States id, Bundle bundle, StateStyle style) {
    auto& machine = StateMachine::getInstance();
    // During a switch the old state is still the current one, so a request for it is not carried
    // out but does hand it the bundle.
    if (id == currentState() || machine.m_changing) {
        logger.printInfo("changeState return");
        if (id == currentState() && currentStateRef()) currentStateRef()->dealBundleData(bundle);
        return;
    }
    machine.m_lastState = currentState();
    // Set before the machine acts, so that a request from a state's constructor, `pause`, `load`
    // or `run` is dropped until `endSwitch`.
    machine.m_changing = true;
    machine.setBundleData(std::move(bundle));
    machine.changeState(id, style);
}

std::optional<States> StateChange::currentState() {
    const auto& current = StateMachine::getInstance().m_current;
    return current ? std::optional(current->id) : std::nullopt;
}

State* StateChange::currentStateRef() {
    const auto& current = StateMachine::getInstance().m_current;
    return current ? current->state.get() : nullptr;
}

} // namespace mj
