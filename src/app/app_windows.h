// The questions that the hub itself asks: general message boxes under tags of their own.
#pragma once

#include "ui/windows/request_boxes.h"
#include "ui/windows/window_door.h"

namespace mj {

/// The box that a player far too rich for a level sees.
using UppermostDoor = Door<WindowTag::UppermostPopu, MessageBoxData>;

} // namespace mj
