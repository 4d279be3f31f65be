// Keeps textures on the GPU. Glyphs, small pictures and the small parts drawn of larger ones share large sheets, so
// that they can share draw calls.
#pragma once

#include "platform/coverage.h"
#include "platform/gl/gl_texture.h"
#include "platform/gl/sheet_maker.h"
#include "platform/texture.h"

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace mj {

/// Where a texture's pixels are.
struct Placement {
    /// None when the pixels could not be had.
    std::shared_ptr<GlTexture> texture;
    /// In fractions of `texture`.
    Rect region{0, 0, 1, 1};
    bool opaque = false;

    Vec2 map(Vec2 uv) const { return {region.x + uv.x * region.width, region.y + uv.y * region.height}; }
};

/// What a frame spent on getting pixels onto the GPU, for profiles.
struct TextureWork {
    using Duration = std::chrono::duration<double, std::milli>;

    /// Giving textures and whole small pictures to the GPU, reading pixels that nothing read ahead included.
    Duration uploads{};
    /// Looking at their pixels for opacity and for what shows.
    Duration scans{};
    /// Copying parts of pages onto the sheets.
    Duration copies{};
    /// Making sheets, and filling renewed ones again with what the frame shows.
    Duration renewals{};
    /// The part of these that was done for frames to come, once the frame was drawn.
    Duration ahead{};
    int uploaded = 0;
    /// Copies made, those of `moved` among them.
    int copied = 0;
    /// Pictures copied on the GPU from the sheets let go of onto the renewed ones, rather than read again.
    int moved = 0;
    /// The sheets were let go of once the frame was drawn, to be filled again by the next.
    bool renewed = false;
};

/// A quad as drawn from a page: how it shows and where its texels are.
struct PlacedQuad {
    const QuadCut& cut;
    const Placement& placement;
};

class TextureStore {
public:
    /// Draws a texture's painting into its new GL texture.
    using Painter = std::function<void(const DrawList&, const GlTexture&)>;
    /// Of the sheets that small pictures share.
    static constexpr PixelSize kSheetSize{2048, 2048};

    explicit TextureStore(Painter painter);

    /// From now on, the sheets that it makes ahead are made by `maker`, on its thread, so that no frame waits for one.
    void makeSheetsWith(std::unique_ptr<SheetMaker> maker) { m_maker = std::move(maker); }
    /// While on, what it does for frames to come no longer hangs on how long this frame's work took nor on when its
    /// threads finish: every frame counts as quiet and a painting's scan is waited for by the next frame. Pictures
    /// that are compared pixel for pixel then come out the same however busy the machine is.
    void workSteadily(bool steady) { m_steady = steady; }

    /// Uploads the texture unless it is there. No texture stands for plain white.
    const Placement& place(const std::shared_ptr<const Texture>& texture);
    /// Where to find the `part` of a texture (in fractions of it) that is drawn. A small part of a texture that has
    /// its own GL texture, a picture on a page, is copied onto a sheet with the texels around it that filtering
    /// reaches, so that it shares draw calls with what lies on that sheet; at the texture's edge these are the edge's
    /// own texels again, as filtering reads them from the texture itself.
    const Placement& place(const std::shared_ptr<const Texture>& texture, const Rect& part);
    /// A quad of a texture that `place` placed this frame, and that it does not keep whole, reading from `from` at its
    /// first corner to `to` at the opposite one, `onScreen` pixels large along its edges: how it shows when it may be
    /// `cut` to what shows (see `Coverage::cut`, finely for a magnified one), and where the texels are of what it
    /// draws. Worked out once for each such quad and kept with the texture, so that a frame that draws the same quads
    /// again only looks them up.
    PlacedQuad placeQuad(const std::shared_ptr<const Texture>& texture, Vec2 from, Vec2 to, bool cut, bool upright,
                         Size onScreen = {});
    /// True for a texture that `place` has placed whole, on a sheet or as a painting not yet scanned, or could not
    /// place: its parts are where it is, and none is left out. A painting's quads are left out where it is clear once
    /// its scan is known, but they are always drawn from where it is.
    bool keepsWhole(const std::shared_ptr<const Texture>& texture) const;
    /// Where drawing `part` of a texture (in fractions of it) shows only opaque texels, as far as the store knows it
    /// without placing it: all of the part for plain white and wholly opaque pictures, what `Coverage::opaque` gives
    /// for a large one, and nothing for the rest.
    std::vector<Edges> opaqueParts(const Texture* texture, const Rect& part);
    /// The one colour, premultiplied, that every sample of `part` of a placed texture gives, as a flat picture
    /// stretched over a screen does; none when its texels differ, or it has too many to read back.
    std::optional<Color> flatColour(const Texture* texture, const Rect& part);
    /// Where a quad of the texture may be cut, since its small parts are copied onto sheets by the texels they read:
    /// on a grid (in fractions of it) for such a page, anywhere (an empty grid) for a texture placed whole, and
    /// nowhere for one not placed yet. Gives the step and the largest part that is copied.
    std::optional<std::pair<Vec2, Size>> cutGrid(const Texture* texture) const;
    /// Reads back the painting that the last frame chose for its scan (see `endFrame`), before this frame gives the
    /// GPU anything to do, so that reading waits for nothing, and starts the scan on another thread.
    void beginFrame();
    /// Frees what is no longer wanted and, past the memory budget, what was drawn longest ago, or everything that this
    /// frame did not draw once `Texture::releaseUndrawn` asks it to.
    void endFrame();
    /// Once the frame is shown: hands back to the system the heaps' pages that a release of what was undrawn freed,
    /// which would otherwise hold up the frame that let go of them by some milliseconds.
    void afterShown();
    /// Whether a release freed heaps' pages that `afterShown` is still to hand back.
    bool trimPending() const { return m_trimPending; }
    /// GL textures held, sheets included.
    std::size_t textureCount() const;
    /// What the textures held take, by kind.
    struct HeldBytes {
        /// The sheets that pictures are on, and those kept spare.
        std::size_t sheets = 0;
        std::size_t spareSheets = 0;
        /// Textures of their own: pictures, paintings and what did not fit on the sheets.
        std::size_t pictures = 0;
        std::size_t paintings = 0;
        /// Of those, the ones that the last frame did not draw.
        std::size_t undrawn = 0;
    };
    HeldBytes heldBytes() const;
    /// Of the last frame that `endFrame` ended.
    const TextureWork& lastWork() const { return m_lastWork; }

    /// Changes whenever what the store gave for a texture that is still placed may no longer hold: where its pixels
    /// are, its copies on the sheets and how its quads are cut, as when the sheets are renewed or a painting's scan
    /// comes in. A texture that ends takes what was given for it along, and what the store lets go of undrawn was not
    /// drawn in the frame that let go of it.
    std::uint64_t revision() const { return m_revision; }
    /// What placing a texture or a quad marked as drawn this frame, so that a frame that draws the same again without
    /// placing it holds the same textures and sheets: see `noteDrawn`.
    struct DrawnMark;
    /// From now on, until it is called again, adds what `place` and `placeQuad` mark as drawn to `marks`, each once in
    /// a row. The marks hold while the `revision` is the same and their texture lives.
    void noteDrawn(std::vector<DrawnMark>* marks);
    /// Marks as drawn this frame what was noted, noting none of it.
    void markDrawn(std::span<const DrawnMark> marks);

private:
    struct Part {
        Placement placement;
        std::uint64_t lastFrame = 0;
        /// Of the texture whose part it is: left, top, width and height.
        std::array<int, 4> texels{};
        /// Its texels.
        std::size_t area = 0;
        /// On a sheet let go of: copied again onto the renewed ones if the frame that fills them draws it.
        bool stale = false;
    };
    struct QuadKey {
        Vec2 from;
        Vec2 to;
        bool cut = false;
        bool upright = false;
        bool fine = false;

        bool operator==(const QuadKey&) const = default;
    };
    struct QuadKeyHash {
        std::size_t operator()(const QuadKey& key) const;
    };
    struct EdgesHash {
        std::size_t operator()(const Edges& edges) const;
    };
    struct Quad {
        QuadCut cut;
        /// Where the part that it draws was copied to; none when it is drawn from where the texture is.
        Part* part = nullptr;
    };
    struct Resident {
        std::weak_ptr<const Texture> source;
        Placement placement;
        bool onSheet = false;
        /// Meant for a sheet but given a texture of its own for now, as the sheets were full; placed on one again once
        /// they are renewed.
        bool overflow = false;
        /// On a sheet let go of, or an overflow: the frame that fills the renewed sheets moves it onto them if it
        /// draws it, copying its texels on the GPU, and lets go of it otherwise.
        bool stale = false;
        std::uint64_t lastFrame = 0;
        /// Counts the textures placed before it, so that a choice among several never hangs on where they lie in
        /// memory.
        std::uint64_t placedAs = 0;
        /// Its texels on a sheet, border included.
        std::size_t sheetArea = 0;
        Coverage coverage;
        /// A painting's pixels are only on the GPU. Once it has stood for a few frames they are read back and scanned
        /// on another thread (`scanPaintings`, `beginFrame`); until the scan is in, none of it is left out.
        bool painting = false;
        std::uint64_t paintedFrame = 0;
        std::future<PixelScan> scanning;
        bool scanned = false;
        /// Parts copied onto sheets, by their texels: left, top, width and height.
        std::map<std::array<int, 4>, Part> parts;
        /// What `flatColour` found, by the texels read.
        std::map<std::array<int, 4>, std::optional<Color>> flat;
        /// The quads drawn of it, which point into `parts`.
        std::unordered_map<QuadKey, Quad, QuadKeyHash> quads;
        /// What `opaqueParts` found, by the part asked about.
        std::unordered_map<Edges, std::vector<Edges>, EdgesHash> opaqueParts;
    };
    /// A row of a sheet, filled from the left.
    struct Shelf {
        std::shared_ptr<GlTexture> sheet;
        int x = 0;
        int y = 0;
        int height = 0;
    };

public:
    struct DrawnMark {
        Resident* resident = nullptr;
        /// A copy on a sheet, in place of the resident.
        Part* part = nullptr;

        bool operator==(const DrawnMark&) const = default;
    };

private:
    Resident upload(const Texture& texture);
    void note(const DrawnMark& mark);
    /// Counts a placed texture as drawn this frame.
    void drawn(Resident& resident, bool added);
    /// The copy on a sheet of a texture's part (in fractions of it) that is drawn, made if need be; none when the part
    /// is drawn from where the whole texture is.
    Part* partOf(Resident& resident, const Rect& part);
    /// Counts a copy as drawn this frame, moving it onto the renewed sheets if it was on the old ones.
    const Placement& drawn(const Resident& resident, Part& copy);
    const Placement& drawn(Part& copy);
    /// Moves a stale picture, or the copy of a part of one, onto the renewed sheets.
    void moveOntoSheets(Resident& resident);
    void moveOntoSheets(const Resident& resident, Part& copy);
    /// Of a texture that `place` has placed, found at once when it was the last.
    Resident& residentOf(const Texture& texture);
    void forgetLastPlaced() {
        m_lastPlaced = nullptr;
        m_lastResident = nullptr;
    }
    /// None when there is no room.
    std::optional<Placement> addToSheet(const Bitmap& bitmap);
    std::optional<Placement> copyToSheet(const Placement& whole, const std::array<int, 4>& texels);
    /// None when the sheets are full and the frame may not make another: the sheets are renewed once it ends.
    Shelf* shelfFor(PixelSize size);
    void dropOverBudget();
    /// Lets go of the sheets. The next frame fills new ones with what it draws: what was on the old ones is copied
    /// from there, which is much quicker than reading it again, and the rest is let go of once it ends.
    void dropSheets();
    /// Whether a sheet to fill is at hand for a renewal, or may be made by the frame that fills it; with a maker,
    /// one is ordered there if need be and the renewal waits for it.
    bool freshSheetReady();
    /// Once the frame that filled renewed sheets is drawn: lets go of what it did not draw, and keeps the old sheets
    /// as spares, as many as are usual.
    void endRefill();
    /// Notes when a sheet was made, which tells the spares to keep.
    std::shared_ptr<GlTexture> counted(std::shared_ptr<GlTexture> sheet);
    /// Lets go of what this frame did not draw, as `Texture::releaseUndrawn` asks.
    void releaseUndrawn();
    /// Counts what the frame draws from the sheets, once a frame for each thing.
    void drawnFromSheet(const Placement& placement, std::size_t area);
    void renewSheets();
    /// Whether the frame's pictures are to be gathered onto one sheet, should they be on several.
    bool gatheringDue() const;
    /// Makes the sheet that those in use will soon want, after a frame that had little else to do, so that the frame
    /// that fills them need not make one; with a maker, orders it there and takes it once it is ready.
    void makeSpareAhead();
    /// Whether this frame's work left room for work done for frames to come.
    bool quietFrame() const;
    /// Takes in the paintings' scans that are done and, after a frame that had little else to do, chooses one
    /// painting that it drew and that has stood for a while for `beginFrame` to read back.
    void scanPaintings();
    /// A sheet that the maker has ready, or else one made now.
    std::shared_ptr<GlTexture> newSheet();
    /// Where work of the given kind is counted: a renewed sheet's refill is the renewal's.
    TextureWork::Duration& account(TextureWork::Duration TextureWork::*kind);

    Painter m_painter;
    std::unique_ptr<SheetMaker> m_maker;
    std::shared_ptr<const Texture> m_white;
    int m_largestSide = 0;
    std::unordered_map<const Texture*, Resident> m_residents;
    /// The last texture placed and where it is held, until the frame ends.
    const Texture* m_lastPlaced = nullptr;
    Resident* m_lastResident = nullptr;
    std::vector<Shelf> m_shelves;
    /// Sheets to be filled. Making a sheet takes long, so those let go of are kept, up to the usual number of sheets,
    /// until the sheets in use want them.
    std::vector<std::shared_ptr<GlTexture>> m_spareSheets;
    /// Of every sheet held, the order in which it was made.
    std::unordered_map<const GlTexture*, std::uint64_t> m_sheetAges;
    std::uint64_t m_sheetsMade = 0;
    /// The sheets let go of, which the frame that fills the renewed ones copies from.
    std::vector<std::shared_ptr<GlTexture>> m_oldSheets;
    /// The sheets are to be renewed once a sheet to fill is at hand.
    bool m_renewalWanted = false;
    /// See `afterShown`.
    bool m_trimPending = false;
    /// Something that the frame filling renewed sheets drew stayed on the old ones.
    bool m_moveFailed = false;
    /// The painting that the next frame reads back for its scan.
    const Texture* m_paintingToRead = nullptr;
    std::size_t m_sheetCount = 0;
    std::size_t m_sheetLimit;
    bool m_sheetsJustRenewed = false;
    bool m_steady = false;
    /// Something did not fit onto the sheets this frame.
    bool m_overflowed = false;
    /// Because its pictures are to be gathered on the spare rather than begin another sheet.
    bool m_gatheringAhead = false;
    /// The sheets that the frame draws from, and how many of their texels it shows.
    std::vector<const GlTexture*> m_drawnSheets;
    std::size_t m_drawnArea = 0;
    /// Gathering a frame's pictures onto one sheet waits until this frame, and longer each time.
    std::uint64_t m_nextGathering = 0;
    std::uint64_t m_gatheringPause;
    std::uint64_t m_frame = 0;
    std::uint64_t m_placedCount = 0;
    unsigned m_releasesSeen = Texture::releaseRequests();
    TextureWork m_work;
    TextureWork m_lastWork;
    std::uint64_t m_revision = 0;
    std::vector<DrawnMark>* m_noted = nullptr;
    /// Where the marks that `noteDrawn` asked for begin.
    std::size_t m_notedFrom = 0;
};

} // namespace mj
