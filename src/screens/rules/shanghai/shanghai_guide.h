// The tips that the guide shows a new player at a Shanghai table: the first discard, the cap, the charge for three
// melds, the doubled hand and the drawn-hand warning.
#pragma once

#include "screens/guide/guide_tips.h"

namespace mj {

GuideTipSet shanghaiGuideTips();

} // namespace mj
