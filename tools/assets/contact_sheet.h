// Many pictures on one, each with its name, for an artist to look at.
#pragma once

#include "tools/assets/manifest.h"
#include "tools/assets/painter.h"

namespace mj::assets {

/// `drawings` holds one for each row. A few pictures are shown at twice their size, many at their own.
Drawing contactSheet(const std::vector<Row>& rows, std::vector<Drawing> drawings);

} // namespace mj::assets
