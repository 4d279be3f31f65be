#include "platform/gl/texture_store.h"

#include "platform/bitmap.h"
#include "platform/draw_list.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace mj {
namespace {

constexpr int kSheetSide = 2048;
constexpr std::size_t kUsualSheetLimit = 2;
constexpr std::size_t kSheetArea = std::size_t{kSheetSide} * kSheetSide;
/// Frames from the first gathering of a frame's pictures onto one sheet until the next may happen.
constexpr std::uint64_t kFirstGatheringPause = 60;
/// Larger pictures get a texture of their own.
constexpr PixelSize kLargestOnSheet{1024, 256};
constexpr int kShelfStep = 8;
/// Once the last sheet is filled this far down, a spare is made for when it is full.
constexpr int kSpareWantedAt = kSheetSide * 3 / 4;
/// A frame whose texture work took no longer than this may make a spare sheet after it.
constexpr std::chrono::duration<double, std::milli> kQuietFrameWork{1};
/// For the textures beside the sheets.
constexpr std::size_t kBudgetBytes = std::size_t{64} << 20U;
/// Quads kept for a texture, which a clip that moves over a picture could otherwise make without end.
constexpr std::size_t kMostQuads = 4096;
/// A piece that keeps more of a quad than this is not worth the change in the texture coordinates' rounding.
constexpr float kMostCutKept = 0.75F;

/// Of numbers that compare equal, -0 and 0 among them.
std::size_t hashOf(std::initializer_list<float> values, std::size_t hash) {
    for (const float value : values) {
        // Adding zero makes -0 and 0 the same bits.
        hash = (hash ^ std::bit_cast<std::uint32_t>(value + 0.0F)) * 0x100000001b3ULL;
    }
    return hash ^ (hash >> 29U);
}

/// The bitmap with its edge pixels repeated once around it, so that filtering never reaches a neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap bordered = Bitmap::filled({width + 2, height + 2}, {});
    bordered.paste(bitmap, 1, 1);
    for (int y = 1; y <= height; ++y) {
        bordered.at(0, y) = bordered.at(1, y);
        bordered.at(width + 1, y) = bordered.at(width, y);
    }
    for (int x = 0; x < width + 2; ++x) {
        bordered.at(x, 0) = bordered.at(x, 1);
        bordered.at(x, height + 1) = bordered.at(x, height);
    }
    return bordered;
}

using WorkClock = std::chrono::steady_clock;

/// Adds the time from its making to its end to a count.
class Timing {
public:
    explicit Timing(TextureWork::Duration& into) : m_into(into) {}
    ~Timing() { m_into += WorkClock::now() - m_started; }
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;

private:
    TextureWork::Duration& m_into;
    WorkClock::time_point m_started = WorkClock::now();
};

/// Tells a texture that the GPU no longer holds its pixels.
void tellDropped(const std::weak_ptr<const Texture>& source) {
    if (const auto texture = source.lock(); texture && texture->dropped) {
        texture->dropped();
    }
}

} // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : m_size(bitmap.size), m_columns((bitmap.size.width + kBlock - 1) / kBlock),
      m_filled(static_cast<std::size_t>(m_columns) * ((bitmap.size.height + kBlock - 1) / kBlock)) {
    const auto width = static_cast<std::size_t>(m_size.width);
    // Blocks with a texel that is not wholly opaque.
    std::vector<std::uint8_t> seeThrough(m_filled.size());
    for (std::size_t y = 0; y < static_cast<std::size_t>(m_size.height); ++y) {
        const Color* row = bitmap.pixels.data() + y * width;
        const std::size_t first = y / kBlock * static_cast<std::size_t>(m_columns);
        for (std::size_t block = 0; block < static_cast<std::size_t>(m_columns); ++block) {
            // A block once known to be filled and not wholly opaque needs no more looking at.
            if (m_filled[first + block] != 0 && seeThrough[first + block] != 0) {
                continue;
            }
            std::uint8_t any = 0;
            std::uint8_t all = 255;
            for (std::size_t x = block * kBlock; x < std::min(width, (block + 1) * kBlock); ++x) {
                any |= row[x].a;
                all &= row[x].a;
            }
            m_filled[first + block] |= any != 0 ? 1 : 0;
            seeThrough[first + block] |= all != 255 ? 1 : 0;
        }
    }
    const int rows = static_cast<int>(m_filled.size()) / std::max(m_columns, 1);
    findOpaque(seeThrough, rows);
    // A cell shows when a block of it or around it does: filtering reaches a texel beyond it.
    m_cellColumns = (m_columns + kBand - 1) / kBand;
    const int cellRows = (rows + kBand - 1) / kBand;
    m_cells.resize(static_cast<std::size_t>(m_cellColumns) * static_cast<std::size_t>(cellRows));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            if (m_filled[static_cast<std::size_t>(row * m_columns + column)] == 0) {
                continue;
            }
            for (int cellRow = std::max(0, (row - 1) / kBand); cellRow <= std::min(cellRows - 1, (row + 1) / kBand);
                 ++cellRow) {
                for (int cell = std::max(0, (column - 1) / kBand);
                     cell <= std::min(m_cellColumns - 1, (column + 1) / kBand); ++cell) {
                    m_cells[static_cast<std::size_t>(cellRow * m_cellColumns + cell)] = 1;
                }
            }
        }
    }
}

/// Runs of opaque blocks along each row of blocks, joined with the same run in the rows below, less a texel on each
/// side where a filtered sample would read a texel beyond. At the picture's edge sampling repeats the edge texel.
void Coverage::findOpaque(const std::vector<std::uint8_t>& seeThrough, int rows) {
    const auto texels = [](int blocks, int limit) { return static_cast<float>(std::min(blocks * kBlock, limit)); };
    // Runs still growing downwards, by their first and last block.
    std::vector<std::pair<std::pair<int, int>, int>> growing;
    const auto close = [&](const std::pair<std::pair<int, int>, int>& run, int endRow) {
        const auto [columns, firstRow] = run;
        const float inset = 1;
        const float left = texels(columns.first, m_size.width) + (columns.first > 0 ? inset : 0);
        const float right = texels(columns.second, m_size.width) - (columns.second < m_columns ? inset : 0);
        const float top = texels(firstRow, m_size.height) + (firstRow > 0 ? inset : 0);
        const float bottom = texels(endRow, m_size.height) - (endRow < rows ? inset : 0);
        if (left < right && top < bottom) {
            m_opaque.push_back({left, top, right, bottom});
        }
    };
    for (int row = 0; row <= rows; ++row) {
        std::vector<std::pair<std::pair<int, int>, int>> next;
        for (int column = 0; row < rows && column < m_columns;) {
            if (seeThrough[static_cast<std::size_t>(row * m_columns + column)] != 0) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < m_columns && seeThrough[static_cast<std::size_t>(row * m_columns + column)] == 0) {
                ++column;
            }
            const auto same =
                std::ranges::find(growing, std::pair{start, column}, [](const auto& run) { return run.first; });
            next.push_back({{start, column}, same == growing.end() ? row : same->second});
        }
        for (const auto& run : growing) {
            if (std::ranges::find(next, run) == next.end()) {
                close(run, row);
            }
        }
        growing = std::move(next);
    }
}

std::vector<Edges> Coverage::opaque(const Rect& part) const {
    const Size size = m_size.toSize();
    const Edges texels{part.x * size.width, part.y * size.height, part.right() * size.width,
                       part.bottom() * size.height};
    std::vector<Edges> found;
    for (const Edges& solid : m_opaque) {
        const Edges both{std::max(solid.left, texels.left), std::max(solid.top, texels.top),
                         std::min(solid.right, texels.right), std::min(solid.bottom, texels.bottom)};
        if (both.left < both.right && both.top < both.bottom) {
            found.push_back(
                {both.left / size.width, both.top / size.height, both.right / size.width, both.bottom / size.height});
        }
    }
    return found;
}

Rect Coverage::shown(const Rect& part) const {
    if (m_filled.empty()) {
        return part;
    }
    const Size size = m_size.toSize();
    const float left = part.x * size.width;
    const float top = part.y * size.height;
    const float right = part.right() * size.width;
    const float bottom = part.bottom() * size.height;
    const int rows = static_cast<int>(m_filled.size()) / m_columns;
    const auto block = [](float texel, int count) {
        return std::clamp(static_cast<int>(std::floor(texel / kBlock)), 0, count - 1);
    };
    int lowColumn = m_columns;
    int lowRow = rows;
    int highColumn = -1;
    int highRow = -1;
    for (int row = block(top, rows); row <= block(bottom, rows); ++row) {
        for (int column = block(left, m_columns); column <= block(right, m_columns); ++column) {
            if (m_filled[static_cast<std::size_t>(row * m_columns + column)] != 0) {
                lowColumn = std::min(lowColumn, column);
                highColumn = std::max(highColumn, column);
                lowRow = std::min(lowRow, row);
                highRow = std::max(highRow, row);
            }
        }
    }
    if (highColumn < 0) {
        return {};
    }
    // A filtered sample reads the texels up to one away.
    const auto edge = [](int blocks, int margin) { return static_cast<float>(blocks * kBlock + margin); };
    const float keptLeft = std::max(left, edge(lowColumn, -1));
    const float keptTop = std::max(top, edge(lowRow, -1));
    const float keptRight = std::min(right, edge(highColumn + 1, 1));
    const float keptBottom = std::min(bottom, edge(highRow + 1, 1));
    if (keptLeft == left && keptTop == top && keptRight == right && keptBottom == bottom) {
        return part;
    }
    return {keptLeft / size.width, keptTop / size.height, (keptRight - keptLeft) / size.width,
            (keptBottom - keptTop) / size.height};
}

bool Coverage::large(const Rect& part) const {
    const float step = static_cast<float>(kBand * kBlock);
    return part.width * static_cast<float>(m_size.width) >= 2 * step &&
           part.height * static_cast<float>(m_size.height) >= 2 * step;
}

bool Coverage::showsAll(const Rect& part) const {
    return m_filled.empty() || (!large(part) && shown(part) == part);
}

std::vector<Edges> Coverage::pieces(const Rect& part) const {
    const Size size = m_size.toSize();
    const float step = static_cast<float>(kBand * kBlock);
    if (m_filled.empty() || !large(part)) {
        const Rect whole = shown(part);
        return whole.empty() ? std::vector<Edges>{}
                             : std::vector{Edges{whole.x, whole.y, whole.right(), whole.bottom()}};
    }
    // On the grid of steps, so that the pieces of neighbouring bands meet where they touch.
    const auto grid = [step](float texel) { return std::floor(texel / step) * step; };
    const float left = part.x * size.width;
    const float right = part.right() * size.width;
    const float top = part.y * size.height;
    const float bottom = part.bottom() * size.height;
    // A cell is left out only when nothing shows up to a texel beyond it, which filtering reaches, so that a pixel on
    // its edge or corner draws nothing either. The cells left are whole, so that neighbours meet edge to edge.
    const int cellRows = static_cast<int>(m_cells.size()) / m_cellColumns;
    const auto empty = [&](float x, float y) {
        const int column = std::clamp(static_cast<int>(x / step), 0, m_cellColumns - 1);
        const int row = std::clamp(static_cast<int>(y / step), 0, cellRows - 1);
        return m_cells[static_cast<std::size_t>(row * m_cellColumns + column)] == 0;
    };
    std::vector<Edges> pieces;
    for (float y = top; y < bottom;) {
        const float below = std::min(bottom, grid(y) + step);
        std::optional<float> runStart;
        for (float x = left; x < right;) {
            const float beyond = std::min(right, grid(x) + step);
            const bool shows = !empty(x, y);
            if (shows && !runStart) {
                runStart = x;
            }
            if (runStart && (!shows || beyond >= right)) {
                const float end = shows ? beyond : x;
                pieces.push_back({*runStart / size.width, y / size.height, end / size.width, below / size.height});
                runStart.reset();
            }
            x = beyond;
        }
        y = below;
    }
    return pieces;
}

QuadCut Coverage::cut(Vec2 from, Vec2 to, bool upright) const {
    const Rect part{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
    // As most quads do, at little cost.
    if (showsAll(part)) {
        return {};
    }
    const Edges whole{part.x, part.y, part.right(), part.bottom()};
    std::vector<Edges> shownPieces;
    if (upright) {
        shownPieces = pieces(part);
    } else if (const Rect shown = this->shown(part); !shown.empty()) {
        shownPieces = {Edges{shown.x, shown.y, shown.right(), shown.bottom()}};
    }
    // The pieces as fractions along the quad's edges, which may run either way through the texture.
    // A piece's edge that lies on the quad's own, give or take the rounding, is the quad's, or a pixel on that edge
    // could be lost. A piece is a texel or more from any other edge.
    const auto snapped = [](float fraction) {
        constexpr float kRounding = 1e-5F;
        return fraction < kRounding ? 0.0F : fraction > 1 - kRounding ? 1.0F : fraction;
    };
    const auto along = [&](float first, float last, float start, float end) {
        const float a = snapped((first - start) / (end - start));
        const float b = snapped((last - start) / (end - start));
        return std::pair{std::clamp(std::min(a, b), 0.0F, 1.0F), std::clamp(std::max(a, b), 0.0F, 1.0F)};
    };
    QuadCut cut{.whole = false};
    float kept = 0;
    for (const Edges& piece : shownPieces) {
        const auto [left, right] = along(piece.left, piece.right, from.x, to.x);
        const auto [top, bottom] = along(piece.top, piece.bottom, from.y, to.y);
        const auto u = [&](float x) { return from.x + (to.x - from.x) * x; };
        const auto v = [&](float y) { return from.y + (to.y - from.y) * y; };
        cut.pieces.push_back({{left, top, right, bottom}, {u(left), v(top), u(right), v(bottom)}});
        kept += (right - left) * (bottom - top);
    }
    if ((shownPieces.size() == 1 && shownPieces.front() == whole) || kept > kMostCutKept) {
        return {};
    }
    return cut;
}

std::size_t TextureStore::QuadKeyHash::operator()(const QuadKey& key) const {
    return hashOf({key.from.x, key.from.y, key.to.x, key.to.y}, (key.cut ? 1U : 0U) | (key.upright ? 2U : 0U));
}

std::size_t TextureStore::EdgesHash::operator()(const Edges& edges) const {
    return hashOf({edges.left, edges.top, edges.right, edges.bottom}, 0);
}

TextureStore::TextureStore(Painter painter)
    : m_painter(std::move(painter)),
      m_white(std::make_shared<const Texture>(Texture{[] {
                                                          return Bitmap::filled({1, 1}, kWhite);
                                                      },
                                                      nullptr})),
      m_sheetLimit(kUsualSheetLimit), m_gatheringPause(kFirstGatheringPause) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_largestSide);
}

const Placement& TextureStore::place(const std::shared_ptr<const Texture>& texture) {
    if (!texture) {
        return place(m_white);
    }
    // As when a run's quads are placed one by one.
    if (texture.get() == m_lastPlaced && !m_lastResident->source.expired()) {
        return m_lastResident->placement;
    }
    auto found = m_residents.find(texture.get());
    // An expired entry belongs to an earlier texture at the same address.
    const bool added = found == m_residents.end() || found->second.source.expired();
    if (added) {
        Resident resident = upload(*texture);
        resident.source = texture;
        found = m_residents.insert_or_assign(texture.get(), std::move(resident)).first;
    }
    Resident& resident = found->second;
    if (resident.onSheet && (added || resident.lastFrame != m_frame)) {
        drawnFromSheet(resident.placement, resident.sheetArea);
    }
    resident.lastFrame = m_frame;
    m_lastPlaced = texture.get();
    m_lastResident = &resident;
    return resident.placement;
}

const Placement& TextureStore::place(const std::shared_ptr<const Texture>& texture, const Rect& part) {
    const Placement& whole = place(texture);
    // A painting is often painted anew, and would fill the sheets with copies of its old pictures.
    if (!texture || !whole.texture || texture->painting) {
        return whole;
    }
    Part* copy = partOf(residentOf(*texture), part);
    return copy != nullptr ? drawn(*copy) : whole;
}

TextureStore::Part* TextureStore::partOf(Resident& resident, const Rect& part) {
    const Placement& whole = resident.placement;
    const PixelSize size = whole.texture->size();
    // One texel more on each side, which linear filtering reads at the part's edge.
    const auto left = static_cast<int>(std::floor(part.x * static_cast<float>(size.width))) - 1;
    const auto top = static_cast<int>(std::floor(part.y * static_cast<float>(size.height))) - 1;
    const auto right = static_cast<int>(std::ceil(part.right() * static_cast<float>(size.width))) + 1;
    const auto bottom = static_cast<int>(std::ceil(part.bottom() * static_cast<float>(size.height))) + 1;
    const bool inside = left >= 0 && top >= 0 && right <= size.width && bottom <= size.height;
    if (resident.onSheet || resident.overflow || !inside || right - left > kLargestOnSheet.width ||
        bottom - top > kLargestOnSheet.height) {
        return nullptr;
    }
    const std::array<int, 4> texels{left, top, right - left, bottom - top};
    auto [found, added] = resident.parts.try_emplace(texels);
    Part& copy = found->second;
    if (added) {
        auto copied = copyToSheet(whole, texels);
        if (!copied) {
            // Drawn from the picture itself until the renewed sheets have room.
            resident.parts.erase(found);
            return nullptr;
        }
        copy.placement = *std::move(copied);
        copy.area = static_cast<std::size_t>(texels[2]) * static_cast<std::size_t>(texels[3]);
        copy.lastFrame = m_frame - 1;
    }
    return &copy;
}

const Placement& TextureStore::drawn(Part& copy) {
    if (copy.lastFrame != m_frame) {
        drawnFromSheet(copy.placement, copy.area);
    }
    copy.lastFrame = m_frame;
    return copy.placement;
}

TextureStore::Resident& TextureStore::residentOf(const Texture& texture) {
    if (&texture == m_lastPlaced) {
        return *m_lastResident;
    }
    return m_residents.at(&texture);
}

PlacedQuad TextureStore::placeQuad(const std::shared_ptr<const Texture>& texture, Vec2 from, Vec2 to, bool cut,
                                   bool upright) {
    Resident& resident = residentOf(*texture);
    const QuadKey key{from, to, cut, upright};
    auto found = resident.quads.find(key);
    if (found == resident.quads.end()) {
        if (resident.quads.size() >= kMostQuads) {
            resident.quads.clear();
        }
        Quad quad;
        if (cut) {
            quad.cut = resident.coverage.cut(from, to, upright);
        }
        // The part of the texture that what is drawn reads.
        std::optional<Edges> read;
        const auto reads = [&read](const Edges& uv) {
            const Edges edges{std::min(uv.left, uv.right), std::min(uv.top, uv.bottom), std::max(uv.left, uv.right),
                              std::max(uv.top, uv.bottom)};
            read = read ? Edges{std::min(read->left, edges.left), std::min(read->top, edges.top),
                                std::max(read->right, edges.right), std::max(read->bottom, edges.bottom)}
                        : edges;
        };
        if (quad.cut.whole) {
            reads({from.x, from.y, to.x, to.y});
        }
        for (const QuadCut::Piece& piece : quad.cut.pieces) {
            reads(piece.uv);
        }
        if (read) {
            quad.part = partOf(resident, {read->left, read->top, read->right - read->left, read->bottom - read->top});
        }
        found = resident.quads.emplace(key, std::move(quad)).first;
    }
    Quad& quad = found->second;
    return {quad.cut, quad.part != nullptr ? drawn(*quad.part) : resident.placement};
}

bool TextureStore::keepsWhole(const std::shared_ptr<const Texture>& texture) const {
    if (texture && texture.get() == m_lastPlaced) {
        return m_lastResident->onSheet || m_lastResident->overflow || !m_lastResident->placement.texture ||
               texture->painting;
    }
    const auto found = texture ? m_residents.find(texture.get()) : m_residents.end();
    return found == m_residents.end() || found->second.onSheet || found->second.overflow ||
           !found->second.placement.texture || texture->painting;
}

std::vector<Edges> TextureStore::opaqueParts(const Texture* texture, const Rect& part) {
    const Edges whole{part.x, part.y, part.right(), part.bottom()};
    if (!texture) {
        return {whole};
    }
    const auto found = m_residents.find(texture);
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture) {
        return {};
    }
    Resident& resident = found->second;
    if (resident.placement.opaque) {
        return {whole};
    }
    // The same parts are asked about frame after frame.
    auto known = resident.opaqueParts.find(whole);
    if (known == resident.opaqueParts.end()) {
        if (resident.opaqueParts.size() >= kMostQuads) {
            resident.opaqueParts.clear();
        }
        known = resident.opaqueParts.emplace(whole, resident.coverage.opaque(part)).first;
    }
    return known->second;
}

std::optional<Color> TextureStore::flatColour(const Texture* texture, const Rect& part) {
    // A flat picture is small: its texels are read back once.
    constexpr int kLargestFlat = 18;
    if (!texture) {
        return kWhite;
    }
    const auto found = m_residents.find(texture);
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture ||
        texture->painting) {
        return std::nullopt;
    }
    Resident& resident = found->second;
    const GlTexture& gl = *resident.placement.texture;
    const Rect& region = resident.placement.region;
    const Size size = gl.size().toSize();
    // The texels that a filtered sample within the part reads, at most half a texel beyond its edges.
    const auto texel = [](float fraction, float side, int count) {
        return std::clamp(static_cast<int>(std::floor(fraction * side - 0.5F)), 0, count - 1);
    };
    const int left = texel(region.x + part.x * region.width, size.width, gl.size().width);
    const int top = texel(region.y + part.y * region.height, size.height, gl.size().height);
    const int right = texel(region.x + part.right() * region.width, size.width, gl.size().width - 1) + 1;
    const int bottom = texel(region.y + part.bottom() * region.height, size.height, gl.size().height - 1) + 1;
    if (right - left + 1 > kLargestFlat || bottom - top + 1 > kLargestFlat) {
        return std::nullopt;
    }
    const std::array<int, 4> texels{left, top, right - left + 1, bottom - top + 1};
    auto [known, added] = resident.flat.try_emplace(texels);
    if (added) {
        const Bitmap read = gl.read(left, top, {texels[2], texels[3]});
        const Color first = read.pixels.front();
        if (std::ranges::all_of(read.pixels, [first](const Color& color) { return color == first; })) {
            known->second = first;
        }
    }
    return known->second;
}

std::optional<std::pair<Vec2, Size>> TextureStore::cutGrid(const Texture* texture) const {
    // The blocks of `Coverage`: a picture moving beneath a hider makes a copy each time its cut crosses one.
    constexpr float kGrid = 8;
    if (!texture) {
        return std::pair{Vec2{}, Size{}};
    }
    const auto found = m_residents.find(texture);
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture) {
        return std::nullopt;
    }
    const Resident& resident = found->second;
    if (resident.onSheet || texture->painting) {
        return std::pair{Vec2{}, Size{}};
    }
    const Size size = resident.placement.texture->size().toSize();
    // A copy takes a texel more on each side.
    const Size largest{static_cast<float>(kLargestOnSheet.width - 2), static_cast<float>(kLargestOnSheet.height - 2)};
    return std::pair{Vec2{kGrid / size.width, kGrid / size.height},
                     Size{largest.width / size.width, largest.height / size.height}};
}

void TextureStore::endFrame() {
    forgetLastPlaced();
    std::erase_if(m_residents, [](const auto& entry) { return entry.second.source.expired(); });
    dropOverBudget();
    renewSheets();
    if (std::exchange(m_releasesSeen, Texture::releaseRequests()) != Texture::releaseRequests()) {
        releaseUndrawn();
    }
    // What was let go of meanwhile may have been the last.
    forgetLastPlaced();
    m_work.renewed = m_sheetsJustRenewed;
    makeSpareAhead();
    m_lastWork = std::exchange(m_work, {});
    ++m_frame;
}

TextureWork::Duration& TextureStore::account(TextureWork::Duration TextureWork::*kind) {
    return m_sheetsJustRenewed ? m_work.renewals : m_work.*kind;
}

std::size_t TextureStore::textureCount() const {
    const auto own = std::ranges::count_if(
        m_residents, [](const auto& entry) { return !entry.second.onSheet && entry.second.placement.texture; });
    return m_sheetCount + static_cast<std::size_t>(own);
}

TextureStore::Resident TextureStore::upload(const Texture& texture) {
    Resident resident;
    if (texture.painting) {
        const PixelSize wanted = texture.painting->pixels;
        resident.placement.texture = std::make_shared<GlTexture>(
            PixelSize{std::min(wanted.width, m_largestSide), std::min(wanted.height, m_largestSide)});
        m_painter(*texture.painting, *resident.placement.texture);
        return resident;
    }
    ++m_work.uploaded;
    std::optional<Timing> uploading(std::in_place, account(&TextureWork::uploads));
    Bitmap bitmap = texture.load();
    while (std::max(bitmap.size.width, bitmap.size.height) > m_largestSide) {
        bitmap = bitmap.halved();
    }
    if (bitmap.size.empty()) {
        return resident;
    }
    resident.onSheet = bitmap.size.width <= kLargestOnSheet.width && bitmap.size.height <= kLargestOnSheet.height;
    if (resident.onSheet) {
        uploading.reset();
        if (auto placed = addToSheet(bitmap)) {
            resident.placement = *std::move(placed);
            resident.sheetArea =
                static_cast<std::size_t>(bitmap.size.width + 2) * static_cast<std::size_t>(bitmap.size.height + 2);
            return resident;
        }
        // A small texture of its own is quickly made, unlike a sheet.
        resident.onSheet = false;
        resident.overflow = true;
        const Timing making(account(&TextureWork::uploads));
        resident.placement.texture = std::make_shared<GlTexture>(bitmap.size, bitmap.pixels.data());
    } else {
        resident.placement.texture = std::make_shared<GlTexture>(bitmap.size, bitmap.pixels.data());
        uploading.reset();
        const Timing scanning(account(&TextureWork::scans));
        resident.placement.opaque = bitmap.opaque();
        if (!resident.placement.opaque) {
            resident.coverage = Coverage(bitmap);
        }
    }
    return resident;
}

std::optional<Placement> TextureStore::addToSheet(const Bitmap& bitmap) {
    std::optional<Timing> bordering(std::in_place, account(&TextureWork::uploads));
    const Bitmap bordered = withBorder(bitmap);
    bordering.reset();
    Shelf* room = shelfFor(bordered.size);
    if (!room) {
        return std::nullopt;
    }
    Shelf& shelf = *room;
    const Timing writing(account(&TextureWork::uploads));
    shelf.sheet->write(bordered, shelf.x, shelf.y);
    const Vec2 corner{static_cast<float>(shelf.x + 1), static_cast<float>(shelf.y + 1)};
    shelf.x += bordered.size.width;
    return Placement{shelf.sheet, Rect::at(corner / kSheetSide, bitmap.size.toSize() / kSheetSide)};
}

std::optional<Placement> TextureStore::copyToSheet(const Placement& whole, const std::array<int, 4>& texels) {
    const auto [left, top, width, height] = texels;
    Shelf* room = shelfFor({width, height});
    if (!room) {
        return std::nullopt;
    }
    Shelf& shelf = *room;
    ++m_work.copied;
    const Timing copying(account(&TextureWork::copies));
    shelf.sheet->copy(*whole.texture, left, top, {width, height}, shelf.x, shelf.y);
    // Maps the whole texture's coordinates, so that those of the vertices stay as they are.
    const Vec2 origin{static_cast<float>(shelf.x - left), static_cast<float>(shelf.y - top)};
    shelf.x += width;
    return Placement{shelf.sheet, Rect::at(origin / kSheetSide, whole.texture->size().toSize() / kSheetSide),
                     whole.opaque};
}

TextureStore::Shelf* TextureStore::shelfFor(PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.x + size.width <= kSheetSide) {
            return &shelf;
        }
    }
    if (!m_shelves.empty()) {
        const Shelf last = m_shelves.back();
        if (last.y + last.height + height <= kSheetSide) {
            return &m_shelves.emplace_back(Shelf{last.sheet, 0, last.y + last.height, height});
        }
    }
    // A frame that would go past the limit renews the sheets once it ends, and so gets no new one: what it cannot fit
    // is drawn from its own texture meanwhile. Only the frame that fills renewed sheets may need more than before.
    if (m_sheetCount >= m_sheetLimit && !m_sheetsJustRenewed) {
        m_overflowed = true;
        return nullptr;
    }
    ++m_sheetCount;
    std::shared_ptr<GlTexture> sheet;
    if (m_spareSheets.empty()) {
        const Timing making(m_work.renewals);
        sheet = std::make_shared<GlTexture>(PixelSize{kSheetSide, kSheetSide});
    } else {
        sheet = std::move(m_spareSheets.back());
        m_spareSheets.pop_back();
    }
    return &m_shelves.emplace_back(Shelf{std::move(sheet), 0, 0, height});
}

void TextureStore::dropOverBudget() {
    std::size_t bytes = 0;
    std::vector<std::pair<std::uint64_t, const Texture*>> idle;
    for (const auto& [texture, resident] : m_residents) {
        if (!resident.onSheet && resident.placement.texture) {
            bytes += resident.placement.texture->bytes();
            if (resident.lastFrame != m_frame) {
                idle.emplace_back(resident.lastFrame, texture);
            }
        }
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kBudgetBytes; ++oldest) {
        const Resident& resident = m_residents.at(oldest->second);
        bytes -= resident.placement.texture->bytes();
        tellDropped(resident.source);
        m_residents.erase(oldest->second);
    }
}

void TextureStore::drawnFromSheet(const Placement& placement, std::size_t area) {
    m_drawnArea += area;
    if (std::ranges::find(m_drawnSheets, placement.texture.get()) == m_drawnSheets.end()) {
        m_drawnSheets.push_back(placement.texture.get());
    }
}

/// A sheet never gives space back, so too many are all dropped, and the next frame refills them with what it shows.
/// So are sheets that a frame draws from by turns although what it shows of them would fit on one: their batches would
/// end at each turn. As pictures shown once stay on their sheet, they fill up with time, and the pause between such
/// gatherings grows, in case a frame's pictures come and go.
void TextureStore::renewSheets() {
    const bool scattered = m_drawnSheets.size() > 1 && m_drawnArea * 2 <= kSheetArea && m_frame >= m_nextGathering;
    m_drawnSheets.clear();
    m_drawnArea = 0;
    if (std::exchange(m_sheetsJustRenewed, false)) {
        // Room to spare beyond what a single frame needs, or they would be renewed again and again.
        m_sheetLimit = std::max(kUsualSheetLimit, m_sheetCount + 1);
        // The spares wait for the sheets in use to fill, as long as no more sheets are held than usual.
        m_spareSheets.resize(
            std::min(m_spareSheets.size(), kUsualSheetLimit - std::min(kUsualSheetLimit, m_sheetCount)));
    } else if (m_sheetCount > m_sheetLimit || scattered || m_overflowed) {
        if (m_sheetCount <= m_sheetLimit && !m_overflowed) {
            m_nextGathering = m_frame + m_gatheringPause;
            m_gatheringPause *= 2;
        }
        dropSheets();
    }
    m_overflowed = false;
}

void TextureStore::makeSpareAhead() {
    if (!m_spareSheets.empty() || m_shelves.empty() || m_sheetCount >= m_sheetLimit || m_sheetsJustRenewed ||
        m_shelves.back().y + m_shelves.back().height < kSpareWantedAt ||
        m_work.uploads + m_work.scans + m_work.copies + m_work.renewals > kQuietFrameWork) {
        return;
    }
    const auto started = WorkClock::now();
    m_spareSheets.push_back(std::make_shared<GlTexture>(PixelSize{kSheetSide, kSheetSide}));
    const TextureWork::Duration taken = WorkClock::now() - started;
    m_work.renewals += taken;
    m_work.ahead += taken;
}

void TextureStore::dropSheets() {
    std::erase_if(m_residents, [](const auto& entry) {
        const bool sheetBound = entry.second.onSheet || entry.second.overflow;
        if (sheetBound) {
            tellDropped(entry.second.source);
        }
        return sheetBound;
    });
    for (auto& [texture, resident] : m_residents) {
        resident.quads.clear();
        resident.parts.clear();
    }
    // Filled anew by the next frame, which is much quicker than making new ones.
    for (const Shelf& shelf : m_shelves) {
        if (m_spareSheets.size() < kUsualSheetLimit &&
            std::ranges::find(m_spareSheets, shelf.sheet) == m_spareSheets.end()) {
            m_spareSheets.push_back(shelf.sheet);
        }
    }
    m_shelves.clear();
    m_sheetCount = 0;
    m_sheetsJustRenewed = true;
}

/// The frame that shows a new screen keeps what it drew; the sheets start again from it, back to their usual number.
void TextureStore::releaseUndrawn() {
    std::erase_if(m_residents, [this](const auto& entry) {
        const bool undrawn = !entry.second.onSheet && entry.second.lastFrame != m_frame;
        if (undrawn) {
            tellDropped(entry.second.source);
        }
        return undrawn;
    });
    if (m_sheetCount > kUsualSheetLimit) {
        dropSheets();
    }
    m_sheetLimit = kUsualSheetLimit;
}

} // namespace mj
