/*
 * Works out on the CPU what a draw call costs: the features of its program, its quads, the box
 * around its vertices and the pixels its triangles cover. `measureDrawCall` takes the box in the
 * list's units, then moves each triangle to the target's pixels and clips it there before adding
 * up its area. Nothing here calls GL or keeps state between calls. The fields about the texture,
 * blending, painting and handing over stay at their defaults, for the caller to fill in.
 */
#include "platform/gl/draw_breakdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace mj {
namespace {

/// The part of a convex polygon on the inner side of one edge of an upright box.
template <class Inside, class Cross>
std::vector<Vec2> clipped(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    // Walks the edges in order, keeping corners that are inside and adding a point wherever an
    // edge changes sides, so the result stays convex and in order. An empty polygon skips the
    // loop, and with it the remainder by a size of zero.
    std::vector<Vec2> kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index];
        const Vec2 to = polygon[(index + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(cross(from, to));
    }
    return kept;
}

/// The area of a triangle inside an upright box.
double areaWithin(std::array<Vec2, 3> triangle, const Rect& box) {
    std::vector<Vec2> polygon(triangle.begin(), triangle.end());
    const auto alongX = [](float x) {
        // The divisor cannot be zero: `clipped` asks for a crossing only when one end is inside
        // and the other is not, so their x differ.
        return [x](Vec2 from, Vec2 to) { return Vec2{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)}; };
    };
    const auto alongY = [](float y) {
        return [y](Vec2 from, Vec2 to) { return Vec2{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y}; };
    };
    polygon = clipped(
        polygon, [&](Vec2 p) { return p.x >= box.x; }, alongX(box.x));
    polygon = clipped(
        polygon, [&](Vec2 p) { return p.x <= box.right(); }, alongX(box.right()));
    polygon = clipped(
        polygon, [&](Vec2 p) { return p.y >= box.y; }, alongY(box.y));
    polygon = clipped(
        polygon, [&](Vec2 p) { return p.y <= box.bottom(); }, alongY(box.bottom()));
    // The shoelace sum gives twice the area: corners (0, 0), (4, 0), (0, 2) add 0, 8 and 0, so the
    // area is 4. Its sign depends on the winding, which a mirroring transform reverses, hence the
    // absolute value.
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 a = polygon[index];
        const Vec2 b = polygon[(index + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

} // namespace

std::string programName(const DrawState& state) {
    // Indexed by the program's enum value, so the order must match the enum; `at` throws for a
    // value past the end.
    constexpr std::array<const char*, 5> kPrograms{"image", "flash", "frost", "blur-v", "blur-h"};
    std::string name = kPrograms.at(static_cast<std::size_t>(state.shading.program));
    const auto add = [&name](bool used, const char* feature) {
        if (used) name.append(" ").append(feature);
    };
    add(state.gray, "gray");
    add(state.offset != ColorOffset{}, "offset");
    add(state.shape.texture != nullptr, "shape");
    add(state.stencil == StencilUse::Raise, "mask-raise");
    add(state.stencil == StencilUse::Lower, "mask-lower");
    // Testing at depth 0 is drawing without a mask, and adds no feature.
    add(state.stencil == StencilUse::Test && state.maskDepth > 0, "masked");
    add(state.scissor.has_value(), "scissor");
    add(state.primitive == Primitive::Lines, "lines");
    add(state.primitive == Primitive::Points, "points");
    add(state.blend != Blend{}, "blend-mode");
    return name;
}

DrawCallFigures measureDrawCall(const DrawState& state, std::span<const Vertex> vertices, const Matrix& toPixels,
                                const Rect& viewport) {
    // Whole quads only: 3 vertices count as 0, and 13 as 2.
    DrawCallFigures figures{.program = programName(state), .quads = vertices.size() / 6};
    if (vertices.empty()) return figures;
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    figures.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    // Lines and points leave here with their bounds set and no pixels.
    if (state.primitive != Primitive::Triangles) return figures;
    // The scissor is in the list's units and the viewport in pixels, so the scissor is transformed
    // before the two are intersected.
    const Rect box = state.scissor ? viewport.intersection(toPixels.bounds(*state.scissor)) : viewport;
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
        figures.pixels +=
            areaWithin({toPixels.apply(vertices[first].position), toPixels.apply(vertices[first + 1].position),
                        toPixels.apply(vertices[first + 2].position)},
                       box);
    }
    return figures;
}

} // namespace mj
