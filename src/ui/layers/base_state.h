// A state with a screen: it owns a controller, takes it through its steps, and decides who gets the back key.
#pragma once

#include "engine/drawing/stage.h"
#include "engine/state_machine.h"
#include "ui/layers/base_controller.h"

namespace mj {

/// The back key is offered as these events, in this order. A listener that takes the key returns true.
namespace BackKey {
/// For a blocking animation, which holds the key.
struct AtAnimation {};
/// For the room-entry loader, which cancels the entry. `GameLoading` comes before it.
struct AtRoomEntry {};
/// For the top popup, which closes. A handler pushed on the state comes before it.
struct AtPopups {};
} // namespace BackKey

/// An override of a step calls this one.
class BaseState : public State {
public:
    /// Null until `createController`.
    BaseController* getController() const { return m_controller.get(); }

    void run() override;
    void resume(const Bundle& bundle) override;
    void pause() override;
    void stop() override;
    void unload() override { m_controller.destroy(); }
    void dealBundleData(const Bundle& bundle) override;
    DrawingBase* layoutRoot() override;

    /// The handler takes one back key, ahead of popups and controller.
    void pushStateStack(const Owner& owner, std::function<void()> handler);
    /// Removes the handler pushed last and gives it; empty when there is none.
    std::function<void()> popStateStack();

    static void changeState(States id, Bundle bundle = {}, StateStyle style = StateStyle::NORMAL);
    static void pushState(States id, StateStyle style = StateStyle::NORMAL, bool isPopupState = false);
    /// One step back: a pushed handler, or else `gobackLastState`.
    void popState();
    /// Closes the top popup that Back closes, or else asks the controller.
    void gobackLastState();
    virtual void onBack();

protected:
    /// Makes `Controller(*this, args...)` on the stage, in place of any former one.
    template <std::derived_from<BaseController> Controller, class... Args>
    Controller& createController(Args&&... args) {
        m_controller.destroy();
        auto& controller = stageRoot().add<Controller>(*this, std::forward<Args>(args)...);
        controller.setOwner(*this);
        m_controller = controller;
        return controller;
    }

private:
    struct BackHandler {
        Life life;
        std::function<void()> func;
    };

    Handle<BaseController> m_controller;
    std::vector<BackHandler> m_stateStack;
    Scope m_resumed{*this};
};

} // namespace mj
