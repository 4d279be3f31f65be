#include "platform/gl/occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace mj {
namespace {

/// Two triangles, as the renderer records a quad: top left, top right, bottom left, bottom left, top right, bottom
/// right.
constexpr std::size_t kQuadVertices = 6;
/// Quads that hide less than this part of the screen, such as tiles, are not worth testing others against.
constexpr float kLeastHiderPart = 1.0F / 64;
/// A quad is cut only when this part of it, or this many units squared, are hidden, or the change in rounding would
/// buy little.
constexpr float kLeastCut = 0.25F;
constexpr float kLeastCutArea = 128 * 128;
/// Flat layers smaller than this are not worth drawing as one, nor are smaller pictures drawn from copies worth
/// cutting.
constexpr float kLeastLayer = 256 * 256;
/// Beyond anything drawn.
constexpr float kFar = 1e9F;
/// Fractions this close to a quad's edge are its edge.
constexpr float kRounding = 1e-5F;

/// An upright quad in the recorded order.
struct Quad {
    std::span<const Vertex> corners;
    /// In the list's units.
    Edges box;
    /// Its top edge runs along the x axis, and its texture runs along its edges, as an unturned sprite's does.
    bool unturned = false;
    bool oneColour = false;

    const Vertex& topLeft() const { return corners[0]; }
    const Vertex& topRight() const { return corners[1]; }
    const Vertex& bottomLeft() const { return corners[2]; }
    const Vertex& bottomRight() const { return corners[5]; }
};

std::optional<Quad> uprightQuad(std::span<const Vertex> corners) {
    if (!(corners[3] == corners[2] && corners[4] == corners[1])) {
        return std::nullopt;
    }
    Quad quad{.corners = corners};
    const Vec2 topLeft = quad.topLeft().position;
    const Vec2 topRight = quad.topRight().position;
    const Vec2 bottomLeft = quad.bottomLeft().position;
    const Vec2 bottomRight = quad.bottomRight().position;
    const bool unturned = topLeft.y == topRight.y && topLeft.x == bottomLeft.x && bottomRight.x == topRight.x &&
                          bottomRight.y == bottomLeft.y;
    const bool quarterTurned = topLeft.x == topRight.x && topLeft.y == bottomLeft.y && bottomRight.x == bottomLeft.x &&
                               bottomRight.y == topRight.y;
    if (!unturned && !quarterTurned) {
        return std::nullopt;
    }
    quad.box = {std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y),
                std::max(topLeft.x, bottomRight.x), std::max(topLeft.y, bottomRight.y)};
    if (quad.box.left == quad.box.right || quad.box.top == quad.box.bottom) {
        return std::nullopt;
    }
    const Vec2 low = quad.topLeft().uv;
    const Vec2 high = quad.bottomRight().uv;
    quad.unturned =
        unturned && quad.topRight().uv == Vec2{high.x, low.y} && quad.bottomLeft().uv == Vec2{low.x, high.y};
    const Color color = quad.topLeft().color;
    quad.oneColour =
        quad.topRight().color == color && quad.bottomLeft().color == color && quad.bottomRight().color == color;
    return quad;
}

/// True when a quad drawn with this state replaces the pixels beneath its opaque texels outright.
bool hides(const DrawState& state) {
    return state.primitive == Primitive::Triangles && state.blend == Blend{} && state.offset == ColorOffset{} &&
           !state.shape.texture && state.shading == Shading{} && !state.scissor && state.stencil == StencilUse::Test &&
           state.maskDepth == 0;
}

float area(const Edges& box) {
    return (box.right - box.left) * (box.bottom - box.top);
}

bool contains(const Edges& outer, const Edges& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

/// Along one edge of a quad: from a fraction of its texture to a position, exactly at the quad's own corners.
struct Axis {
    float from;
    float to;
    float uvFrom;
    float uvTo;

    float fraction(float uv) const {
        const float f = (uv - uvFrom) / (uvTo - uvFrom);
        return f < kRounding ? 0.0F : f > 1 - kRounding ? 1.0F : std::min(f, 1.0F);
    }
    float position(float fraction) const {
        return fraction == 0 ? from : fraction == 1 ? to : from + (to - from) * fraction;
    }
    float uv(float position) const {
        return position == from ? uvFrom
               : position == to ? uvTo
                                : uvFrom + (uvTo - uvFrom) * ((position - from) / (to - from));
    }
};

/// The parts of a quad, in the list's units, where it paints opaque pixels.
std::vector<Edges> hidingParts(const Quad& quad, const Texture* texture, const OpaqueParts& opaqueParts,
                               float leastHider) {
    if (!texture) {
        return {quad.box};
    }
    const Vec2 low = quad.topLeft().uv;
    const Vec2 high = quad.bottomRight().uv;
    if (!opaqueParts || low.x == high.x || low.y == high.y) {
        return {};
    }
    const Axis across{quad.topLeft().position.x, quad.topRight().position.x, low.x, high.x};
    const Axis down{quad.topLeft().position.y, quad.bottomLeft().position.y, low.y, high.y};
    const Rect part{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    std::vector<Edges> parts;
    for (const Edges& opaque : opaqueParts(texture, part)) {
        const float a = across.position(across.fraction(opaque.left));
        const float b = across.position(across.fraction(opaque.right));
        const float c = down.position(down.fraction(opaque.top));
        const float d = down.position(down.fraction(opaque.bottom));
        const Edges box{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
        if (area(box) >= leastHider) {
            parts.push_back(box);
        }
    }
    return parts;
}

bool overlap(const Edges& a, const Edges& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

Edges intersection(const Edges& a, const Edges& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool empty(const Edges& box) {
    return box.left >= box.right || box.top >= box.bottom;
}

/// What shows of `box` beside the hiders: nothing when one holds it, and otherwise the bands that are left where a
/// hider lies across it from edge to edge.
std::vector<Edges> shownOf(const Edges& box, const std::vector<Edges>& hiders) {
    std::vector<Edges> pieces{box};
    for (const Edges& hider : hiders) {
        std::vector<Edges> left;
        for (const Edges& piece : pieces) {
            if (!overlap(hider, piece)) {
                left.push_back(piece);
            } else if (contains(hider, piece)) {
                continue;
            } else if (hider.left <= piece.left && piece.right <= hider.right) {
                if (piece.top < hider.top) left.push_back({piece.left, piece.top, piece.right, hider.top});
                if (hider.bottom < piece.bottom) left.push_back({piece.left, hider.bottom, piece.right, piece.bottom});
            } else if (hider.top <= piece.top && piece.bottom <= hider.bottom) {
                if (piece.left < hider.left) left.push_back({piece.left, piece.top, hider.left, piece.bottom});
                if (hider.right < piece.right) left.push_back({hider.right, piece.top, piece.right, piece.bottom});
            } else {
                left.push_back(piece);
            }
        }
        pieces = std::move(left);
        if (pieces.empty()) {
            break;
        }
    }
    return pieces;
}

/// Appends the part of an unturned one-coloured quad that lies in `piece`, in the recorded order.
void appendPiece(const Quad& quad, const Edges& piece, std::vector<Vertex>& out) {
    const Vec2 low = quad.topLeft().uv;
    const Vec2 high = quad.bottomRight().uv;
    const Axis across{quad.topLeft().position.x, quad.topRight().position.x, low.x, high.x};
    const Axis down{quad.topLeft().position.y, quad.bottomLeft().position.y, low.y, high.y};
    // The piece's corners on the sides of the quad's own.
    const bool rightward = across.to > across.from;
    const bool downward = down.to > down.from;
    const float nearX = rightward ? piece.left : piece.right;
    const float farX = rightward ? piece.right : piece.left;
    const float nearY = downward ? piece.top : piece.bottom;
    const float farY = downward ? piece.bottom : piece.top;
    const Color color = quad.topLeft().color;
    const auto corner = [&](float x, float y) { return Vertex{{x, y}, {across.uv(x), down.uv(y)}, color}; };
    const Vertex topLeft = corner(nearX, nearY);
    const Vertex topRight = corner(farX, nearY);
    const Vertex bottomLeft = corner(nearX, farY);
    out.insert(out.end(), {topLeft, topRight, bottomLeft, bottomLeft, topRight, corner(farX, farY)});
}

/// Moves the edges of the pieces that were cut, not the quad's own, outwards onto the texture's grid, so that a quad
/// that moves beneath a hider keeps to a few parts of its picture. What a piece grows by must lie beneath a hider, and
/// the pieces must not come to overlap; otherwise nothing is cut.
std::optional<std::vector<Edges>> onGrid(const Quad& quad, std::vector<Edges> pieces, const CutGrid& grid,
                                         const std::vector<Edges>& hiders) {
    if (grid.step == Vec2{}) {
        return pieces;
    }
    const Vec2 low = quad.topLeft().uv;
    const Vec2 high = quad.bottomRight().uv;
    const Axis across{quad.topLeft().position.x, quad.topRight().position.x, low.x, high.x};
    const Axis down{quad.topLeft().position.y, quad.bottomLeft().position.y, low.y, high.y};
    // To the grid line beyond the edge, seen from within the piece, which lies on the side `outwards` of it.
    const auto snapped = [](const Axis& axis, float position, float step, bool outwards) {
        const float fraction = (position - axis.from) / (axis.to - axis.from);
        const float uv = axis.uvFrom + (axis.uvTo - axis.uvFrom) * fraction;
        // Which way along the texture is outwards.
        const bool up = outwards == ((axis.to > axis.from) == (axis.uvTo > axis.uvFrom));
        const float lines = uv / step;
        const float line = (up ? std::ceil(lines) : std::floor(lines)) * step;
        const float back = (line - axis.uvFrom) / (axis.uvTo - axis.uvFrom);
        return std::clamp(axis.from + (axis.to - axis.from) * back, std::min(axis.from, axis.to),
                          std::max(axis.from, axis.to));
    };
    const auto hidden = [&](const Edges& strip) {
        return empty(strip) || std::ranges::any_of(hiders, [&](const Edges& hider) { return contains(hider, strip); });
    };
    const auto extent = [](const Axis& axis, float from, float to) {
        return std::abs(axis.uvTo - axis.uvFrom) * (to - from) / std::abs(axis.to - axis.from);
    };
    for (Edges& piece : pieces) {
        // A piece too large to be copied is drawn from the texture itself, wherever it is cut.
        if (extent(across, piece.left, piece.right) > grid.largestCopy.width ||
            extent(down, piece.top, piece.bottom) > grid.largestCopy.height) {
            continue;
        }
        Edges grown = piece;
        if (piece.left != quad.box.left) grown.left = snapped(across, piece.left, grid.step.x, false);
        if (piece.right != quad.box.right) grown.right = snapped(across, piece.right, grid.step.x, true);
        if (piece.top != quad.box.top) grown.top = snapped(down, piece.top, grid.step.y, false);
        if (piece.bottom != quad.box.bottom) grown.bottom = snapped(down, piece.bottom, grid.step.y, true);
        const bool covered = hidden({grown.left, piece.top, piece.left, piece.bottom}) &&
                             hidden({piece.right, piece.top, grown.right, piece.bottom}) &&
                             hidden({grown.left, grown.top, grown.right, piece.top}) &&
                             hidden({grown.left, piece.bottom, grown.right, grown.bottom});
        if (!covered) {
            return std::nullopt;
        }
        piece = grown;
    }
    for (std::size_t a = 0; a < pieces.size(); ++a) {
        for (std::size_t b = a + 1; b < pieces.size(); ++b) {
            if (overlap(pieces[a], pieces[b])) {
                return std::nullopt;
            }
        }
    }
    return pieces;
}

/// A quad of the list that does not show as recorded: left out, cut to `pieces`, or drawn in plain `fill`.
struct Change {
    std::size_t firstVertex = 0;
    std::vector<Edges> pieces;
    std::optional<Color> fill;
};

/// True when a quad drawn with this state lays its colour over the pixels as premultiplied colour does, unchanged.
bool laysOver(const DrawState& state) {
    return hides(state) && !state.gray;
}

/// What a flat layer's texels, tinted by its vertices, paint.
Color tinted(Color texel, Color vertex) {
    const auto times = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * static_cast<float>(b) / 255));
    };
    return {times(texel.r, vertex.r), times(texel.g, vertex.g), times(texel.b, vertex.b), times(texel.a, vertex.a)};
}

/// One layer for `above` laid over `beneath`, both premultiplied.
Color laidOver(Color above, Color beneath) {
    const float through = 1 - static_cast<float>(above.a) / 255;
    const auto channel = [through](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(
            std::clamp(std::lround(static_cast<float>(top) + static_cast<float>(bottom) * through), 0L, 255L));
    };
    return {channel(above.r, beneath.r), channel(above.g, beneath.g), channel(above.b, beneath.b),
            channel(above.a, beneath.a)};
}

/// A large quad of one colour over all of it, drawn right after the one being looked at.
struct Layer {
    std::size_t firstVertex = 0;
    Edges box;
    Color color;
    /// Its change into a plain quad, once another has been laid into it.
    std::optional<std::size_t> change;
};

std::optional<Color> flatPaint(const Quad& quad, const DrawState& state, const Texture* texture,
                               const FlatColour& flatColour) {
    if (area(quad.box) < kLeastLayer || !flatColour || !quad.unturned || !quad.oneColour || !laysOver(state)) {
        return std::nullopt;
    }
    const Vec2 low = quad.topLeft().uv;
    const Vec2 high = quad.bottomRight().uv;
    const Rect part{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    const std::optional<Color> texel = flatColour(texture, part);
    return texel ? std::optional(tinted(*texel, quad.topLeft().color)) : std::nullopt;
}

} // namespace

bool hideCovered(const DrawList& list, const PictureFacts& facts, DrawList& shown) {
    const Edges screen{0, 0, list.size.width, list.size.height};
    const float leastHider = kLeastHiderPart * area(screen);
    std::vector<Edges> hiders;
    std::vector<Change> changes;
    std::optional<Layer> above;
    std::size_t end = list.vertices.size();
    for (auto run = list.runs.rbegin(); run != list.runs.rend(); ++run) {
        const std::size_t first = end - run->vertexCount;
        const auto vertices = std::span(list.vertices).subspan(first, run->vertexCount);
        end = first;
        const DrawState& state = list.states[run->state];
        if (state.primitive != Primitive::Triangles || state.stencil != StencilUse::Test ||
            vertices.size() % kQuadVertices != 0) {
            above.reset();
            continue;
        }
        const bool hiding = hides(state);
        for (std::size_t start = vertices.size(); start > 0; start -= kQuadVertices) {
            const std::size_t firstVertex = first + start - kQuadVertices;
            const auto corners = vertices.subspan(start - kQuadVertices, kQuadVertices);
            const std::optional<Layer> over = std::exchange(above, std::nullopt);
            // Above every hider, a quad too small to hide or to be a layer needs no more looking at, as most do.
            const Vec2 diagonal = corners[5].position - corners[0].position;
            if (hiders.empty() && std::abs(diagonal.x * diagonal.y) < std::min(leastHider, kLeastLayer)) {
                continue;
            }
            const std::optional<Quad> quad = uprightQuad(corners);
            if (!quad) {
                continue;
            }
            const bool touched =
                std::ranges::any_of(hiders, [&](const Edges& hider) { return overlap(hider, quad->box); });
            // A quad that no hider touches shows whole, as most do.
            bool cut = false;
            if (touched) {
                std::vector<Edges> pieces = shownOf(quad->box, hiders);
                if (pieces.empty()) {
                    changes.push_back({firstVertex, {}});
                    continue;
                }
                // Only what lies on the screen counts: the rest is not drawn in any case.
                const float onScreen = area(intersection(quad->box, screen));
                float hidden = onScreen;
                for (const Edges& piece : pieces) hidden -= area(intersection(piece, screen));
                cut = hidden > 0 && quad->unturned && quad->oneColour &&
                      (hidden >= kLeastCut * onScreen || hidden >= kLeastCutArea);
                if (cut) {
                    const std::optional<CutGrid> grid =
                        facts.cutGrid ? facts.cutGrid(run->texture.get()) : std::optional(CutGrid{});
                    // Each new cut of a picture drawn from copies takes room on the sheets: of the many small ones,
                    // such as tiles lying over tiles, little is hidden.
                    const bool worth = grid && (grid->step == Vec2{} || area(quad->box) >= kLeastLayer);
                    std::optional<std::vector<Edges>> kept =
                        worth ? onGrid(*quad, std::move(pieces), *grid, hiders) : std::nullopt;
                    cut = kept.has_value();
                    if (cut) {
                        changes.push_back({firstVertex, std::move(*kept)});
                    }
                }
            }
            const bool opaque =
                std::ranges::all_of(corners, [](const Vertex& vertex) { return vertex.color.a == 255; });
            if (hiding && opaque && quad->unturned && area(quad->box) >= leastHider) {
                // Nothing beyond the screen shows, so a hider that reaches its edge reaches on past it.
                const auto beyond = [](float edge, float limit, float past) { return edge == limit ? past : edge; };
                for (const Edges& part : hidingParts(*quad, run->texture.get(), facts.opaqueParts, leastHider)) {
                    const Edges on = intersection(part, screen);
                    if (!empty(on)) {
                        hiders.push_back({beyond(on.left, screen.left, -kFar), beyond(on.top, screen.top, -kFar),
                                          beyond(on.right, screen.right, kFar),
                                          beyond(on.bottom, screen.bottom, kFar)});
                    }
                }
            }
            // Two flat layers over the same box, one right after the other, are drawn as one plain quad.
            const std::optional<Color> paint =
                cut ? std::nullopt : flatPaint(*quad, state, run->texture.get(), facts.flatColour);
            if (!paint) {
                continue;
            }
            if (over && over->box == quad->box) {
                const Color both = laidOver(over->color, *paint);
                changes.push_back({firstVertex, {}});
                std::size_t fill = over->change.value_or(changes.size());
                if (!over->change) {
                    changes.push_back({over->firstVertex, {}, both});
                }
                changes[fill].fill = both;
                above = Layer{over->firstVertex, over->box, both, fill};
            } else {
                above = Layer{firstVertex, quad->box, *paint};
            }
        }
    }
    if (changes.empty()) {
        return false;
    }
    std::ranges::sort(changes, {}, &Change::firstVertex);
    shown.size = list.size;
    shown.pixels = list.pixels;
    shown.states = list.states;
    shown.vertices.clear();
    shown.runs.clear();
    auto change = changes.begin();
    std::size_t next = 0;
    for (const DrawRun& run : list.runs) {
        std::size_t before = shown.vertices.size();
        const auto endRun = [&] {
            if (shown.vertices.size() > before) {
                shown.runs.push_back({run.texture, run.state, shown.vertices.size() - before});
            }
        };
        const std::size_t runEnd = next + run.vertexCount;
        while (next < runEnd) {
            if (change != changes.end() && change->firstVertex == next) {
                const Quad quad = *uprightQuad(std::span(list.vertices).subspan(next, kQuadVertices));
                if (change->fill) {
                    endRun();
                    for (std::size_t corner = 0; corner < kQuadVertices; ++corner) {
                        shown.vertices.push_back({quad.corners[corner].position, {}, *change->fill});
                    }
                    shown.runs.push_back({nullptr, run.state, kQuadVertices});
                    before = shown.vertices.size();
                }
                for (const Edges& piece : change->pieces) appendPiece(quad, piece, shown.vertices);
                next += kQuadVertices;
                ++change;
                continue;
            }
            const std::size_t until =
                change != changes.end() && change->firstVertex < runEnd ? change->firstVertex : runEnd;
            shown.vertices.insert(shown.vertices.end(), list.vertices.begin() + static_cast<std::ptrdiff_t>(next),
                                  list.vertices.begin() + static_cast<std::ptrdiff_t>(until));
            next = until;
        }
        endRun();
    }
    return true;
}

} // namespace mj
