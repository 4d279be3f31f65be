#include "platform/gl/gpu.h"

#include "platform/gl/occlusion.h"

#include <GLES2/gl2.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

namespace mj {
namespace {

// Colours are premultiplied, so the source factor "source alpha" has been applied already.
constexpr std::array<GLenum, 8> kSourceFactors{GL_ZERO,      GL_ONE,
                                               GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                               GL_ONE,       GL_ONE_MINUS_SRC_ALPHA,
                                               GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
constexpr std::array<GLenum, 8> kDestinationFactors{GL_ZERO,      GL_ONE,
                                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
constexpr std::array<GLenum, 3> kPrimitives{GL_TRIANGLES, GL_LINES, GL_POINTS};
constexpr std::array<GLenum, 3> kStencilOperations{GL_KEEP, GL_INCR, GL_DECR};
/// Two triangles.
constexpr std::size_t kQuadVertices = 6;

template <class Enum, std::size_t Count>
GLenum lookUp(const std::array<GLenum, Count>& table, Enum value) {
    return table.at(static_cast<std::size_t>(value));
}

void enable(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

GLint rounded(float value) {
    return static_cast<GLint>(std::lround(value));
}

/// Covering this many screens, the first calls of a frame are handed to the driver while the rest is given.
constexpr float kHandOverScreens = 1;

bool usesStencil(const DrawState& state) {
    return state.maskDepth > 0 || state.stencil != StencilUse::Test;
}

/// True when an opaque texel drawn with this state replaces what is under it, as long as the vertices are opaque too.
bool replaces(const DrawState& state) {
    return state.blend == Blend{} && state.offset == ColorOffset{} && !state.shape.texture;
}

/// True when an opaque texel replaces what is under it, so that blending, slow in software, can be left off.
bool covers(bool replacing, std::span<const Vertex> vertices) {
    return replacing && std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

/// True when a state's program does no more than sample and tint, so that a quad of plain colour can leave out the
/// sampling.
bool tintsOnly(const DrawState& state) {
    return state.primitive == Primitive::Triangles && state.shading.program == Program::Image && !state.gray &&
           state.offset == ColorOffset{} && !state.shape.texture && state.stencil != StencilUse::Raise;
}

/// A quad of plain colour this large is drawn on its own, without sampling, as a shade over the screen is: on a
/// software rasteriser each of its many pixels costs less, and a draw call more costs little beside them.
bool largeQuad(std::span<const Vertex> vertices, float pixelScale) {
    constexpr float kLeastPlainPixels = 256 * 256;
    if (vertices.size() != kQuadVertices) {
        return false;
    }
    const Vec2 across = (vertices[1].position - vertices[0].position) * pixelScale;
    const Vec2 down = (vertices[2].position - vertices[0].position) * pixelScale;
    return std::abs(across.x * down.y - across.y * down.x) >= kLeastPlainPixels;
}

/// True when a texel with no alpha leaves the pixel as it was, so that quads can leave such texels out.
bool skipsTransparency(const DrawState& state) {
    const bool blurred =
        state.shading.program == Program::BlurVertical || state.shading.program == Program::BlurHorizontal;
    const bool keeps = state.blend.destination == kBlendDstOneMinusSrcAlpha || state.blend.destination == kBlendDstOne;
    return keeps && !blurred && state.primitive == Primitive::Triangles;
}

/// The corners of a quad as the renderer records it: top left, top right, bottom left, then bottom left, top right,
/// bottom right, with one colour, reading a part of its texture that is not a line or a point.
bool recordedQuad(std::span<const Vertex> quad) {
    const Vertex& topLeft = quad[0];
    const Vertex& topRight = quad[1];
    const Vertex& bottomLeft = quad[2];
    const Vertex& bottomRight = quad[5];
    const Vec2 low = topLeft.uv;
    const Vec2 high = bottomRight.uv;
    return quad[3] == bottomLeft && quad[4] == topRight && topRight.uv == Vec2{high.x, low.y} &&
           bottomLeft.uv == Vec2{low.x, high.y} && low.x != high.x && low.y != high.y &&
           topRight.color == topLeft.color && bottomLeft.color == topLeft.color && bottomRight.color == topLeft.color;
}

/// Appends the pieces of a recorded quad, their texture coordinates where the placement has them.
void appendPieces(std::span<const Vertex> quad, const Placement& placement, std::span<const QuadCut::Piece> pieces,
                  std::vector<Vertex>& out) {
    const Vertex& topLeft = quad[0];
    const Vec2 across = quad[1].position - topLeft.position;
    const Vec2 down = quad[2].position - topLeft.position;
    for (const QuadCut::Piece& piece : pieces) {
        const auto corner = [&](float x, float y, float u, float v) {
            return Vertex{topLeft.position + across * x + down * y, placement.map({u, v}), topLeft.color};
        };
        const Edges& along = piece.along;
        const Edges& uv = piece.uv;
        const Vertex cutTopLeft = corner(along.left, along.top, uv.left, uv.top);
        const Vertex cutTopRight = corner(along.right, along.top, uv.right, uv.top);
        const Vertex cutBottomLeft = corner(along.left, along.bottom, uv.left, uv.bottom);
        out.insert(out.end(), {cutTopLeft, cutTopRight, cutBottomLeft, cutBottomLeft, cutTopRight,
                               corner(along.right, along.bottom, uv.right, uv.bottom)});
    }
}

/// Appends a recorded quad as it shows, its texture coordinates where the placement has them, cut into the `joined`
/// pieces where asked and there are such.
void appendShown(std::span<const Vertex> quad, const PlacedQuad& placed, std::vector<Vertex>& out, bool joined) {
    const Placement& placement = placed.placement;
    if (placed.cut.whole) {
        // Written in place, as most quads are drawn whole and one check of the room serves all six corners.
        const std::size_t first = out.size();
        out.resize(first + kQuadVertices);
        Vertex* corner = out.data() + first;
        for (const Vertex& vertex : quad) {
            *corner++ = {vertex.position, placement.map(vertex.uv), vertex.color};
        }
        return;
    }
    appendPieces(quad, placement, joined ? placed.cut.joined : placed.cut.pieces, out);
}

/// True when a quad shows its texels one to a pixel, upright, unturned and on the pixels' grid, as a bar along the
/// screen's edge does, so that each of its pixels samples a texel's middle: cut anywhere along the texels' edges, its
/// pieces give the very pixels that it gives whole.
bool texelForPixel(std::span<const Vertex> quad, const Placement& placement, float pixelScale) {
    constexpr float kRounding = 1e-3F;
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < kRounding; };
    const Vec2 from = quad[0].uv;
    const Vec2 to = quad[5].uv;
    const Vec2 corner = quad[0].position * pixelScale;
    const Vec2 far = quad[5].position * pixelScale;
    const PixelSize size = placement.texture->size();
    const Vec2 texels{placement.region.width * static_cast<float>(size.width),
                      placement.region.height * static_cast<float>(size.height)};
    return quad[1].position.y == quad[0].position.y && quad[2].position.x == quad[0].position.x && from.x < to.x &&
           from.y < to.y && whole(corner.x) && whole(corner.y) && whole(from.x * texels.x) &&
           whole(from.y * texels.y) && std::abs((far.x - corner.x) - (to.x - from.x) * texels.x) < kRounding &&
           std::abs((far.y - corner.y) - (to.y - from.y) * texels.y) < kRounding;
}

/// How a large quad of a picture that is opaque in parts, drawn texel for pixel so that its opaque texels replace what
/// is beneath, parts into what is drawn without blending and what blends; none when too little of it is opaque.
std::optional<OpaqueSplit> splitByOpacity(TextureStore& textures, const Texture* texture, std::span<const Vertex> quad,
                                          const PlacedQuad& placed, Size drawn, float pixelScale) {
    // Less than this saves less than the draw call that it may take.
    constexpr float kLeastOpaquePixels = 256 * 256;
    if (placed.placement.opaque || drawn.width * drawn.height < kLeastOpaquePixels ||
        !texelForPixel(quad, placed.placement, pixelScale)) {
        return std::nullopt;
    }
    const Vec2 from = quad[0].uv;
    const Vec2 to = quad[5].uv;
    const std::vector<Edges> opaque = textures.opaqueParts(texture, {from.x, from.y, to.x - from.x, to.y - from.y});
    if (opaque.empty()) {
        return std::nullopt;
    }
    OpaqueSplit split = splitOpaque(placed.cut, from, to, drawn, opaque, kLeastOpaquePixels);
    return split.opaque.empty() ? std::nullopt : std::optional(std::move(split));
}

/// The part of the texture that the vertices read.
Rect textureBounds(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().uv;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.uv.x), std::min(low.y, vertex.uv.y)};
        high = {std::max(high.x, vertex.uv.x), std::max(high.y, vertex.uv.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Adds the vertices from `first` on, which follow the last batch's, to it when they are drawn alike, or else begins a
/// batch with them; the batch gives the rest.
template <class Batch>
void addBatch(std::vector<Batch>& batches, const DrawState* state, const Batch& batch, std::size_t first) {
    Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last != nullptr && last->state == state && last->texture == batch.texture && last->opaque == batch.opaque &&
        last->plain == batch.plain) {
        last->count += batch.count;
    } else {
        Batch& added = batches.emplace_back(batch);
        added.state = state;
        added.first = first;
    }
}

} // namespace

Gpu::Gpu() : m_textures([this](const DrawList& painting, const GlTexture& texture) { paint(painting, texture); }) {
    glDisable(GL_DITHER);
    for (const GLuint attribute : {kPositionAttribute, kTexCoordAttribute, kColorAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Gpu::paint(const DrawList& painting, const GlTexture& texture) {
    // Grown by whole tiles of the software driver, so that paintings of about one size share one.
    constexpr int kGrowth = 64;
    const PixelSize size = texture.size();
    const PixelSize held = m_canvas ? m_canvas->texture->size() : PixelSize{};
    if (size.width > held.width || size.height > held.height) {
        if (m_canvas) {
            m_outgrown.push_back(std::move(*m_canvas));
        }
        const auto grown = [](int side, int wanted) {
            return std::max(side, (wanted + kGrowth - 1) / kGrowth * kGrowth);
        };
        auto canvas =
            std::make_unique<GlTexture>(PixelSize{grown(held.width, size.width), grown(held.height, size.height)});
        auto framebuffer = std::make_unique<GlFramebuffer>(*canvas);
        m_canvas.emplace(Canvas{std::move(canvas), std::move(framebuffer)});
    }
    // A painting within this one, painted as this one is batched, may outgrow the canvas, which then stays until the
    // frame is drawn.
    m_painted = true;
    const GlTexture& canvas = *m_canvas->texture;
    draw(painting, {.framebuffer = m_canvas->framebuffer->name(),
                    .viewport = Rect::at({}, size.toSize()),
                    .clearAlpha = 0,
                    .painting = true});
    texture.copy(canvas, 0, 0, size, 0, 0);
}

void Gpu::drawToWindow(const DrawList& list, const Rect& viewport) {
    drawFrame(list, {.viewport = viewport, .bottomUp = true});
}

void Gpu::drawOffscreen(const DrawList& list) {
    if (!m_offscreen || m_offscreen->size() != list.pixels) {
        m_offscreenFramebuffer.reset();
        m_offscreenFramebuffer.emplace(m_offscreen.emplace(list.pixels));
    }
    drawFrame(list, {.framebuffer = m_offscreenFramebuffer->name(), .viewport = Rect::at({}, list.pixels.toSize())});
    glFinish();
    // Finished, it is as good as shown.
    afterShown();
}

Bitmap Gpu::readOffscreen() const {
    Bitmap bitmap = Bitmap::filled(m_offscreen.value().size(), {});
    glBindFramebuffer(GL_FRAMEBUFFER, m_offscreenFramebuffer->name());
    glReadPixels(0, 0, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // A screen shows the colours whatever blending has left in the alpha channel.
    for (Color& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

void Gpu::makeSheetsWith(std::unique_ptr<SharedGlContext> context) {
    if (context) {
        m_textures.makeSheetsWith(std::make_unique<SheetMaker>(std::move(context), TextureStore::kSheetSize));
    }
}

void Gpu::finish() {
    glFinish();
}

void Gpu::copyWindow(PixelSize size, std::vector<std::uint32_t>& frame) {
    // Four bytes a pixel hold any layout that the driver reads in, with rows aligned to four.
    frame.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    GLint format = GL_RGBA;
    GLint type = GL_UNSIGNED_BYTE;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.width, size.height, static_cast<GLenum>(format), static_cast<GLenum>(type), frame.data());
}

void Gpu::drawFrame(const DrawList& list, const Target& target) {
    m_drawCalls = 0;
    m_readDrawnInto = false;
    m_breakdown.clear();
    const auto started = std::chrono::steady_clock::now();
    m_textures.beginFrame();
    const bool covered =
        hideCovered(list,
                    {.opaqueParts = [this](const Texture* texture,
                                           const Rect& part) { return m_textures.opaqueParts(texture, part); },
                     .flatColour = [this](const Texture* texture,
                                          const Rect& part) { return m_textures.flatColour(texture, part); },
                     .cutGrid =
                         [this](const Texture* texture) {
                             const auto grid = m_textures.cutGrid(texture);
                             return grid ? std::optional(CutGrid{grid->first, grid->second}) : std::nullopt;
                         }},
                    m_shown);
    const auto hidden = std::chrono::steady_clock::now() - started;
    draw(covered ? m_shown : list, target);
    m_outgrown.clear();
    // Paintings come in bursts, as a popup opens; the canvas is let go of after a frame without any.
    if (!std::exchange(m_painted, false)) {
        m_canvas.reset();
    }
    m_batchingTime += hidden;
    const std::uint64_t revision = m_textures.revision();
    m_textures.endFrame();
    if (m_textures.revision() != revision) {
        // Nothing of it can be taken over, and it would hold the textures that the store let go of.
        m_kept.clear();
        m_making.clear();
    }
    // What the textures did meanwhile for frames to come is as much batching as what they did for this one.
    m_batchingTime += m_textures.lastWork().ahead;
}

void Gpu::draw(const DrawList& list, const Target& target) {
    // First, because placing a texture may draw its painting into another target.
    const auto started = std::chrono::steady_clock::now();
    // Kept from frame to frame, so that batching allocates nothing; a painting drawn meanwhile has its own.
    Batches taken;
    if (target.painting) {
        taken = std::move(m_batches);
        batch(list, taken);
    } else {
        batchReusing(list);
    }
    const auto& [vertices, batches] = target.painting ? taken : m_kept.batches;
    // A painting drawn meanwhile has set it first; the frame's own list sets it last, and its time includes the
    // painting.
    m_batchingTime = std::chrono::steady_clock::now() - started;

    const Rect& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(rounded(viewport.x), rounded(viewport.y), rounded(viewport.width), rounded(viewport.height));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, target.clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT | (std::ranges::any_of(list.states, usesStencil) ? GL_STENCIL_BUFFER_BIT : 0));
    if (!vertices.empty()) {
        drawBatches(list, vertices, batches, target);
    }
    if (target.painting) {
        // Without the textures that its batches hold, which may be let go of before the next frame.
        taken.batches.clear();
        m_batches = std::move(taken);
    }
}

void Gpu::drawBatches(const DrawList& list, const std::vector<Vertex>& vertices, const std::vector<Batch>& batches,
                      const Target& target) {
    const Rect& viewport = target.viewport;
    const float up = target.bottomUp ? -1 : 1;
    const Matrix projection{2 / list.size.width, 0, 0, up * 2 / list.size.height, -1, -up};
    const Matrix toPixels =
        Matrix::translation(viewport.center()) * Matrix::scaling(viewport.width / 2, viewport.height / 2) * projection;
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().position);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices.front().uv);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices.front().color);
    // A painting is drawn in the midst of batching the frame, which is handed over whole.
    const std::optional<std::size_t> handOver =
        target.painting ? std::nullopt : handOverAfter(vertices, batches, list.size);
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        drawBatch(batch, projection, toPixels);
        if (index == handOver) {
            glFlush();
        }
        if (!target.painting) {
            m_readDrawnInto = m_readDrawnInto || batch.texture->drawnInto() ||
                              (batch.shape.texture && batch.shape.texture->drawnInto());
        }
        if (m_keepBreakdown) {
            DrawCallFigures& figures = m_breakdown.emplace_back(measureDrawCall(
                *batch.state, std::span(vertices).subspan(batch.first, batch.count), toPixels, viewport));
            figures.texture = batch.texture->name();
            figures.textureSize = batch.texture->size();
            figures.blended = !batch.opaque;
            if (batch.plain) figures.program = "plain";
            figures.painting = target.painting;
            figures.handedOver = index == handOver;
        }
    }
}

std::optional<std::size_t> Gpu::handOverAfter(const std::vector<Vertex>& vertices, const std::vector<Batch>& batches,
                                              Size size) {
    const float screenful = kHandOverScreens * size.width * size.height;
    float covered = 0;
    // After the last, the frame is handed over in any case.
    for (std::size_t index = 0; index + 1 < batches.size(); ++index) {
        const Batch& batch = batches[index];
        if (batch.state->primitive != Primitive::Triangles) continue;
        for (std::size_t first = batch.first; first + 3 <= batch.first + batch.count; first += 3) {
            // Half the box around a triangle, on the screen: the triangles of an upright quad cover that.
            const Vec2 start = vertices[first].position;
            Edges box{start.x, start.y, start.x, start.y};
            for (std::size_t corner = first + 1; corner < first + 3; ++corner) {
                const Vec2 at = vertices[corner].position;
                box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                       std::max(box.bottom, at.y)};
            }
            const float width = std::min(box.right, size.width) - std::max(box.left, 0.0F);
            const float height = std::min(box.bottom, size.height) - std::max(box.top, 0.0F);
            if (width > 0 && height > 0) covered += width * height / 2;
        }
        if (covered >= screenful) return index;
    }
    return std::nullopt;
}

void Gpu::batch(const DrawList& list, Batches& result) {
    result.vertices.clear();
    result.batches.clear();
    result.vertices.reserve(list.vertices.size());
    std::size_t next = 0;
    for (const DrawRun& run : list.runs) {
        batchRun(list, run, std::span(list.vertices).subspan(next, run.vertexCount), result);
        next += run.vertexCount;
    }
}

void Gpu::Kept::clear() {
    recorded.clear();
    states.clear();
    runs.clear();
    pieces.clear();
    marks.clear();
    quads.clear();
    batches.vertices.clear();
    batches.batches.clear();
}

/// Sound because a run's batches follow from its texture, its state, its recorded vertices and the list's scale alone,
/// besides what the texture store gave, which its revision vouches for; a texture cannot end while a list draws it.
/// A run that changed is batched afresh, and the search for the next one that is the same goes on past it.
void Gpu::batchReusing(const DrawList& list) {
    Kept& made = m_making;
    const Kept& before = m_kept;
    made.clear();
    made.size = list.size;
    made.pixels = list.pixels;
    made.recorded.assign(list.vertices.begin(), list.vertices.end());
    made.states.assign(list.states.begin(), list.states.end());
    made.batches.vertices.reserve(list.vertices.size());
    m_sameStates.assign(list.states.size(), kNoState);
    Batches& result = made.batches;
    const bool reusing = m_reuse && before.size == list.size && before.pixels == list.pixels;
    m_runsReused = 0;
    // Runs that followed one another the frame before as well are taken over together: the kept runs from `from` to
    // `to`, for the runs of this list from `firstRun` on, whose vertices begin at `firstRecorded`.
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t firstRun = 0;
    std::size_t firstRecorded = 0;
    const auto takeOver = [&] {
        if (from == to) {
            return;
        }
        const KeptRun& first = before.runs[from];
        const KeptRun& last = before.runs[to - 1];
        const std::size_t shownAt = result.vertices.size();
        const auto shown = Slice::spanning(first.shown, last.shown).of(before.batches.vertices);
        result.vertices.insert(result.vertices.end(), shown.begin(), shown.end());
        const std::size_t marksAt = made.marks.size();
        const auto marks = Slice::spanning(first.marks, last.marks).of(before.marks);
        m_textures.markDrawn(marks);
        made.marks.insert(made.marks.end(), marks.begin(), marks.end());
        const std::size_t piecesAt = made.pieces.size();
        const auto pieces = Slice::spanning(first.pieces, last.pieces).of(before.pieces);
        made.pieces.insert(made.pieces.end(), pieces.begin(), pieces.end());
        const std::size_t quadsAt = made.quads.size();
        const auto quads = Slice::spanning(first.quads, last.quads).of(before.quads);
        made.quads.insert(made.quads.end(), quads.begin(), quads.end());
        std::size_t vertex = shownAt;
        for (std::size_t index = from; index < to; ++index) {
            const KeptRun& old = before.runs[index];
            const DrawRun& run = list.runs[firstRun + index - from];
            KeptRun& kept = made.runs.emplace_back(old);
            kept.state = run.state;
            kept.recorded = old.recorded.moved(first.recorded.first, firstRecorded);
            kept.shown = old.shown.moved(first.shown.first, shownAt);
            kept.pieces = old.pieces.moved(first.pieces.first, piecesAt);
            kept.marks = old.marks.moved(first.marks.first, marksAt);
            kept.quads = old.quads.moved(first.quads.first, quadsAt);
            const DrawState& state = list.states[run.state];
            for (const Batch& piece : old.pieces.of(before.pieces)) {
                addBatch(result.batches, &state, piece, vertex);
                vertex += piece.count;
            }
        }
        m_runsReused += to - from;
        from = to;
    };
    std::size_t next = 0;
    std::size_t expected = 0;
    for (std::size_t index = 0; index < list.runs.size(); ++index) {
        const DrawRun& run = list.runs[index];
        const auto recorded = std::span(list.vertices).subspan(next, run.vertexCount);
        const KeptRun* same = reusing ? sameRun(list, run, recorded, expected) : nullptr;
        if (same != nullptr) {
            const auto at = static_cast<std::size_t>(same - before.runs.data());
            if (at != to) {
                takeOver();
            }
            if (from == to) {
                from = at;
                to = at;
                firstRun = index;
                firstRecorded = next;
            }
            to = at + 1;
        } else {
            takeOver();
            KeptRun& kept = made.runs.emplace_back(KeptRun{.texture = run.texture,
                                                           .textureAt = run.texture.get(),
                                                           .state = run.state,
                                                           .recorded = {next, run.vertexCount},
                                                           .revision = m_textures.revision(),
                                                           .shown = {result.vertices.size()},
                                                           .pieces = {made.pieces.size()},
                                                           .marks = {made.marks.size()},
                                                           .quads = {made.quads.size()}});
            const std::size_t batchesBefore = result.batches.size();
            const std::size_t lastCount = batchesBefore == 0 ? 0 : result.batches.back().count;
            const KeptRun* like = reusing ? likeRun(list, run, expected) : nullptr;
            m_textures.noteDrawn(&made.marks);
            batchRun(list, run, recorded, result, &made, like);
            m_textures.noteDrawn(nullptr);
            // The batches that it added to or began, as pieces of its own.
            for (std::size_t batch = batchesBefore == 0 ? 0 : batchesBefore - 1; batch < result.batches.size();
                 ++batch) {
                Batch piece = result.batches[batch];
                if (batch + 1 == batchesBefore) {
                    piece.count -= lastCount;
                    if (piece.count == 0) {
                        continue;
                    }
                }
                made.pieces.push_back(std::move(piece));
            }
            kept.shown.count = result.vertices.size() - kept.shown.first;
            kept.pieces.count = made.pieces.size() - kept.pieces.first;
            kept.marks.count = made.marks.size() - kept.marks.first;
            kept.quads.count = made.quads.size() - kept.quads.first;
        }
        next += run.vertexCount;
    }
    takeOver();
    std::swap(m_kept, m_making);
    // Without the textures that the frame before held, which may be let go of before the next frame.
    m_making.clear();
}

const Gpu::KeptRun* Gpu::sameRun(const DrawList& list, const DrawRun& run, std::span<const Vertex> recorded,
                                 std::size_t& next) {
    // Far enough for a few drawings that came or went.
    constexpr std::size_t kLookAhead = 16;
    static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color), "vertices compare as bytes");
    const std::uint64_t revision = m_textures.revision();
    const std::size_t end = std::min(m_kept.runs.size(), next + kLookAhead);
    for (std::size_t index = next; index < end; ++index) {
        const KeptRun& kept = m_kept.runs[index];
        // The same object, and not another made since at the same address.
        const bool sameTexture = kept.textureAt == run.texture.get() && !kept.texture.owner_before(run.texture) &&
                                 !run.texture.owner_before(kept.texture);
        if (kept.recorded.count != run.vertexCount || !sameTexture || kept.revision != revision ||
            !sameState(list, run.state, kept.state) ||
            std::memcmp(m_kept.recorded.data() + kept.recorded.first, recorded.data(), recorded.size_bytes()) != 0) {
            continue;
        }
        next = index + 1;
        return &kept;
    }
    return nullptr;
}

bool Gpu::sameState(const DrawList& list, std::size_t state, std::size_t kept) {
    // Many runs share a state.
    std::size_t& known = m_sameStates[state];
    if (known == kept) {
        return true;
    }
    if (list.states[state] != m_kept.states[kept]) {
        return false;
    }
    known = kept;
    return true;
}

Gpu::Batched Gpu::lastBatches() const {
    Batched batched{m_kept.batches.vertices, {}};
    for (const Batch& batch : m_kept.batches.batches) {
        batched.batches.emplace_back(batch.texture->name(), !batch.opaque, batch.count);
    }
    return batched;
}

void Gpu::batchRun(const DrawList& list, const DrawRun& run, std::span<const Vertex> recorded, Batches& result,
                   Kept* made, const KeptRun* like) {
    const float pixelScale = list.size.empty() ? 1 : list.pixels.toSize().width / list.size.width;
    const DrawState& state = list.states[run.state];
    const Placement shape = state.shape.texture ? m_textures.place(state.shape.texture) : Placement{};
    if (!m_textures.place(run.texture).texture || (state.shape.texture && !shape.texture)) {
        return;
    }
    // Each quad of a page may be a picture whose copy lies on a sheet, and may leave out what does not show.
    const bool quads = state.primitive == Primitive::Triangles && run.vertexCount % kQuadVertices == 0;
    // A quad of plain colour may be large enough to be drawn on its own.
    const bool eachQuad = quads && (!run.texture || !m_textures.keepsWhole(run.texture));
    const std::size_t size = eachQuad ? kQuadVertices : run.vertexCount;
    const bool cut = size == kQuadVertices && skipsTransparency(state);
    const bool replacing = replaces(state);
    const bool plainState = tintsOnly(state);
    // Where each quad goes is noted when they are batched one by one, counting from the run's first vertex, mark and
    // batch, which may be the one before it.
    const bool byQuads = made != nullptr && size == kQuadVertices;
    const std::size_t runShown = result.vertices.size();
    const std::size_t runMarks = made != nullptr ? made->marks.size() : 0;
    std::optional<std::size_t> firstBatch;
    KeptQuad noted;
    const auto relative = [](std::size_t at, std::size_t from) { return static_cast<std::uint32_t>(at - from); };
    // Appends a batch of the vertices from `first` on, or adds them to the last batch where they agree.
    const auto addFrom = [&](std::size_t first, const Batch& batch) {
        if (batch.count == 0) {
            return;
        }
        addBatch(result.batches, &state, batch, first);
        if (!byQuads) {
            return;
        }
        firstBatch = firstBatch.value_or(result.batches.size() - 1);
        // A quad's vertices make at most two batches, the blended ones before the opaque ones.
        const std::uint32_t piece = relative(result.batches.size() - 1, *firstBatch);
        if (noted.split == noted.shown) {
            noted.piece = piece;
            noted.split = relative(result.vertices.size(), runShown);
        } else {
            noted.second = piece;
        }
    };
    const auto add = [&](std::size_t first, const Placement& placement, bool opaque, bool plain) {
        addFrom(first, {nullptr, placement.texture, shape, opaque, plain, 0, result.vertices.size() - first});
    };
    for (std::size_t start = 0, quad = 0; start < recorded.size(); start += size, ++quad) {
        const auto piece = recorded.subspan(start, size);
        const std::size_t first = result.vertices.size();
        if (byQuads) {
            noted = {.shown = relative(first, runShown),
                     .split = relative(first, runShown),
                     .marks = relative(made->marks.size(), runMarks)};
        }
        const bool same =
            byQuads && like != nullptr &&
            std::memcmp(m_kept.recorded.data() + like->recorded.first + start, piece.data(), piece.size_bytes()) == 0;
        if (same) {
            const KeptQuad& kept = m_kept.quads[like->quads.first + quad];
            const auto shown =
                std::span(m_kept.batches.vertices).subspan(like->shown.first + kept.shown, kept.shownEnd - kept.shown);
            result.vertices.insert(result.vertices.end(), shown.begin(), shown.end());
            const auto drawn =
                std::span(m_kept.marks).subspan(like->marks.first + kept.marks, kept.marksEnd - kept.marks);
            m_textures.markDrawn(drawn);
            made->marks.insert(made->marks.end(), drawn.begin(), drawn.end());
            const auto taken = [&](std::uint32_t index, std::uint32_t from, std::uint32_t to) {
                Batch batch = m_kept.pieces[like->pieces.first + index];
                batch.count = to - from;
                addFrom(first + from - kept.shown, batch);
            };
            taken(kept.piece, kept.shown, kept.split);
            taken(kept.second, kept.split, kept.shownEnd);
        } else {
            if (byQuads) {
                // Its own marks, which a later frame may take over without those of the quad before.
                m_textures.noteDrawn(&made->marks);
            }
            const Placement* placement = nullptr;
            if (size == kQuadVertices && recordedQuad(piece)) {
                const Vec2 across = piece[1].position - piece[0].position;
                const Vec2 down = piece[2].position - piece[0].position;
                const bool upright = (across.y == 0 && down.x == 0) || (across.x == 0 && down.y == 0);
                const Size drawn{std::hypot(across.x, across.y) * pixelScale, std::hypot(down.x, down.y) * pixelScale};
                const PlacedQuad placed =
                    m_textures.placeQuad(run.texture, piece[0].uv, piece[5].uv, cut, upright, drawn);
                const std::optional<OpaqueSplit> split =
                    cut && upright && covers(replacing, piece)
                        ? splitByOpacity(m_textures, run.texture.get(), piece, placed, drawn, pixelScale)
                        : std::nullopt;
                if (split) {
                    appendPieces(piece, placed.placement, split->blended, result.vertices);
                    add(first, placed.placement, false, false);
                    const std::size_t solid = result.vertices.size();
                    appendPieces(piece, placed.placement, split->opaque, result.vertices);
                    add(solid, placed.placement, true, false);
                } else {
                    const bool joined =
                        !placed.cut.joined.empty() && texelForPixel(piece, placed.placement, pixelScale);
                    appendShown(piece, placed, result.vertices, joined);
                    placement = &placed.placement;
                }
            } else {
                result.vertices.insert(result.vertices.end(), piece.begin(), piece.end());
                const auto vertices = std::span(result.vertices).subspan(first);
                placement = &m_textures.place(run.texture, textureBounds(vertices));
                for (Vertex& vertex : vertices) {
                    vertex.uv = placement->map(vertex.uv);
                }
            }
            if (placement != nullptr) {
                const auto vertices = std::span(result.vertices).subspan(first);
                add(first, *placement, placement->opaque && covers(replacing, vertices),
                    !run.texture && plainState && largeQuad(vertices, pixelScale));
            }
        }
        if (byQuads) {
            noted.shownEnd = relative(result.vertices.size(), runShown);
            noted.marksEnd = relative(made->marks.size(), runMarks);
            made->quads.push_back(noted);
        }
    }
}

const Gpu::KeptRun* Gpu::likeRun(const DrawList& list, const DrawRun& run, std::size_t next) {
    if (next >= m_kept.runs.size()) {
        return nullptr;
    }
    const KeptRun& kept = m_kept.runs[next];
    const bool like = kept.quads.count * kQuadVertices == run.vertexCount && kept.recorded.count == run.vertexCount &&
                      kept.textureAt == run.texture.get() && !kept.texture.owner_before(run.texture) &&
                      !run.texture.owner_before(kept.texture) && kept.revision == m_textures.revision() &&
                      sameState(list, run.state, kept.state);
    return like ? &kept : nullptr;
}

void Gpu::drawBatch(const Batch& batch, const Matrix& projection, const Matrix& toPixels) {
    const DrawState& state = *batch.state;
    const Rect& part = state.shape.region;
    const Rect& whole = batch.shape.region;
    m_programs.use(state, projection,
                   Rect::at(batch.shape.map(part.origin()), {part.width * whole.width, part.height * whole.height}),
                   batch.plain);
    if (batch.shape.texture) {
        glActiveTexture(GL_TEXTURE1);
        batch.shape.texture->bind(true);
        glActiveTexture(GL_TEXTURE0);
    }
    batch.texture->bind(state.filter == kFilterLinear);

    enable(GL_BLEND, !batch.opaque);
    glBlendFunc(lookUp(kSourceFactors, state.blend.source), lookUp(kDestinationFactors, state.blend.destination));
    enable(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor) {
        const Rect box = toPixels.bounds(*state.scissor);
        glScissor(rounded(box.x), rounded(box.y), rounded(box.right()) - rounded(box.x),
                  rounded(box.bottom()) - rounded(box.y));
    }
    enable(GL_STENCIL_TEST, usesStencil(state));
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, lookUp(kStencilOperations, state.stencil));
    const GLboolean shows = state.stencil == StencilUse::Test ? GL_TRUE : GL_FALSE;
    glColorMask(shows, shows, shows, shows);

    glDrawArrays(lookUp(kPrimitives, state.primitive), static_cast<GLint>(batch.first),
                 static_cast<GLsizei>(batch.count));
    ++m_drawCalls;
}

} // namespace mj
