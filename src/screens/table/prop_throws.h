// The throws of props from one seat to another. Each prop's animation registers under the name of its module, as
// `PropConfig` gives it; a prop that nothing has registered is not thrown.
#pragma once

#include "engine/drawing/drawing_base.h"
#include "protocol/seat.h"

#include <functional>
#include <string>
#include <string_view>

namespace mj {

struct PropThrow {
    Vec2 from;
    Vec2 to;
    LocalSeat sender;
    LocalSeat target;
};

/// Makes the throw's animation on `parent`, the sender's seat, and plays it; the animation ends itself.
using PropThrowFactory = std::function<void(DrawingBase& parent, const PropThrow& thrown)>;

void registerPropThrow(std::string module, PropThrowFactory factory);
void unregisterPropThrow(std::string_view module);
/// Whether the module has an animation, which then plays.
bool playPropThrow(std::string_view module, DrawingBase& parent, const PropThrow& thrown);

} // namespace mj
