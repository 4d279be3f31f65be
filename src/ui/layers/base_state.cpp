/*
 * Passes each step of the state's life to its controller, if there is one, and leads the back key
 * through a fixed chain. The key is heard only between `resume` and `pause`. Whoever takes it
 * first ends the chain.
 */
#include "ui/layers/base_state.h"

#include "ui/overlays/game_loading.h"

namespace mj {

void BaseState::run() {
    if (m_controller) m_controller->run();
}

void BaseState::resume(const Bundle& bundle) {
    listen<Event::Back>(m_resumed, [this] { onBack(); });
    if (m_controller) m_controller->resume(bundle);
}

void BaseState::pause() {
    if (m_controller) m_controller->pause();
    m_resumed.reset();
}

void BaseState::stop() {
    if (m_controller) m_controller->stop();
}

void BaseState::dealBundleData(const Bundle& bundle) {
    if (m_controller) m_controller->dealBundleData(bundle);
}

DrawingBase* BaseState::layoutRoot() {
    return m_controller ? m_controller->layoutRoot() : nullptr;
}

void BaseState::pushStateStack(const Owner& owner, std::function<void()> handler) {
    // Keeps the owner's life beside the handler, so that a handler whose owner is gone can be told
    // apart later.
    m_stateStack.push_back({owner.life(), std::move(handler)});
}

std::function<void()> BaseState::popStateStack() {
    // Dead handlers go first, wherever they stand, so that none of them uses up a back key.
    std::erase_if(m_stateStack, [](const BackHandler& handler) { return !handler.life; });
    if (m_stateStack.empty()) return {};
    // Taken off the stack before the caller runs it, so a handler may push a new one.
    auto handler = std::move(m_stateStack.back().func);
    m_stateStack.pop_back();
    return handler;
}

void BaseState::changeState(States id, Bundle bundle, StateStyle style) {
    StateChange::changeState(id, std::move(bundle), style);
}

void BaseState::pushState(States id, StateStyle style, bool isPopupState) {
    StateMachine::getInstance().pushState(id, style, isPopupState);
}

void BaseState::popState() {
    if (const auto handler = popStateStack())
        handler();
    else
        gobackLastState();
}

void BaseState::gobackLastState() {
    if (dispatch(BackKey::AtPopups{})) return;
    if (m_controller) m_controller->onBack();
}

// The order is blocking animation, `GameLoading`, room entry, pushed handler, top popup,
// controller.
void BaseState::onBack() {
    if (dispatch(BackKey::AtAnimation{})) return;
    if (GameLoading::getInstance().isPlaying()) return GameLoading::getInstance().stop();
    if (dispatch(BackKey::AtRoomEntry{})) return;
    popState();
}

} // namespace mj
