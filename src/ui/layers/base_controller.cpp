/*
 * Turns the steps of a state's life into visibility and touch on the layout's root: shown by
 * `run`, touchable from `resume` to `pause`, hidden by `stop`. Each step does without a root when
 * the layer is empty.
 */
#include "ui/layers/base_controller.h"

#include "ui/layers/base_state.h"

namespace mj {

BaseController::BaseController(std::string_view layout, BaseState& state) : BaseLayer(layout), m_state(state) {
    setLevel(kLevel);
    setFillParent(true, true);
}

void BaseController::run() {
    if (m_root) m_root->show().setPickable(false);
}

void BaseController::resume(const Bundle& /*bundle*/) {
    if (m_root) m_root->setPickable(true);
    dispatch(ControllerResumed{});
}

void BaseController::pause() {
    if (m_root) m_root->setPickable(false);
    // A screen that is resumed later has to call `on` again for its events.
    m_listeners.reset();
}

void BaseController::stop() {
    if (m_root) m_root->hide();
}

void BaseController::pushStateStack(std::function<void()> handler) {
    // Passes itself as the owner, whose life decides how long the handler counts.
    m_state.pushStateStack(*this, std::move(handler));
}

void BaseController::popStateStack() {
    m_state.popStateStack();
}

} // namespace mj
