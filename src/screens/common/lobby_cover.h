// The lobby hidden behind a page over the whole screen.
#pragma once

#include "base/owner.h"

namespace mj {

/// Hides the lobby's own view behind `page` until the page goes, whether it hides or a change of screen removes it
/// without hiding first.
void coverLobby(Owner& page);

} // namespace mj
