// The Shanghai hostess of the lobby.
#pragma once

#include "screens/common/hostess/hostess_table.h"

namespace mj {

const HostessTable& shanghaiHostess();

} // namespace mj
