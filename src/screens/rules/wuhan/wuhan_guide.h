// The tips that the guide shows a new player at a Wuhan table: the wild tile, the red dragon, the opened hand and the
// first deal.
#pragma once

#include "screens/guide/guide_tips.h"

namespace mj {

GuideTipSet wuhanGuideTips();

} // namespace mj
