/*
 * Turns sprites, text, meshes and filled rectangles into one growing DrawList: vertices in layout
 * units, the states they are drawn with, and runs that pair a texture and a state with a count of
 * vertices. A drawing call first asks hides whether anything could show, then has use set the
 * state, and only then adds vertices, since addRun ties them to the last state. Open clips and
 * masks are stacks that shape these steps. With mark, endsLike and repeat, a stretch of one list
 * can be copied into another instead of being recorded again.
 */
#include "platform/renderer.h"

#include "platform/fonts.h"
#include "platform/text_layout.h"

#include <array>
#include <cmath>
#include <utility>

namespace mj {
namespace {

/// Text that is scaled or turned is rasterised this much finer, so that it stays sharp at any step of an animation.
constexpr float kTransformedTextDetail = 2;

// Scales each channel by the clamped alpha and rounds to the nearest byte. A red of 0.5 at alpha
// 0.5 gives 0.5 * 0.5 * 255 + 0.5 = 64.25, stored as 64, and the alpha itself becomes 128.
Color premultiplied(const Tint& tint) {
    const float alpha = std::clamp(tint.a, 0.0F, 1.0F);
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha * 255 + 0.5F);
    };
    return {channel(tint.r), channel(tint.g), channel(tint.b), channel(1)};
}

/// The four edges of a nine-grid's columns (or rows) along a length.
std::array<float, 4> gridEdges(float length, float first, float last) {
    // Borders that do not fit shrink by one factor, so that they meet without crossing: length 10
    // with borders 8 and 12 gives a factor of 0.5 and the edges 0, 4, 4, 10.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

/// The part of `whole` that `part` is of `box`.
Rect samePart(const Rect& whole, const Rect& part, const Rect& box) {
    // Divides by the size of the box, which must not be empty; drawSprite and addQuad check that
    // before they call.
    const float across = whole.width / box.width;
    const float down = whole.height / box.height;
    return {whole.x + (part.x - box.x) * across, whole.y + (part.y - box.y) * down, part.width * across,
            part.height * down};
}

Primitive primitiveOf(RenderType type) {
    if (type == kRenderPoints) {
        return Primitive::Points;
    }
    return type <= kRenderLines ? Primitive::Lines : Primitive::Triangles;
}

/// Strips, loops and fans as plain lists, which can share a batch.
std::vector<std::uint16_t> listedIndices(const Mesh& mesh) {
    const auto& indices = mesh.indices;
    std::vector<std::uint16_t> listed;
    switch (mesh.type) {
    case kRenderPoints: return indices;
    case kRenderLines:
    case kRenderTriangles:
        listed = indices;
        // Indices left over at the end make no whole line or triangle and are cut off: 8 indices
        // of a triangle list leave 6.
        listed.resize(indices.size() - indices.size() % (mesh.type == kRenderLines ? 2 : 3));
        break;
    case kRenderLineStrip:
    case kRenderLineLoop:
        for (std::size_t i = 1; i < indices.size(); ++i) {
            listed.insert(listed.end(), {indices[i - 1], indices[i]});
        }
        // With two indices, the closing line would only repeat the first one backwards.
        if (mesh.type == kRenderLineLoop && indices.size() > 2) {
            listed.insert(listed.end(), {indices.back(), indices.front()});
        }
        break;
    case kRenderTriangleStrip:
    case kRenderTriangleFan:
        for (std::size_t i = 2; i < indices.size(); ++i) {
            // Indices 0 1 2 3 give 0 1 2 and 1 2 3 as a strip, but 0 1 2 and 0 2 3 as a fan.
            listed.insert(listed.end(),
                          {indices[mesh.type == kRenderTriangleFan ? 0 : i - 2], indices[i - 1], indices[i]});
        }
        break;
    }
    return listed;
}

/// How many of the list's states the first `runs` runs use. A state after them was made for a run that has not come
/// yet, and the next state made replaces it.
std::size_t statesUsed(const DrawList& list, std::size_t runs) {
    // State indices never go down from run to run, so the last run has the highest one in use.
    return runs == 0 ? 0 : list.runs[runs - 1].state + 1;
}

} // namespace

// The clip stack starts with the whole surface, so visibleArea has an entry to read with no clip
// open, and a stack longer than one means that a clip is open.
Renderer::Renderer(Size size, PixelSize pixels)
    : m_pixelScale(size.empty() ? 1 : pixels.toSize().height / size.height), m_clips{{Rect::at({}, size)}} {
    m_list.size = size;
    m_list.pixels = pixels;
}

Renderer::Renderer(Size size, PixelSize pixels, DrawList recycled) : Renderer(size, pixels) {
    // Clearing keeps the capacity. The list gets its size and pixels before the move, as it
    // replaces the one that the first constructor filled in.
    recycled.vertices.clear();
    recycled.states.clear();
    recycled.runs.clear();
    recycled.size = size;
    recycled.pixels = pixels;
    recycled.recording = 0;
    m_list = std::move(recycled);
}

Sprite Renderer::renderToTexture(Size size, PixelSize pixels, const std::function<void(Renderer&)>& draw) {
    if (size.empty() || pixels.empty()) {
        return {.texture = nullptr, .size = size};
    }
    Renderer renderer(size, pixels);
    draw(renderer);
    // Taken once draw has returned. The texture shares ownership of the list, which so outlives
    // the local renderer.
    auto painting = std::make_shared<const DrawList>(std::move(renderer.m_list));
    return {.texture = std::make_shared<const Texture>(Texture{{}, std::move(painting)}), .size = size};
}

void Renderer::reserve(const DrawListSize& size) {
    m_list.vertices.reserve(size.vertices);
    m_list.states.reserve(size.states);
    m_list.runs.reserve(size.runs);
}

// The last run can still grow after the mark, so its vertex count is kept too; without it, repeat
// could not tell which of that run's vertices came later.
Renderer::Mark Renderer::mark() const {
    return {.vertices = m_list.vertices.size(),
            .states = m_list.states.size(),
            .runs = m_list.runs.size(),
            .lastRunVertices = m_list.runs.empty() ? 0 : m_list.runs.back().vertexCount};
}

Renderer::Setting Renderer::setting() const {
    return {
        .area = visibleArea(), .masks = m_masks.size(), .clipped = m_clips.size() > 1, .drawingMask = m_drawingMask};
}

bool Renderer::endsLike(const DrawList& from, const Mark& at) const {
    // What comes next reads only the last run and the last states: it may join the run, keep or replace the state
    // that no run uses yet, and compares a new state with the one before.
    const std::size_t used = statesUsed(m_list, m_list.runs.size());
    const std::size_t usedThen = statesUsed(from, at.runs);
    // setState leaves at most one state that no run uses, so the two differences compared here are
    // 0 or 1.
    if (m_list.runs.empty() != (at.runs == 0) || m_list.states.size() - used != at.states - usedThen) {
        return false;
    }
    if (!m_list.runs.empty() && m_list.runs.back().texture != from.runs[at.runs - 1].texture) {
        return false;
    }
    if (!m_list.states.empty() && m_list.states.back() != from.states[at.states - 1]) {
        return false;
    }
    // With an unused state at the end, setState would drop it and compare the new one with the
    // last used state, so that one has to match too. Without one, the check above has already
    // compared it.
    return used == 0 || used == m_list.states.size() || m_list.states[used - 1] == from.states[usedThen - 1];
}

// The list in `from` must not be this renderer's own, since vertices are inserted here from
// iterators into it.
void Renderer::repeat(const DrawList& from, const Mark& begin, const Mark& end) {
    const auto offset = [](std::size_t index) { return static_cast<std::ptrdiff_t>(index); };
    m_list.vertices.insert(m_list.vertices.end(), from.vertices.begin() + offset(begin.vertices),
                           from.vertices.begin() + offset(end.vertices));
    // A state that no run used yet may have been replaced there, and otherwise it equals the one here.
    const std::size_t used = statesUsed(m_list, m_list.runs.size());
    const std::size_t usedThen = statesUsed(from, begin.runs);
    m_list.states.resize(used);
    m_list.states.insert(m_list.states.end(), from.states.begin() + offset(usedThen),
                         from.states.begin() + offset(end.states));
    // No run began between the marks, so what was drawn there only made the last run longer.
    if (end.runs == begin.runs) {
        if (begin.runs > 0) {
            m_list.runs.back().vertexCount += end.lastRunVertices - begin.lastRunVertices;
        }
        return;
    }
    // The run it went on with grew only until the first of its own began.
    if (begin.runs > 0) {
        m_list.runs.back().vertexCount += from.runs[begin.runs - 1].vertexCount - begin.lastRunVertices;
    }
    for (std::size_t run = begin.runs; run < end.runs; ++run) {
        m_list.runs.push_back(from.runs[run]);
        // Carries the index over to this list: with usedThen at 5 and used at 2, state 6 becomes
        // 3. A run that went on with the last used state, 4, becomes 1.
        m_list.runs.back().state = m_list.runs.back().state - usedThen + used;
    }
    // The last run copied may have grown in `from` after the end mark, so its count goes back to
    // what it was there.
    m_list.runs.back().vertexCount = end.lastRunVertices;
}

void Renderer::drawSprite(const Sprite& sprite, Size size, const Matrix& matrix, const Paint& paint,
                          const std::optional<Insets>& grid) {
    if (!sprite.texture || size.empty() || hides(paint, matrix)) {
        return;
    }
    const Color color = use(paint, matrix, size, sprite.filter);
    if (!grid || *grid == Insets{} || sprite.size.empty()) {
        addQuad(sprite.texture, Rect::at({}, size), sprite.region, matrix, color);
        return;
    }
    // The borders are fitted to the sprite first, and the widths that come out are then fitted to
    // the drawn size. A sprite 30 wide with borders of 10, drawn 100 wide, has source edges 0, 10,
    // 20, 30 and drawn edges 0, 10, 90, 100.
    const auto sourceXs = gridEdges(sprite.size.width, grid->left, grid->right);
    const auto sourceYs = gridEdges(sprite.size.height, grid->top, grid->bottom);
    const auto xs = gridEdges(size.width, sourceXs[1], sprite.size.width - sourceXs[2]);
    const auto ys = gridEdges(size.height, sourceYs[1], sprite.size.height - sourceYs[2]);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [row, column](const auto& across, const auto& down) {
                return Rect{across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
            };
            const Rect region = samePart(sprite.region, cell(sourceXs, sourceYs), Rect::at({}, sprite.size));
            addQuad(sprite.texture, cell(xs, ys), region, matrix, color);
        }
    }
}

void Renderer::drawText(const TextLayout& text, const Matrix& matrix, const Paint& paint) {
    if (text.lines.empty() || hides(paint, matrix)) {
        return;
    }
    const Color color = use(paint, matrix, text.size, kFilterLinear);
    // Coloured glyphs keep their own colours and take only the opacity; in premultiplied colour,
    // fading scales all four channels alike.
    const Color opacity{color.a, color.a, color.a, color.a};
    const bool upright = matrix.axisAligned() && matrix.a == 1 && matrix.d == 1;
    const float detail = m_pixelScale * (upright ? 1 : kTransformedTextDetail);
    // At a font size of 12 and a pixel scale of 1.5, upright text gets glyphs of 18 pixels and
    // other text gets 36.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(text.font.size * detail)), 1, kLargestGlyph);
    // Layout units per glyph pixel. Upright text uses the size of a surface pixel, so that
    // rounding the glyph size does not stretch it: size 12.5 at scale 1 is rasterised at 13 and
    // drawn at 13. A size that reached kLargestGlyph is stretched to the font size instead.
    const float unit =
        upright && pixelSize < kLargestGlyph ? 1 / m_pixelScale : text.font.size / static_cast<float>(pixelSize);
    // Upright glyphs land on whole pixels, or filtering would smear them.
    const auto snapped = [&](Vec2 point) {
        // The shift is found in pixels and added before the matrix is applied, which works because
        // an upright matrix passes it on unchanged. At a scale of 2, a pixel position of 10.4
        // rounds to 10 and moves the point by -0.2 units.
        const Vec2 pixel = matrix.apply(point) * m_pixelScale;
        return upright ? point + (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / m_pixelScale : point;
    };
    // Glyphs are kept for good, so what was found for this text stays valid.
    std::size_t next = 0;
    for (const TextLine& line : text.lines) {
        // Moves on even for lines that are skipped below, so that a character keeps its place in
        // drawnGlyphs: after a first line of 5 characters, the second starts at 5.
        const std::size_t first = std::exchange(next, next + line.characters.size());
        if (matrix.bounds(line.box).intersection(visibleArea()).empty()) {
            continue;
        }
        if (text.drawnGlyphs.size() < next) {
            text.drawnGlyphs.resize(next);
        }
        for (std::size_t index = 0; index < line.characters.size(); ++index) {
            const PlacedCharacter& character = line.characters[index];
            TextLayout::DrawnGlyph& drawn = text.drawnGlyphs[first + index];
            // A remembered glyph counts only while code, face and pixel size all match, so a
            // change of text, font or scale looks it up anew.
            if (!drawn.glyph || drawn.code != character.code || drawn.face != text.font.face ||
                drawn.pixelSize != pixelSize) {
                drawn = {character.code, text.font.face, pixelSize,
                         &glyphOf(text.font.face, pixelSize, character.code)};
            }
            const Glyph& glyph = *drawn.glyph;
            const Vec2 corner = snapped({character.x, line.baseline}) + glyph.box.origin() * unit;
            addQuad(glyph.texture, Rect::at(corner, glyph.box.size() * unit), {0, 0, 1, 1}, matrix,
                    glyph.coloured ? opacity : color);
        }
        if (text.font.underline) {
            const Rect rule = text.underlineOf(line);
            // Rounded to whole pixels, but at least one: a rule 0.2 units high at a scale of 2
            // covers 0.4 pixels, becomes 1, and is drawn 0.5 units thick.
            const float thickness = std::max(1.0F, std::round(rule.height * m_pixelScale)) / m_pixelScale;
            addQuad(nullptr, Rect::at(snapped(rule.origin()), {rule.width, thickness}), {}, matrix, color);
        }
    }
}

void Renderer::drawMesh(const Mesh& mesh, const Matrix& matrix, const Paint& paint) {
    const std::size_t count = mesh.vertices.size();
    const auto outOfRange = [count](std::uint16_t index) { return index >= count; };
    // One index past the vertices drops the whole mesh, as the loop below reads them without a
    // check.
    if (hides(paint, matrix) || std::ranges::any_of(mesh.indices, outOfRange)) {
        return;
    }
    const Color color = use(paint, matrix, {1, 1}, mesh.sprite.filter, primitiveOf(mesh.type));
    // With an offset, use puts the tint into the state, so it must not go into the vertex colours
    // as well.
    const Tint tint = paint.offset == ColorOffset{} ? paint.tint : Tint{};
    const bool textured = mesh.sprite.texture && mesh.textureCoords.size() >= count;
    const Rect& region = mesh.sprite.region;
    const auto indices = listedIndices(mesh);
    for (const std::uint16_t index : indices) {
        const Vec2 uv = textured ? mesh.textureCoords[index] : Vec2{};
        // Each index writes a vertex of its own, so one that two triangles share is written twice.
        // Vertices beyond the mesh's colours take the colour of the paint.
        m_list.vertices.push_back({matrix.apply(mesh.vertices[index]),
                                   {region.x + uv.x * region.width, region.y + uv.y * region.height},
                                   index < mesh.colors.size() ? premultiplied(mesh.colors[index] * tint) : color});
    }
    addRun(textured ? mesh.sprite.texture : nullptr, indices.size());
}

void Renderer::fillRect(const Rect& rect, const Matrix& matrix, const Paint& paint) {
    if (!rect.empty() && !hides(paint, matrix)) {
        // The corner of the rectangle moves into the matrix, so that the box given to use starts
        // at (0, 0). As an argument, use runs before addQuad can add to a run.
        const Matrix placed = matrix * Matrix::translation(rect.origin());
        addQuad(nullptr, Rect::at({}, rect.size()), {}, placed, use(paint, placed, rect.size(), kFilterLinear));
    }
}

void Renderer::pushClip(const Rect& rect, const Matrix& matrix) {
    // A clip's area is an upright rectangle, so a turned clip becomes a mask for its exact shape,
    // with its bounds as the area. While a mask's shape is being recorded, the bounds alone apply.
    const bool turned = !matrix.axisAligned() && !m_drawingMask;
    if (turned) {
        pushMask([&] { fillRect(rect, matrix, {}); });
    }
    // Cutting it to the area below means that only the top of the stack has to be read.
    m_clips.push_back({rect.empty() ? Rect{} : matrix.bounds(rect).intersection(visibleArea()), turned});
}

void Renderer::popClip() {
    // A clip that made a mask takes it away again, so clips and masks must be popped in the
    // reverse order of their pushes.
    const bool masked = m_clips.back().masked;
    m_clips.pop_back();
    if (masked) {
        popMask();
    }
}

void Renderer::pushMask(const std::function<void()>& drawShape) {
    const std::size_t first = m_list.vertices.size();
    // The old value is put back later, not false, as a shape may push a mask of its own while an
    // outer one is being recorded.
    const bool wasDrawingMask = std::exchange(m_drawingMask, true);
    drawShape();
    m_drawingMask = wasDrawingMask;

    Vec2 low{m_list.size.width, m_list.size.height};
    Vec2 high;
    for (std::size_t i = first; i < m_list.vertices.size(); ++i) {
        const Vec2 point = m_list.vertices[i].position;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Pushed after the shape is drawn, so the shape has the depth of the masks around it and what
    // follows is one deeper. The margin is 1 unit on each side: a shape from 10 to 20 gives 9 with
    // a width of 12.
    m_masks.push_back({low.x - 1, low.y - 1, high.x - low.x + 2, high.y - low.y + 2});
}

void Renderer::popMask() {
    // The mask leaves the stack last, so the depth given here still counts it.
    setState({.stencil = StencilUse::Lower, .maskDepth = static_cast<int>(m_masks.size())});
    // Makes the whole surface the area for this quad, since a narrower clip would cut it and leave
    // part of the mask standing.
    m_clips.push_back(m_clips.front());
    addQuad(nullptr, m_masks.back(), {}, {}, kWhite);
    m_clips.pop_back();
    m_masks.pop_back();
}

bool Renderer::hides(const Paint& paint, const Matrix& matrix) const {
    // A mask's shape is drawn without its paint's tint, so a transparent paint does not rule it
    // out. The matrix needs an inverse because use and addQuad may ask for it.
    const bool transparent = paint.tint.a <= 0 && paint.offset.a <= 0 && !m_drawingMask;
    return transparent || !matrix.invertible() || visibleArea().empty();
}

Color Renderer::use(const Paint& paint, const Matrix& matrix, Size box, Filter filter,
                    std::optional<Primitive> meshPrimitive) {
    // Most sprites and texts keep the state of the one before, with a plain paint: the state made below is then only
    // compared with it, without being made.
    const bool plain = !meshPrimitive && !m_drawingMask && paint.shape == nullptr && paint.shading == Shading{} &&
                       paint.offset == ColorOffset{} && (m_clips.size() == 1 || matrix.axisAligned());
    if (plain && !m_list.states.empty()) {
        // Only these four fields change and the others keep their defaults, which is why plain
        // rules out shapes, shadings, offsets, meshes, masks being drawn and scissors. A new field
        // that use fills from the paint has to be added here or ruled out above.
        m_plainState.filter = filter;
        m_plainState.blend = paint.blend;
        m_plainState.gray = paint.gray;
        m_plainState.maskDepth = static_cast<int>(m_masks.size());
        if (m_list.states.back() == m_plainState) {
            return premultiplied(paint.tint);
        }
    }
    DrawState state{.primitive = meshPrimitive.value_or(Primitive::Triangles),
                    .filter = filter,
                    .maskDepth = static_cast<int>(m_masks.size())};
    // Upright quads are cut to the clip in addQuad, so that a clip does not end their batch.
    if (m_clips.size() > 1 && (meshPrimitive || !matrix.axisAligned())) {
        state.scissor = visibleArea();
    }
    if (m_drawingMask) {
        state.stencil = StencilUse::Raise;
        setState(state);
        return kWhite;
    }
    state.blend = paint.blend;
    state.gray = paint.gray;
    state.shading = paint.shading;
    if (paint.shape != nullptr) {
        state.shape = *paint.shape;
    }
    if (state.shape.texture || paint.shading.program == Program::Flash || paint.shading.program == Program::Frost) {
        // Maps the surface's layout units to 0..1 across the box: with a box of 200 by 100 and an
        // identity matrix, (50, 50) becomes (0.25, 0.5). It is set only where needed, as it
        // changes with the position and would end the batch at each sprite.
        state.toBox = (matrix * Matrix::scaling(box.width, box.height)).inverse();
    }
    const bool hasOffset = paint.offset != ColorOffset{};
    if (hasOffset) {
        state.offset = paint.offset;
        state.offsetTint = paint.tint;
    }
    setState(state);
    return hasOffset ? kWhite : premultiplied(paint.tint);
}

void Renderer::setState(const DrawState& state) {
    auto& states = m_list.states;
    const std::size_t used = m_list.runs.empty() ? 0 : m_list.runs.back().state + 1;
    // A state that no run has used yet is replaced; most sprites keep the last one.
    if (states.size() > used) {
        states.resize(used);
    }
    // With A used and B not, asking for A again drops B and finds A at the end, so the last run
    // can go on.
    if (states.empty() || states.back() != state) {
        states.push_back(state);
    }
}

void Renderer::addQuad(const std::shared_ptr<const Texture>& texture, Rect rect, Rect region, const Matrix& matrix,
                       Color color) {
    if (rect.empty()) {
        return;
    }
    const Rect covered = matrix.bounds(rect);
    const Rect& area = visibleArea();
    if (covered.intersection(area).empty()) {
        return;
    }
    const bool overhangs =
        covered.x < area.x || covered.y < area.y || covered.right() > area.right() || covered.bottom() > area.bottom();
    if (overhangs && matrix.axisAligned() && m_clips.size() > 1) {
        // The region is cut in the same proportion, so the picture stays in place: a quad from 0
        // to 10 under a clip that begins at 5 keeps its right half and the region's. A state's
        // toBox still fits, as it was made from the uncut box.
        const Rect kept = rect.intersection(matrix.inverse().bounds(area));
        region = samePart(region, kept, rect);
        rect = kept;
    }
    const Vertex topLeft{matrix.apply(rect.origin()), region.origin(), color};
    const Vertex topRight{matrix.apply({rect.right(), rect.y}), {region.right(), region.y}, color};
    const Vertex bottomLeft{matrix.apply({rect.x, rect.bottom()}), {region.x, region.bottom()}, color};
    const Vertex bottomRight{matrix.apply({rect.right(), rect.bottom()}), {region.right(), region.bottom()}, color};
    const std::array corners{topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight};
    m_list.vertices.insert(m_list.vertices.end(), corners.begin(), corners.end());
    addRun(texture, corners.size());
}

void Renderer::addRun(const std::shared_ptr<const Texture>& texture, std::size_t vertexCount) {
    // Needs a state in the list, so use or setState has to come first; with none, the index would
    // wrap around.
    const std::size_t state = m_list.states.size() - 1;
    if (m_list.runs.empty() || m_list.runs.back().state != state || m_list.runs.back().texture != texture) {
        m_list.runs.push_back({texture, state, 0});
    }
    // The counts of all runs add up to the number of vertices, so a caller passes exactly as many
    // as it has just appended.
    m_list.runs.back().vertexCount += vertexCount;
}

} // namespace mj
