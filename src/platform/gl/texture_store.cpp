#include "platform/gl/texture_store.h"

#include "platform/bitmap.h"
#include "platform/draw_list.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace mj {
namespace {

constexpr int kSheetSide = TextureStore::kSheetSize.width;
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
/// A painting is read back for its scan once it has been drawn in this many frames after the one that painted it, as
/// a painting made for a frame or two would not repay it.
constexpr std::uint64_t kSettledPainting = 3;
/// Nor would one as small as this, in texels.
constexpr std::size_t kSmallestScannedPainting = 64 * 64;
/// Quads kept for a texture, which a clip that moves over a picture could otherwise make without end.
constexpr std::size_t kMostQuads = 4096;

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

/// Texels of one side of a picture to copy: `count` from `from` on, to `offset` in the copy.
struct Band {
    int from;
    int count;
    int offset;
};

/// The texels from `first` on, `count` of them, along a side of `side` texels. One texel before the start or past the
/// end is the edge texel again, as a clamped picture gives it to filtering.
std::vector<Band> bandsOf(int first, int count, int side) {
    const int low = std::max(first, 0);
    const int high = std::min(first + count, side);
    std::vector<Band> bands;
    if (first < 0) bands.push_back({0, 1, 0});
    bands.push_back({low, high - low, low - first});
    if (first + count > side) bands.push_back({side - 1, 1, high - first});
    return bands;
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

std::size_t TextureStore::QuadKeyHash::operator()(const QuadKey& key) const {
    return hashOf({key.from.x, key.from.y, key.to.x, key.to.y},
                  (key.cut ? 1U : 0U) | (key.upright ? 2U : 0U) | (key.fine ? 4U : 0U));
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
        if (m_noted) {
            note({m_lastResident});
        }
        return m_lastResident->placement;
    }
    auto found = m_residents.find(texture.get());
    // An expired entry belongs to an earlier texture at the same address.
    const bool added = found == m_residents.end() || found->second.source.expired();
    if (added) {
        Resident resident = upload(*texture);
        resident.source = texture;
        resident.placedAs = m_placedCount++;
        found = m_residents.insert_or_assign(texture.get(), std::move(resident)).first;
    }
    Resident& resident = found->second;
    if (resident.stale) {
        moveOntoSheets(resident);
    }
    drawn(resident, added);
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
    Resident& resident = residentOf(*texture);
    Part* copy = partOf(resident, part);
    return copy != nullptr ? drawn(resident, *copy) : whole;
}

TextureStore::Part* TextureStore::partOf(Resident& resident, const Rect& part) {
    const Placement& whole = resident.placement;
    const PixelSize size = whole.texture->size();
    // One texel more on each side, which linear filtering reads at the part's edge.
    const auto left = static_cast<int>(std::floor(part.x * static_cast<float>(size.width))) - 1;
    const auto top = static_cast<int>(std::floor(part.y * static_cast<float>(size.height))) - 1;
    const auto right = static_cast<int>(std::ceil(part.right() * static_cast<float>(size.width))) + 1;
    const auto bottom = static_cast<int>(std::ceil(part.bottom() * static_cast<float>(size.height))) + 1;
    // At the picture's edge, the texel beyond it that filtering reads is the edge's own, as the copy repeats it.
    const bool inside = left >= -1 && top >= -1 && right <= size.width + 1 && bottom <= size.height + 1;
    if (resident.onSheet || resident.overflow || resident.painting || !inside || right - left > kLargestOnSheet.width ||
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
        copy.texels = texels;
        copy.area = static_cast<std::size_t>(texels[2]) * static_cast<std::size_t>(texels[3]);
        copy.lastFrame = m_frame - 1;
    }
    return &copy;
}

const Placement& TextureStore::drawn(const Resident& resident, Part& copy) {
    if (copy.stale) {
        moveOntoSheets(resident, copy);
    }
    return drawn(copy);
}

const Placement& TextureStore::drawn(Part& copy) {
    if (copy.lastFrame != m_frame) {
        drawnFromSheet(copy.placement, copy.area);
    }
    copy.lastFrame = m_frame;
    if (m_noted) {
        note({.part = &copy});
    }
    return copy.placement;
}

void TextureStore::drawn(Resident& resident, bool added) {
    if (resident.onSheet && (added || resident.lastFrame != m_frame)) {
        drawnFromSheet(resident.placement, resident.sheetArea);
    }
    resident.lastFrame = m_frame;
    if (m_noted) {
        note({&resident});
    }
}

void TextureStore::noteDrawn(std::vector<DrawnMark>* marks) {
    m_noted = marks;
    m_notedFrom = marks ? marks->size() : 0;
}

void TextureStore::note(const DrawnMark& mark) {
    if (m_noted->size() == m_notedFrom || m_noted->back() != mark) {
        m_noted->push_back(mark);
    }
}

void TextureStore::markDrawn(std::span<const DrawnMark> marks) {
    std::vector<DrawnMark>* const noted = std::exchange(m_noted, nullptr);
    for (const DrawnMark& mark : marks) {
        if (mark.part) {
            drawn(*mark.part);
        } else {
            drawn(*mark.resident, false);
        }
    }
    m_noted = noted;
}

void TextureStore::moveOntoSheets(Resident& resident) {
    // Its texels with the border around them, as they lie on the old sheet; those of a texture of its own, its edges
    // repeated around it, as a sheet's border repeats them.
    const Placement& from = resident.placement;
    const PixelSize size = from.texture->size();
    const auto texel = [](float fraction, int side) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(side)));
    };
    const std::array<int, 4> texels{texel(from.region.x, size.width) - 1, texel(from.region.y, size.height) - 1,
                                    texel(from.region.width, size.width) + 2,
                                    texel(from.region.height, size.height) + 2};
    // The frame that fills renewed sheets may make as many as it needs; should one fail, the picture is drawn from the
    // old sheet, which is let go of once the frame ends.
    const auto moved = copyToSheet(from, texels);
    if (!moved) {
        m_moveFailed = true;
        return;
    }
    ++m_work.moved;
    // The copy maps the texture that it was copied from, of which the picture was a part.
    const Rect& onto = moved->region;
    resident.placement = {moved->texture,
                          {onto.x + from.region.x * onto.width, onto.y + from.region.y * onto.height,
                           from.region.width * onto.width, from.region.height * onto.height}};
    resident.sheetArea = static_cast<std::size_t>(texels[2]) * static_cast<std::size_t>(texels[3]);
    resident.onSheet = true;
    resident.overflow = false;
    resident.stale = false;
    // Found by the texels of where it was.
    resident.flat.clear();
}

void TextureStore::moveOntoSheets(const Resident& resident, Part& copy) {
    // Copied from the page again, which is as quick as from the old sheet.
    if (auto moved = copyToSheet(resident.placement, copy.texels)) {
        copy.placement = *std::move(moved);
        copy.stale = false;
    } else {
        m_moveFailed = true;
    }
}

TextureStore::Resident& TextureStore::residentOf(const Texture& texture) {
    if (&texture == m_lastPlaced) {
        return *m_lastResident;
    }
    return m_residents.at(&texture);
}

PlacedQuad TextureStore::placeQuad(const std::shared_ptr<const Texture>& texture, Vec2 from, Vec2 to, bool cut,
                                   bool upright, Size onScreen) {
    Resident& resident = residentOf(*texture);
    const QuadKey key{from, to, cut, upright, cut && upright && resident.coverage.magnified(from, to, onScreen)};
    auto found = resident.quads.find(key);
    if (found == resident.quads.end()) {
        if (resident.quads.size() >= kMostQuads) {
            resident.quads.clear();
        }
        Quad quad;
        if (cut) {
            quad.cut = resident.coverage.cut(from, to, upright, key.fine);
            if (std::vector<QuadCut::Piece> joined = joinedDown(quad.cut.pieces);
                joined.size() < quad.cut.pieces.size()) {
                quad.cut.joined = std::move(joined);
            }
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
    return {quad.cut, quad.part != nullptr ? drawn(resident, *quad.part) : resident.placement};
}

bool TextureStore::keepsWhole(const std::shared_ptr<const Texture>& texture) const {
    if (texture && texture.get() == m_lastPlaced) {
        return m_lastResident->onSheet || m_lastResident->overflow || !m_lastResident->placement.texture ||
               (m_lastResident->painting && !m_lastResident->scanned);
    }
    const auto found = texture ? m_residents.find(texture.get()) : m_residents.end();
    return found == m_residents.end() || found->second.onSheet || found->second.overflow ||
           !found->second.placement.texture || (found->second.painting && !found->second.scanned);
}

std::vector<Edges> TextureStore::opaqueParts(const Texture* texture, const Rect& part) {
    const Edges whole{part.x, part.y, part.right(), part.bottom()};
    if (!texture) {
        return {whole};
    }
    const auto found = m_residents.find(texture);
    // What is on the sheets let go of is not placed until the frame that fills the new ones draws it.
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture ||
        found->second.stale) {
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
        found->second.stale || texture->painting) {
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
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture ||
        found->second.stale) {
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
    scanPaintings();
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
    return m_sheetCount + m_oldSheets.size() + static_cast<std::size_t>(own);
}

TextureStore::HeldBytes TextureStore::heldBytes() const {
    HeldBytes held;
    std::vector<const GlTexture*> sheets;
    for (const Shelf& shelf : m_shelves) {
        if (std::ranges::find(sheets, shelf.sheet.get()) == sheets.end()) sheets.push_back(shelf.sheet.get());
    }
    for (const GlTexture* sheet : sheets) held.sheets += sheet->bytes();
    for (const auto& old : m_oldSheets) held.sheets += old->bytes();
    for (const auto& spare : m_spareSheets) held.spareSheets += spare->bytes();
    for (const auto& [texture, resident] : m_residents) {
        if (resident.onSheet || !resident.placement.texture) continue;
        (resident.painting ? held.paintings : held.pictures) += resident.placement.texture->bytes();
        if (resident.lastFrame + 1 < m_frame) held.undrawn += resident.placement.texture->bytes();
    }
    return held;
}

TextureStore::Resident TextureStore::upload(const Texture& texture) {
    Resident resident;
    if (texture.painting) {
        const PixelSize wanted = texture.painting->pixels;
        resident.placement.texture = std::make_shared<GlTexture>(
            PixelSize{std::min(wanted.width, m_largestSide), std::min(wanted.height, m_largestSide)});
        // What the painting draws is not drawn by the frame that asked for it.
        std::vector<DrawnMark>* const noted = std::exchange(m_noted, nullptr);
        m_painter(*texture.painting, *resident.placement.texture);
        m_noted = noted;
        resident.painting = true;
        resident.paintedFrame = m_frame;
        return resident;
    }
    ++m_work.uploaded;
    std::optional<Timing> uploading(std::in_place, account(&TextureWork::uploads));
    ScannedBitmap loaded = texture.loadScanned ? texture.loadScanned() : ScannedBitmap{texture.load(), std::nullopt};
    Bitmap& bitmap = loaded.bitmap;
    while (std::max(bitmap.size.width, bitmap.size.height) > m_largestSide) {
        bitmap = bitmap.halved();
        loaded.scan.reset();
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
        if (!loaded.scan) {
            const Timing scanning(account(&TextureWork::scans));
            loaded.scan = scanPixels(bitmap);
        }
        resident.placement.opaque = loaded.scan->opaque;
        resident.coverage = std::move(loaded.scan->coverage);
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
    const PixelSize size = whole.texture->size();
    for (const Band& across : bandsOf(left, width, size.width)) {
        for (const Band& down : bandsOf(top, height, size.height)) {
            shelf.sheet->copy(*whole.texture, across.from, down.from, {across.count, down.count},
                              shelf.x + across.offset, shelf.y + down.offset);
        }
    }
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
    // In a window, a frame whose pictures would be gathered onto one sheet once it ends begins no other either, so
    // that the spare stays free to gather them on, and no sheet is made while the game is busy.
    if (m_maker && !m_sheetsJustRenewed && m_sheetCount > 0 && gatheringDue()) {
        m_overflowed = true;
        m_gatheringAhead = true;
        return nullptr;
    }
    ++m_sheetCount;
    std::shared_ptr<GlTexture> sheet;
    if (m_spareSheets.empty()) {
        sheet = newSheet();
    } else {
        sheet = std::move(m_spareSheets.back());
        m_spareSheets.pop_back();
    }
    return &m_shelves.emplace_back(Shelf{std::move(sheet), 0, 0, height});
}

void TextureStore::dropOverBudget() {
    std::size_t bytes = 0;
    // Of those drawn as long ago, the first placed goes first.
    std::vector<std::tuple<std::uint64_t, std::uint64_t, const Texture*>> idle;
    for (const auto& [texture, resident] : m_residents) {
        if (!resident.onSheet && resident.placement.texture) {
            bytes += resident.placement.texture->bytes();
            if (resident.lastFrame != m_frame) {
                idle.emplace_back(resident.lastFrame, resident.placedAs, texture);
            }
        }
    }
    std::ranges::sort(idle);
    for (auto oldest = idle.begin(); oldest != idle.end() && bytes > kBudgetBytes; ++oldest) {
        const Texture* texture = std::get<const Texture*>(*oldest);
        const Resident& resident = m_residents.at(texture);
        bytes -= resident.placement.texture->bytes();
        tellDropped(resident.source);
        m_residents.erase(texture);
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
bool TextureStore::gatheringDue() const {
    return m_drawnArea * 2 <= kSheetArea && m_frame >= m_nextGathering;
}

void TextureStore::renewSheets() {
    const bool scattered = m_drawnSheets.size() > 1 && gatheringDue();
    m_drawnSheets.clear();
    m_drawnArea = 0;
    if (std::exchange(m_sheetsJustRenewed, false)) {
        endRefill();
    } else if (m_renewalWanted || m_sheetCount > m_sheetLimit || scattered || m_overflowed) {
        if (!m_renewalWanted && m_sheetCount <= m_sheetLimit && (!m_overflowed || m_gatheringAhead)) {
            m_nextGathering = m_frame + m_gatheringPause;
            m_gatheringPause *= 2;
        }
        // Until the maker has a sheet ready, the frames draw from the sheets as they are, and what does not fit on
        // them from textures of its own.
        m_renewalWanted = !freshSheetReady();
        if (!m_renewalWanted) {
            dropSheets();
        }
    }
    m_overflowed = false;
    m_gatheringAhead = false;
}

bool TextureStore::freshSheetReady() {
    if (!m_spareSheets.empty() || !m_maker) {
        return true;
    }
    if (auto made = m_maker->take()) {
        m_spareSheets.push_back(counted(std::move(made)));
        return true;
    }
    m_maker->order();
    // A maker that cannot make one leaves it to the frame. Otherwise the sheet is taken as a later frame ends, even
    // when the maker's thread has it made before this one asks: were that read as a maker that makes nothing, the
    // sheets would be renewed with none at hand.
    return !m_maker->canMake();
}

void TextureStore::endRefill() {
    // What the frame drew was moved, unless a move failed: then what it was given is let go of now.
    if (std::exchange(m_moveFailed, false)) {
        ++m_revision;
    }
    std::erase_if(m_residents, [](const auto& entry) {
        if (entry.second.stale) {
            tellDropped(entry.second.source);
        }
        return entry.second.stale;
    });
    for (auto& [texture, resident] : m_residents) {
        std::erase_if(resident.quads, [](const auto& quad) { return quad.second.part && quad.second.part->stale; });
        std::erase_if(resident.parts, [](const auto& part) { return part.second.stale; });
    }
    // Room to spare beyond what a single frame needs, or they would be renewed again and again.
    m_sheetLimit = std::max(kUsualSheetLimit, m_sheetCount + 1);
    // The old sheets become spares, which wait for the sheets in use to fill, as long as no more sheets are held
    // than usual. The oldest are kept: the software driver has been seen to keep the memory of the first sheet that
    // the game drew from when it is deleted, and the newest go.
    std::ranges::move(m_oldSheets, std::back_inserter(m_spareSheets));
    m_oldSheets.clear();
    std::ranges::sort(m_spareSheets, {}, [this](const auto& sheet) { return m_sheetAges.at(sheet.get()); });
    const std::size_t kept = kUsualSheetLimit - std::min(kUsualSheetLimit, m_sheetCount);
    for (std::size_t index = kept; index < m_spareSheets.size(); ++index) {
        m_sheetAges.erase(m_spareSheets[index].get());
    }
    m_spareSheets.resize(std::min(m_spareSheets.size(), kept));
}

std::shared_ptr<GlTexture> TextureStore::counted(std::shared_ptr<GlTexture> sheet) {
    if (sheet) {
        m_sheetAges.try_emplace(sheet.get(), m_sheetsMade++);
    }
    return sheet;
}

std::shared_ptr<GlTexture> TextureStore::newSheet() {
    if (m_maker) {
        if (auto made = m_maker->take()) {
            return counted(std::move(made));
        }
    }
    const Timing making(m_work.renewals);
    return counted(std::make_shared<GlTexture>(PixelSize{kSheetSide, kSheetSide}));
}

void TextureStore::makeSpareAhead() {
    if (!m_spareSheets.empty() || m_shelves.empty() || m_sheetCount >= m_sheetLimit || m_sheetsJustRenewed ||
        m_shelves.back().y + m_shelves.back().height < kSpareWantedAt) {
        return;
    }
    if (m_maker) {
        if (auto made = m_maker->take()) {
            m_spareSheets.push_back(counted(std::move(made)));
        } else {
            m_maker->order();
        }
        return;
    }
    if (!quietFrame()) {
        return;
    }
    const auto started = WorkClock::now();
    m_spareSheets.push_back(counted(std::make_shared<GlTexture>(PixelSize{kSheetSide, kSheetSide})));
    const TextureWork::Duration taken = WorkClock::now() - started;
    m_work.renewals += taken;
    m_work.ahead += taken;
}

bool TextureStore::quietFrame() const {
    return m_steady || m_work.uploads + m_work.scans + m_work.copies + m_work.renewals <= kQuietFrameWork;
}

void TextureStore::scanPaintings() {
    m_paintingToRead = nullptr;
    // Of the paintings that have settled, the first placed.
    const Texture* settled = nullptr;
    std::uint64_t settledAs = 0;
    for (auto& [texture, resident] : m_residents) {
        if (resident.scanning.valid()) {
            if (!m_steady && resident.scanning.wait_for(std::chrono::seconds{0}) != std::future_status::ready) {
                continue;
            }
            PixelScan scan = resident.scanning.get();
            resident.placement.opaque = scan.opaque;
            resident.coverage = std::move(scan.coverage);
            resident.scanned = true;
            // Worked out while nothing of it was known.
            ++m_revision;
            resident.quads.clear();
            resident.opaqueParts.clear();
        } else if (resident.painting && !resident.scanned && resident.placement.texture &&
                   resident.lastFrame == m_frame && m_frame >= resident.paintedFrame + kSettledPainting &&
                   resident.placement.texture->bytes() / sizeof(Color) >= kSmallestScannedPainting &&
                   (!settled || resident.placedAs < settledAs)) {
            settled = texture;
            settledAs = resident.placedAs;
        }
    }
    if (quietFrame()) {
        m_paintingToRead = settled;
    }
}

void TextureStore::beginFrame() {
    const auto found =
        m_paintingToRead ? m_residents.find(std::exchange(m_paintingToRead, nullptr)) : m_residents.end();
    if (found == m_residents.end() || found->second.source.expired() || !found->second.placement.texture ||
        found->second.scanning.valid()) {
        return;
    }
    const auto started = WorkClock::now();
    const GlTexture& gl = *found->second.placement.texture;
    found->second.scanning =
        std::async(std::launch::async, [pixels = gl.read(0, 0, gl.size())] { return scanPixels(pixels); });
    const TextureWork::Duration taken = WorkClock::now() - started;
    m_work.scans += taken;
    m_work.ahead += taken;
}

void TextureStore::dropSheets() {
    ++m_revision;
    m_renewalWanted = false;
    for (auto& [texture, resident] : m_residents) {
        resident.stale = resident.onSheet || resident.overflow;
        for (auto& [texels, part] : resident.parts) {
            part.stale = true;
        }
        resident.quads.clear();
    }
    for (const Shelf& shelf : m_shelves) {
        if (std::ranges::find(m_oldSheets, shelf.sheet) == m_oldSheets.end()) {
            m_oldSheets.push_back(shelf.sheet);
        }
    }
    m_shelves.clear();
    m_sheetCount = 0;
    m_sheetsJustRenewed = true;
}

/// The frame that shows a new screen keeps what it drew; the sheets start again from it, back to their usual number,
/// and it may gather them again soon.
void TextureStore::releaseUndrawn() {
    std::erase_if(m_residents, [this](const auto& entry) {
        const bool undrawn = !entry.second.onSheet && entry.second.lastFrame != m_frame;
        if (undrawn) {
            tellDropped(entry.second.source);
        }
        return undrawn;
    });
    if (m_sheetCount > kUsualSheetLimit) {
        m_renewalWanted = !freshSheetReady();
        if (!m_renewalWanted) {
            dropSheets();
        }
    }
    m_sheetLimit = kUsualSheetLimit;
    // The pause between gatherings kept a screen whose pictures come and go from gathering them frame after frame; the
    // new screen's pictures are others, which it may gather as soon as the first screen could.
    m_gatheringPause = kFirstGatheringPause;
    m_nextGathering = m_frame;
    // The driver kept the smaller textures in the allocator's heaps, which would otherwise keep their pages for good.
    m_trimPending = true;
}

void TextureStore::afterShown() {
    if (!std::exchange(m_trimPending, false)) return;
    malloc_trim(0);
}

} // namespace mj
