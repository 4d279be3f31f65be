// The tips that the guide shows a new player at a Hebei table: the first discard, no chow, the kongs and the first
// settlement.
#pragma once

#include "screens/guide/guide_tips.h"

namespace mj {

GuideTipSet hebeiGuideTips();

} // namespace mj
