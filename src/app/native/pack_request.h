// The optional packs as a screen meets them: there, on their way, or to be fetched now.
#pragma once

#include "app/native/native_event.h"

#include <string_view>

namespace mj {

/// The pack's state on the start record: 0 absent, 2 on its way, 1 there.
int& packState(NativePack pack);

/// True when the pack is there. Otherwise starts its download and shows `startToast`, or, while it is already on its
/// way, shows `waitToast` and starts nothing.
bool packReadyOrFetch(NativePack pack, std::string_view startToast, std::string_view waitToast);

} // namespace mj
