// The finger callbacks of one drawing, with the detector that tells a double click from two taps.
#pragma once

#include "engine/drawing/touch.h"

namespace mj {

class TouchHandlers : public TimerOwner {
public:
    TouchCallback touch;
    TouchCallback drag;
    TouchCallback doubleClick;
    Callback<FocusAction> focus;
    /// Whether the wheel drives `drag` too.
    bool scrolls = false;

    bool touchable() const { return touch || doubleClick; }

    /// With a double-click callback, what follows a down is held back until it is known not to be a double click.
    void onEventTouch(const Touch& event);

private:
    void onPress(const Touch& event);
    void onDoubleClickEnd();

    Handle<Timer> m_window;
    std::optional<Vec2> m_downPos;
    std::optional<Touch> m_heldRelease;
};

} // namespace mj
