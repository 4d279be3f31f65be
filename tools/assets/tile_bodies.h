// The bodies of the tiles that lie on the table. Each place has its own, worked out from where its face will be.
#pragma once

#include "tools/assets/manifest.h"

namespace mj::assets {

std::vector<Row> tileBodies();

} // namespace mj::assets
