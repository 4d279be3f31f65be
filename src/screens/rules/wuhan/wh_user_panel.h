// The seat panel of Wuhan tables: the common views, whose in-game view carries the multiple, the kong counters and,
// at the player's own seat, the wildcard's tag.
#pragma once

#include "screens/table/seat/user_panel.h"

namespace mj {

class WhUserPanel : public UserPanel {
public:
    using UserPanel::UserPanel;

    /// The player's own seat: the wildcard flies from the reel into its tag.
    void playLaiziAnim();
};

} // namespace mj
