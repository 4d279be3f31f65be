// The plain container that layers and composite widgets are built on.
#pragma once

#include "engine/drawing/drawing_base.h"

namespace mj {

class Node : public DrawingEmpty {};

} // namespace mj
