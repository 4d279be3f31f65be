// Leaves out of a frame what later opaque pictures wholly cover, before any of it reaches GL: on a software
// rasteriser every pixel shaded costs, whether it shows or not.
#pragma once

#include "platform/draw_list.h"
#include "platform/gl/texture_store.h"

#include <functional>
#include <optional>

namespace mj {

/// Where drawing `part` of a texture (in fractions of it; none for plain white) gives only opaque pixels.
using OpaqueParts = std::function<std::vector<Edges>(const Texture* texture, const Rect& part)>;
/// The one colour, premultiplied, that drawing `part` of a texture gives all over, if it is flat.
using FlatColour = std::function<std::optional<Color>(const Texture* texture, const Rect& part)>;

/// Writes into `shown` the list without the upright quads, or the bands of them, that later quads paint over with
/// opaque pixels or that lie off the screen, and returns true; returns false, leaving `shown` as it was, when nothing
/// is left out.
///
/// A quad hides what lies beneath it only where it is upright, unturned, unclipped, unmasked, plainly blended and
/// wholly opaque at every vertex, with the opaque parts of its texture that `opaqueParts` gives. What it hides is
/// left out only where the outcome is exact: a quad wholly beneath is dropped, and one that it covers from edge to
/// edge across one side is cut to the bands that show. Nothing that writes the stencil is left out.
///
/// Large translucent layers of one colour each, as the shades beneath popups, that lie one right over the other on
/// the same box are drawn as one plain quad of the colour they make together; it differs from theirs by the rounding
/// of one blend against two.
bool hideCovered(const DrawList& list, const OpaqueParts& opaqueParts, const FlatColour& flatColour, DrawList& shown);

} // namespace mj
