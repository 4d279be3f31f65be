#include "platform/coverage.h"

#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace mj {
namespace {

/// A piece that keeps more of a quad than this is not worth the change in the texture coordinates' rounding.
constexpr float kMostCutKept = 0.75F;
/// Pixels a texel at least, each way, for a quad to be cut by blocks.
constexpr float kMagnified = 2;
/// Cutting by blocks, which gives more pieces, is chosen for an upright quad when it keeps less than this much of what
/// cutting by cells keeps.
constexpr float kFinerKept = 0.95F;

float keptOf(const QuadCut& cut) {
    float kept = 0;
    for (const QuadCut::Piece& piece : cut.pieces) {
        kept += (piece.along.right - piece.along.left) * (piece.along.bottom - piece.along.top);
    }
    return kept;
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
    m_near.resize(m_filled.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            if (m_filled[static_cast<std::size_t>(row * m_columns + column)] == 0) {
                continue;
            }
            for (int nearRow = std::max(0, row - 1); nearRow <= std::min(rows - 1, row + 1); ++nearRow) {
                for (int near = std::max(0, column - 1); near <= std::min(m_columns - 1, column + 1); ++near) {
                    m_near[static_cast<std::size_t>(nearRow * m_columns + near)] = 1;
                }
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

bool Coverage::large(const Rect& part, bool fine) const {
    const float step = static_cast<float>(fine ? kBlock : kBand * kBlock);
    return part.width * static_cast<float>(m_size.width) >= 2 * step &&
           part.height * static_cast<float>(m_size.height) >= 2 * step;
}

bool Coverage::showsAll(const Rect& part, bool fine) const {
    return m_filled.empty() || (!large(part, fine) && shown(part) == part);
}

bool Coverage::magnified(Vec2 from, Vec2 to, Size drawn) const {
    const Size size = m_size.toSize();
    return drawn.width >= kMagnified * std::abs(to.x - from.x) * size.width &&
           drawn.height >= kMagnified * std::abs(to.y - from.y) * size.height;
}

std::vector<Edges> Coverage::pieces(const Rect& part, bool fine) const {
    const Size size = m_size.toSize();
    const float step = static_cast<float>(fine ? kBlock : kBand * kBlock);
    if (m_filled.empty() || !large(part, fine)) {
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
    const std::vector<std::uint8_t>& cells = fine ? m_near : m_cells;
    const int cellColumns = fine ? m_columns : m_cellColumns;
    const int cellRows = static_cast<int>(cells.size()) / cellColumns;
    const auto empty = [&](float x, float y) {
        const int column = std::clamp(static_cast<int>(x / step), 0, cellColumns - 1);
        const int row = std::clamp(static_cast<int>(y / step), 0, cellRows - 1);
        return cells[static_cast<std::size_t>(row * cellColumns + column)] == 0;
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

QuadCut Coverage::cut(Vec2 from, Vec2 to, bool upright, bool fine) const {
    const Rect part{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
    fine = fine && upright;
    // As most quads do, at little cost.
    if (showsAll(part, fine)) {
        return {};
    }
    const Edges whole{part.x, part.y, part.right(), part.bottom()};
    std::vector<Edges> shownPieces;
    if (upright) {
        shownPieces = pieces(part, fine);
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
    const bool keepsMost = (shownPieces.size() == 1 && shownPieces.front() == whole) || kept > kMostCutKept;
    if (upright && !fine) {
        // Cells may keep much more of a picture than its blocks do.
        QuadCut byBlocks = this->cut(from, to, upright, true);
        if (!byBlocks.whole && (keepsMost || keptOf(byBlocks) < kept * kFinerKept)) {
            return byBlocks;
        }
    }
    if (keepsMost) {
        return {};
    }
    return cut;
}

std::vector<QuadCut::Piece> joinedDown(const std::vector<QuadCut::Piece>& pieces) {
    std::vector<QuadCut::Piece> joined;
    joined.reserve(pieces.size());
    // The joined pieces that end where the band being joined begins, and those that end where it ends.
    std::vector<std::size_t> above;
    std::vector<std::size_t> ending;
    float bandTop = 0;
    for (const QuadCut::Piece& piece : pieces) {
        if (ending.empty() || piece.along.top != bandTop) {
            // Pieces come band by band, from the top; a band that does not begin where the last ended joins nothing.
            const bool next = !ending.empty() && piece.along.top == joined[ending.front()].along.bottom;
            above = next ? std::move(ending) : std::vector<std::size_t>{};
            ending.clear();
            bandTop = piece.along.top;
        }
        const auto over = std::ranges::find_if(above, [&](std::size_t index) {
            const QuadCut::Piece& up = joined[index];
            return up.along.left == piece.along.left && up.along.right == piece.along.right &&
                   up.along.bottom == piece.along.top && up.uv.left == piece.uv.left && up.uv.right == piece.uv.right &&
                   up.uv.bottom == piece.uv.top;
        });
        if (over != above.end()) {
            QuadCut::Piece& up = joined[*over];
            up.along.bottom = piece.along.bottom;
            up.uv.bottom = piece.uv.bottom;
            ending.push_back(*over);
            above.erase(over);
        } else {
            ending.push_back(joined.size());
            joined.push_back(piece);
        }
    }
    return joined;
}

OpaqueSplit splitOpaque(const QuadCut& cut, Vec2 from, Vec2 to, Size drawn, const std::vector<Edges>& opaque,
                        float leastPixels) {
    const std::vector<QuadCut::Piece> whole{{{0, 0, 1, 1}, {from.x, from.y, to.x, to.y}}};
    const std::vector<QuadCut::Piece>& pieces = cut.whole ? whole : cut.pieces;
    OpaqueSplit split;
    if (from.x == to.x || from.y == to.y) {
        split.blended = pieces;
        return split;
    }
    // The opaque parts as fractions along the quad's edges, which may run either way through the picture.
    std::vector<Edges> solids;
    for (const Edges& part : opaque) {
        const float a = (part.left - from.x) / (to.x - from.x);
        const float b = (part.right - from.x) / (to.x - from.x);
        const float c = (part.top - from.y) / (to.y - from.y);
        const float d = (part.bottom - from.y) / (to.y - from.y);
        solids.push_back({std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)});
    }
    const float quadPixels = drawn.width * drawn.height;
    const auto u = [&](float x) { return from.x + (to.x - from.x) * x; };
    const auto v = [&](float y) { return from.y + (to.y - from.y) * y; };
    for (const QuadCut::Piece& piece : pieces) {
        const Edges& along = piece.along;
        std::optional<Edges> best;
        float bestArea = 0;
        for (const Edges& solid : solids) {
            const Edges both{std::max(solid.left, along.left), std::max(solid.top, along.top),
                             std::min(solid.right, along.right), std::min(solid.bottom, along.bottom)};
            const float area = (both.right - both.left) * (both.bottom - both.top);
            if (both.left < both.right && both.top < both.bottom && area > bestArea) {
                best = both;
                bestArea = area;
            }
        }
        if (!best || bestArea * quadPixels < leastPixels) {
            split.blended.push_back(piece);
            continue;
        }
        // An edge of the opaque part that lies on the piece's own, give or take the rounding, is the piece's.
        constexpr float kRounding = 1e-5F;
        const auto onEdge = [](float inner, float edge) { return std::abs(inner - edge) < kRounding ? edge : inner; };
        const Edges solid{onEdge(best->left, along.left), onEdge(best->top, along.top),
                          onEdge(best->right, along.right), onEdge(best->bottom, along.bottom)};
        // A side's texture coordinate: the piece's own where the side is the piece's.
        const auto side = [&](float at, float edge, float edgeUv, const auto& map) {
            return at == edge ? edgeUv : map(at);
        };
        const float uLeft = side(solid.left, along.left, piece.uv.left, u);
        const float uRight = side(solid.right, along.right, piece.uv.right, u);
        const float vTop = side(solid.top, along.top, piece.uv.top, v);
        const float vBottom = side(solid.bottom, along.bottom, piece.uv.bottom, v);
        split.opaque.push_back({solid, {uLeft, vTop, uRight, vBottom}});
        if (along.top < solid.top) {
            split.blended.push_back(
                {{along.left, along.top, along.right, solid.top}, {piece.uv.left, piece.uv.top, piece.uv.right, vTop}});
        }
        if (solid.bottom < along.bottom) {
            split.blended.push_back({{along.left, solid.bottom, along.right, along.bottom},
                                     {piece.uv.left, vBottom, piece.uv.right, piece.uv.bottom}});
        }
        if (along.left < solid.left) {
            split.blended.push_back(
                {{along.left, solid.top, solid.left, solid.bottom}, {piece.uv.left, vTop, uLeft, vBottom}});
        }
        if (solid.right < along.right) {
            split.blended.push_back(
                {{solid.right, solid.top, along.right, solid.bottom}, {uRight, vTop, piece.uv.right, vBottom}});
        }
    }
    return split;
}

PixelScan scanPixels(const Bitmap& bitmap) {
    PixelScan scan{.opaque = bitmap.opaque()};
    if (!scan.opaque) {
        scan.coverage = Coverage(bitmap);
    }
    return scan;
}

} // namespace mj
