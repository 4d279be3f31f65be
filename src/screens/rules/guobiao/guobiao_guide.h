// The tip that the guide shows a new player at a Guobiao table.
#pragma once

#include "screens/guide/guide_tips.h"

namespace mj {

GuideTipSet guobiaoGuideTips();

} // namespace mj
