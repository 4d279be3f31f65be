// What each draw call of a frame costs the rasteriser: for measurements, not for drawing.
#pragma once

#include "platform/draw_list.h"

#include <span>
#include <string>

namespace mj {

struct DrawCallFigures {
    /// The GL texture's name and size.
    unsigned texture = 0;
    PixelSize textureSize;
    /// The program's features, as "image", "image gray", "blur-v mask" ...
    std::string program;
    /// Vertices over six, as sprites are recorded.
    std::size_t quads = 0;
    /// Pixels that the triangles cover within the viewport and the clip, overlaps counted again; lines and points
    /// count none.
    double pixels = 0;
    bool blended = false;
    /// Into a texture rather than the frame.
    bool painting = false;
    /// The frame so far was handed to the driver after this call (`Gpu::handOverAfter`).
    bool handedOver = false;
    /// Around the vertices, in the list's units.
    Rect bounds;
};

/// Names the program that `Programs` would choose for a state.
std::string programName(const DrawState& state);

/// The figures of one call that draws `vertices` with `state`; `toPixels` takes them to the target's pixels, where
/// `viewport` is drawn.
DrawCallFigures measureDrawCall(const DrawState& state, std::span<const Vertex> vertices, const Matrix& toPixels,
                                const Rect& viewport);

} // namespace mj
