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
/// How the quads of a texture whose small parts are drawn from copies may be cut, so that there are few copies: on a
/// grid, in fractions of it, unless the part is larger than a copy can be.
struct CutGrid {
    Vec2 step;
    Size largestCopy;
};
/// None where a texture's quads must not be cut, and an empty grid where a cut costs nothing.
using CutGrids = std::function<std::optional<CutGrid>(const Texture* texture)>;

/// What the step asks of the pictures. A missing answer is no, but without `cutGrid` any quad may be cut anywhere.
struct PictureFacts {
    OpaqueParts opaqueParts;
    FlatColour flatColour;
    CutGrids cutGrid;
};

/// Writes into `shown` the list without the upright quads, or the bands of them, that later quads paint over with
/// opaque pixels, and returns true; returns false, leaving `shown` as it was, when nothing is left out.
///
/// A quad hides what lies beneath it only where it is upright, unturned, unclipped, unmasked, plainly blended and
/// wholly opaque at every vertex, with the opaque parts of its texture that `opaqueParts` gives. What it hides is
/// left out only where the outcome is exact: a quad wholly beneath is dropped, and one that it covers from edge to
/// edge across one side is cut to the bands that show. Nothing that writes the stencil is left out.
///
/// Large translucent layers of one colour each, as the shades beneath popups, that lie one right over the other on
/// the same box are drawn as one plain quad of the colour they make together; it differs from theirs by the rounding
/// of one blend against two.
bool hideCovered(const DrawList& list, const PictureFacts& facts, DrawList& shown);

} // namespace mj
