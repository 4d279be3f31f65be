// The layer that is a state's whole screen. Its state passes on each step of its life.
#pragma once

#include "engine/event_dispatcher.h"
#include "engine/state.h"
#include "ui/layers/base_layer.h"

namespace mj {

class BaseState;

/// Dispatched when a screen has taken over: the moment to remove popups that do not survive a change of state.
struct ControllerResumed {};

class BaseController : public BaseLayer {
public:
    static constexpr int kLevel = 10;

    BaseController(std::string_view layout, BaseState& state);

    // An override of these four calls this one.

    /// Shows the screen, not yet touchable.
    virtual void run();
    /// Makes it touchable, and dispatches `ControllerResumed`.
    virtual void resume(const Bundle& bundle);
    /// Makes it untouchable, and ends for good what `on` began.
    virtual void pause();
    virtual void stop();

    /// The bundle of a request for this screen while it is the current one.
    virtual void dealBundleData(const Bundle& /*bundle*/) {}
    /// The back key, when nothing else has taken it.
    virtual void onBack() {}

    /// Gives the next back key to `handler`, for as long as this controller lives.
    void pushStateStack(std::function<void()> handler);
    void popStateStack();

    /// Listens to a message or packet until the controller is paused: `on<OutCardBd>(&RoomController::onOutCardBd)`,
    /// or with any function that takes the event or nothing.
    template <class E, class F>
    void on(F listener) {
        listen<E>(m_listeners, std::move(listener));
    }

    template <class E, std::derived_from<BaseController> Self, class... Arg>
    void on(void (Self::*method)(Arg...)) {
        on<E>([self = static_cast<Self*>(this), method](Arg... event) { (self->*method)(event...); });
    }

protected:
    BaseState& m_state;

private:
    Scope m_listeners{*this};
};

} // namespace mj
