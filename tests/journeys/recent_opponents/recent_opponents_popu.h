// The way to the players met lately, a list fed by its own web reply: a feature written as the architecture's recipe
// of a list popup says, whose journey drives it against the stand-in.
#pragma once

#include "ui/windows/window_door.h"

namespace mj {

using RecentOpponentsDoor = Door<WindowTag{1001}>;

} // namespace mj
