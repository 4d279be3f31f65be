// The tips that the guide shows a new player at a Guangdong table: the first discard, the push-down play's kongs and
// the horses.
#pragma once

#include "screens/guide/guide_tips.h"

namespace mj {

GuideTipSet guangdongGuideTips();

} // namespace mj
