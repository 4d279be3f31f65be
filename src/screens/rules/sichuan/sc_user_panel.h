// The views of the user at a Sichuan seat: the common ones, whose in-game view flies the chosen suit to the head and
// marks a blood-battle winner.
#pragma once

#include "screens/table/seat/user_panel.h"

namespace mj {

class ScUserPanel : public UserPanel {
public:
    using UserPanel::UserPanel;

    /// The suit's icon jumps at `from`, on the screen, and flies to its place by the head.
    void playQueAnim(Vec2 from);
    void showXueZhanHuIcon();
};

} // namespace mj
