// The Wuhan hostess of the lobby, who also greets the players of Sichuan's blood battle.
#pragma once

#include "screens/common/hostess/hostess_table.h"

namespace mj {

const HostessTable& wuhanHostess();

} // namespace mj
