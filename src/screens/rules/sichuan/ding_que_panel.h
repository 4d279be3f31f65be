// The player's choice of the suit to give up at the start of a Sichuan hand: three suit buttons, the server's
// suggestion flashing among them, and a waiting tip once the choice is sent.
#pragma once

#include "engine/motion/timer.h"
#include "protocol/tile.h"
#include "ui/layers/base_layer.h"

#include <functional>

namespace mj {

class Button;

class DingQuePanel : public BaseLayer {
public:
    static constexpr Millis kFlashTick = 800ms;
    /// The panel's middle stands this far above the bottom of the screen.
    static constexpr float kBottomOffset = 350;

    /// `choose` sends the choice; the seat that owns the panel gives it.
    explicit DingQuePanel(std::function<void(DingQueType)> choose);

    void initView() override;

    void selectQue(DingQueType suit);
    void onSelectQueOver();
    /// Ends the flashing.
    void stop();
    /// Shows the buttons; the suggested one flashes. None, or a value that names no suit, flashes nothing.
    void freshSuggestQue(std::optional<DingQueType> suggested);

    Button* button(DingQueType suit) const;
    bool isFlashing() const { return static_cast<bool>(m_flash); }
    bool isWaiting() const;

private:
    std::function<void(DingQueType)> m_choose;
    Handle<Timer> m_flash;
};

} // namespace mj
