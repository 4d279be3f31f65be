// What drawing wants to know of a picture's pixels: which parts of it show, and which are wholly opaque. Worked out
// once for a large picture, on whichever thread has its pixels.
#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mj {

/// A rectangle by its edges, so that neighbours that share one share the very same number.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Edges&) const = default;
};

/// How a quad that reads a part of a picture shows: as it was recorded, or as the pieces of it that show.
struct QuadCut {
    struct Piece {
        /// In fractions along the quad's edges, from its first corner.
        Edges along;
        /// The same edges in the picture's coordinates, which may run the other way.
        Edges uv;
    };
    bool whole = true;
    /// Unless whole: none when nothing shows.
    std::vector<Piece> pieces;
    /// The same pieces with those that lie right one under another on the same columns joined (`joinedDown`), when
    /// any do: for a quad drawn texel for pixel, whose pixels do not hang on where it is cut.
    std::vector<Piece> joined;
};

/// The pieces, band by band from the top, with those that lie right one under the other on the same columns joined
/// into one. A software rasteriser shades the blocks of pixels that a triangle's edge crosses once for each triangle,
/// so that a band a few pixels high costs it half as much again as its pixels.
std::vector<QuadCut::Piece> joinedDown(const std::vector<QuadCut::Piece>& pieces);

/// The pieces of a quad parted by how they are drawn: those that read only wholly opaque texels replace what lies
/// beneath them without blending, which a software rasteriser does much faster, and the rest blend as before.
struct OpaqueSplit {
    std::vector<QuadCut::Piece> blended;
    std::vector<QuadCut::Piece> opaque;
};

/// Parts the pieces that a quad shows as (the whole quad when its cut is whole), reading from `from` at its first
/// corner to `to` at the opposite one and drawn `drawn` pixels large, along the `opaque` parts of its picture (in
/// fractions of the picture, as `Coverage::opaque` gives them). Each piece gives up the one opaque part that covers
/// most of it, where that covers `leastPixels` or more, and is left with the bands around it: across its full width
/// above and below, and beside it between them. The pieces keep their own edges, and those they share are the same
/// numbers in both, so that they meet as the pieces did. Nothing is opaque when no part is large enough.
OpaqueSplit splitOpaque(const QuadCut& cut, Vec2 from, Vec2 to, Size drawn, const std::vector<Edges>& opaque,
                        float leastPixels);

/// Which blocks of a picture's texels are not wholly transparent, so that what would only draw nothing can be left out.
class Coverage {
public:
    Coverage() = default;
    explicit Coverage(const Bitmap& bitmap);

    /// The smallest part of `part` (in fractions of the picture) outside which sampling, filtered or not, reads only
    /// transparent texels; empty when it reads nothing else anywhere. Without a coverage it is the whole part.
    Rect shown(const Rect& part) const;
    /// What shows of a large part, in bands across it, each cut into the runs of cells that show: a frame with a
    /// clear middle gives its sides. Nothing when nothing shows; a small part gives what `shown` gives. `fine` cuts by
    /// blocks rather than cells, for a part drawn so much larger than its texels that a block is many pixels.
    std::vector<Edges> pieces(const Rect& part, bool fine = false) const;
    /// True when `pieces` would give the whole part.
    bool showsAll(const Rect& part, bool fine = false) const;
    /// The parts of `part` (in fractions of the picture) within which a sample, filtered or not, reads only wholly
    /// opaque texels, so that what lies beneath them cannot show. None without a coverage.
    std::vector<Edges> opaque(const Rect& part) const;
    /// How a quad that reads from `from` at its first corner to `to` at the opposite one shows. A quad whose edges are
    /// not `upright` is only cut to what shows of it as a whole, as pieces that met along a slanted edge would not meet
    /// exactly; one that would keep most of itself is left whole. An upright one is cut `fine` as `pieces` is, and by
    /// blocks anyway where they keep clearly less than cells.
    QuadCut cut(Vec2 from, Vec2 to, bool upright, bool fine = false) const;
    /// True when a quad reading from `from` to `to` and drawn `drawn` pixels large shows a block of texels over so
    /// many pixels each way that cutting it by blocks leaves out many more of them than cutting it by cells.
    bool magnified(Vec2 from, Vec2 to, Size drawn) const;

private:
    /// Large enough for `pieces` to cut into bands.
    bool large(const Rect& part, bool fine) const;
    void findOpaque(const std::vector<std::uint8_t>& seeThrough, int rows);

    static constexpr int kBlock = 8;
    /// The blocks of a band, and of a cell along it.
    static constexpr int kBand = 4;

    PixelSize m_size;
    int m_columns = 0;
    std::vector<std::uint8_t> m_filled;
    /// Cells of `kBand` blocks a side that show, or that a filtered sample from within them can see shown.
    int m_cellColumns = 0;
    std::vector<std::uint8_t> m_cells;
    /// The same of blocks: those that show, or that a filtered sample from within them can see shown.
    std::vector<std::uint8_t> m_near;
    /// In texels: rectangles of wholly opaque blocks, less the texel along each side beyond which filtering would
    /// read one that is not.
    std::vector<Edges> m_opaque;
};

/// What a GPU keeps of a large picture's pixels besides the pixels themselves.
struct PixelScan {
    /// Every texel is wholly opaque.
    bool opaque = false;
    /// Unless opaque.
    Coverage coverage;
};

/// Looks at every texel; safe on any thread.
PixelScan scanPixels(const Bitmap& bitmap);

/// A picture's pixels, and their scan when it was worked out where they were read.
struct ScannedBitmap {
    Bitmap bitmap;
    std::optional<PixelScan> scan;
};

} // namespace mj
