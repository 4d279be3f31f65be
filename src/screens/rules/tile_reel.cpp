/*
 * Builds the tile window with its caption row and runs two animations in it. buildPanel lays out
 * the captions and the window, and startWave makes the row hop again and again, each wave starting
 * when the last element of the one before has come to rest. The wildcard reel sends a queue of
 * tiles through the window by alternating slide and onSlideEnd until the queue is empty, then
 * holds, reports and releases itself. The sea-bottom panel only shows one tile and exchanges it on
 * request.
 */
#include "screens/rules/tile_reel.h"

#include "base/random.h"
#include "engine/pictures.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/card.h"
#include "screens/table/table_coord.h"
#include "ui/widgets/image.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr const char* kFaceFormat = "my_hand_%d_0x%02x.png";
constexpr const char* kBackFrame = "my_extra_an.png";
constexpr const char* kPanelFolder = "room/laizi/";
constexpr float kFaceScale = 0.7F;
constexpr float kFaceLift = 5;
constexpr float kBackScale = 0.8F;
constexpr float kCaptionY = -115;
constexpr float kWindowInset = 10;
/// A dot overlaps its left neighbour by this, and the next element overlaps it by the rest of its width.
constexpr float kDotLead = 10;
constexpr float kDotTrail = 18;
constexpr float kDotStretch = 1.4F;
constexpr Millis kDotStep = 100ms;
constexpr Millis kCaptionStep = 200ms;

/// Characters, dots, bamboo, winds and dragons: what a reel may show on its way.
std::vector<Tile> reelPool() {
    // 27 suit tiles, 4 winds and 3 dragons make 34 values, each in the pool once, so each is
    // equally likely to be drawn.
    std::vector<Tile> pool;
    for (const Suit suit : {Suit::Characters, Suit::Dots, Suit::Bamboo})
        for (int rank = 1; rank <= 9; ++rank) pool.emplace_back(suit, rank);
    for (int rank = 1; rank <= 4; ++rank) pool.emplace_back(Suit::Winds, rank);
    for (int rank = 1; rank <= 3; ++rank) pool.emplace_back(Suit::Dragons, rank);
    return pool;
}

// False for any value that cannot be drawn face up, including one whose picture is not in the
// atlas. Callers then show a back.
bool hasFacePicture(Tile value) {
    if (!value.hasFace() || value.isFlower()) return false;
    return Pictures::getInstance().contains(Card::atlasPath(Card::getImageFile(kFaceFormat, 1, value)));
}

void showFace(Card& tile, Tile value) {
    // The value is stored too, because onSlideEnd reads it back to tell a face from a back. Scale
    // and lift are set again to match a tile fresh from addShownTile.
    tile.setValue(value);
    tile.resetImageByValueAndType(value, kFaceFormat, CardPanelCoord::tingCardBg);
    tile.scaleBgTo(1, 1);
    tile.scaleCardTo(kFaceScale, kFaceScale);
    tile.shiftCardMove(0, kFaceLift);
}

} // namespace

Card& addShownTile(DrawingBase& parent, Tile value) {
    if (!hasFacePicture(value)) {
        // The back carries kHiddenTile and not the value asked for.
        auto& back = parent.add<Card>(kHiddenTile, kBackFrame);
        back.setBgAlign(kAlignCenter);
        back.setScale(kBackScale);
        return back;
    }
    auto& tile = parent.add<Card>(value, CardPanelCoord::tingCardBg, kFaceFormat, 1);
    tile.setBgAlign(kAlignCenter);
    tile.scaleCardTo(kFaceScale, kFaceScale);
    tile.shiftCardMove(0, kFaceLift);
    return tile;
}

// The panel

void TilePanel::buildPanel(const std::string& folder, int captions, bool dots) {
    auto& row = add<Node>();
    // x is the left edge of the next element, and at the end the width by which the row is
    // centred.
    float x = 0;
    for (int number = 1; number <= captions; ++number) {
        auto& caption = row.add<Image>(fmt::format("{}tip_{}.png", folder, number));
        caption.setAlign(kAlignLeft);
        caption.setPos(x, 0);
        x += caption.getSize().width;
        m_row.push_back({caption, false});
    }
    for (int dot = 0; dots && dot < 3; ++dot) {
        auto& mark = row.add<Image>(std::string{kPanelFolder} + "select_laizi_dot.png");
        mark.setAlign(kAlignLeft);
        mark.setPos(x - kDotLead, 0);
        // With x at 200 a dot 40 wide is placed at 190, and the next element starts from 212.
        x = x - kDotLead + mark.getSize().width - kDotTrail;
        m_row.push_back({mark, true});
    }
    row.setSize(x, 0);
    row.setAlign(kAlignCenter);
    row.setPos(0, kCaptionY);

    auto& bg = add<Image>(std::string{kPanelFolder} + "select_laizi_bg.png");
    bg.setAlign(kAlignCenter);
    const Size size = bg.getSize();
    auto& window = bg.add<Node>();
    window.setPos(kWindowInset, kWindowInset);
    window.setSize(size.width - 2 * kWindowInset, size.height - 2 * kWindowInset);
    // Clipping hides the tile while it is outside the frame, so that it seems to come in at one
    // side and leave at the other.
    window.clipToBounds();
    m_window = window;
    m_windowWidth = size.width - 2 * kWindowInset;
    auto& glass = add<Image>(std::string{kPanelFolder} + "select_laizi_shader.png");
    glass.setAlign(kAlignCenter);
}

std::vector<Millis> TilePanel::waveStarts() const {
    std::vector<Millis> starts;
    // Four captions and three dots start at 100, 300, 500, 700, 900, 1000 and 1100 ms.
    Millis delay = kWaveStep;
    for (const Element& element : m_row) {
        starts.push_back(delay);
        delay += element.isDot ? kDotStep : kCaptionStep;
    }
    return starts;
}

void TilePanel::startWave() {
    m_resting = 0;
    const std::vector<Millis> starts = waveStarts();
    for (std::size_t i = 0; i < m_row.size(); ++i) {
        Image* image = m_row[i].image.get();
        if (!image) continue;
        // A restart uses the same slot, so whatever motion is left in it goes first.
        image->removeProp(kMotionSlot);
        const Timing timing{.duration = kWaveStep, .ease = Ease::SinIn, .delay = starts[i], .type = kAnimLoop};
        // Up at the first turn and back at the second, where it rests.
        const auto onTurn = [this, image](int count) {
            if (count < 1) return;
            // The motion must go before restOne: the last element to rest starts a new wave there,
            // and removing the slot afterwards would stop that element's new hop.
            image->removeProp(kMotionSlot);
            restOne();
        };
        if (m_row[i].isDot)
            image->addPropScale(kMotionSlot, Vec2{1, 1}, Vec2{1, kDotStretch}, timing, kCenterDrawing).setEvent(onTurn);
        else
            image->addPropTranslate(kMotionSlot, {0, 0}, {0, -kHop}, timing).setEvent(onTurn);
    }
}

void TilePanel::restOne() {
    if (++m_resting == static_cast<int>(m_row.size())) startWave();
}

// The wildcard reel

void AnimLaizi::play(const LaiziParams& params) {
    // A later call replaces the callback but neither rebuilds the panel nor changes the wildcard.
    m_onComplete = params.onComplete;
    if (m_built) return;
    m_built = true;
    buildPanel(kPanelFolder, 4, true);

    const std::vector<Tile> pool = reelPool();
    m_queue.clear();
    // Five random tiles, repeats allowed, and then the wildcard: six slides of 250 ms and the hold
    // of 2000 ms take about 3.5 seconds.
    for (int i = 0; i < kRandomTiles; ++i) m_queue.push_back(pool[animRandom().between(0, std::ssize(pool) - 1)]);
    m_queue.push_back(params.cardValue);

    const Tile first = m_queue.front();
    m_queue.erase(m_queue.begin());
    Card& tile = addShownTile(*window(), first);
    m_tileWidth = tile.getSize().width;
    // Centred on this point, the tile stands just outside the window's left edge.
    tile.setPos(-m_tileWidth / 2, window()->getSize().height / 2);
    m_tile = tile;
    slide();
    startWave();
}

void AnimLaizi::slide() {
    if (!m_tile) return;
    // The slide is an offset from a position that stays put, so without it the tile is back at the
    // left for its next run.
    m_tile->removeProp(kMotionSlot);
    const bool last = m_queue.empty();
    // In a window 200 wide, a tile 60 wide starts at -30. The wildcard moves 130 and stops at the
    // middle, 100; the others move 320 to 290, well past the right edge.
    const Vec2 to = last ? Vec2{windowWidth() / 2 + m_tileWidth / 2, 0} : Vec2{windowWidth() + 2 * m_tileWidth, 0};
    m_tile->addPropTranslate(kMotionSlot, {0, 0}, to, {kSlideTime, last ? Ease::BounceOut : Ease::SinIn})
        .setEvent([this] { onSlideEnd(); });
}

void AnimLaizi::onSlideEnd() {
    // An empty queue means that the tile which has just stopped is the wildcard.
    if (m_queue.empty()) {
        after(kHoldTime, [this] {
            // Moved out before the call, so it runs once at most. The callback may itself end the
            // animation, hence the check before the release.
            if (auto done = std::move(m_onComplete)) done();
            if (alive()) release();
        });
        return;
    }
    const Tile next = m_queue.front();
    m_queue.erase(m_queue.begin());
    // A tile of the same kind is reused, and between two backs there is nothing to change.
    if (hasFacePicture(next) == hasFacePicture(m_tile->getValue())) {
        if (hasFacePicture(next)) showFace(*m_tile, next);
    } else {
        // Between a face and a back the tile is made anew.
        const Vec2 at = m_tile->getPos();
        m_tile->destroy();
        Card& tile = addShownTile(*window(), next);
        tile.setPos(at);
        m_tile = tile;
    }
    slide();
}

// The sea-bottom panel

void AnimManyou::play(const ManyouParams& params) {
    // A second call leaves the shown tile as it is; updateCardValue is the way to change it.
    if (m_built) return;
    m_built = true;
    buildPanel("room/manyou/", 3, false);
    updateCardValue(params.cardValue);
    startWave();
}

void AnimManyou::updateCardValue(Tile value) {
    if (m_tile) m_tile->destroy();
    // The tile is a child of the panel and not of the clipped window, as it does not slide.
    m_tile = addShownTile(*this, value.value() > 0 ? value : kHiddenTile);
}

} // namespace mj
