// The Changsha hostess of the lobby, who greets the blood flow's players too.
#pragma once

#include "screens/common/hostess/hostess_table.h"

namespace mj {

const HostessTable& changshaHostess();

} // namespace mj
