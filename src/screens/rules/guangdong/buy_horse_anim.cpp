/*
 * Shows the bought horses one by one on a panel and counts the hits. build() lays out all tiles
 * hidden and resets the progress, and a single ticker then drives the rest through tick(). Each
 * tick first reveals one tile; once all are out, the hits flash together and the panel holds for
 * kHold. At the end the callback runs and the animation releases itself if it still exists.
 */
#include "screens/rules/guangdong/buy_horse_anim.h"

#include "engine/drawing/stage.h"
#include "engine/pictures.h"
#include "engine/screen_metrics.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "screens/table/card.h"
#include "ui/widgets/images.h"
#include "ui/widgets/text.h"

#include <algorithm>

namespace mj {
namespace {

constexpr const char* kArt = "animation/roomAnim/horseAnim/";
constexpr const char* kTileBody = "my_extra_bg.png";
constexpr const char* kTileFace = "my_hand_%d_0x%02x.png";
constexpr const char* kFlashFrames = "horse_anim_pin/horse_flash_%d.png";
constexpr const char* kDigits = "popu/room/gameOver/win/num/";
constexpr Insets kPanelGrid{50, 50, 50, 50};
constexpr float kBodyScale = 1.1F;
constexpr float kFaceScale = 0.8F;
constexpr float kFaceLift = -15;
constexpr float kTileGap = 5;
constexpr float kRowMiddle = 80;
constexpr float kFlashScale = 1.2F;
constexpr Color kCaption{174, 49, 0};
constexpr Color kMissed{200, 200, 200};
constexpr float kPopFrom = 2.5F;
constexpr Millis kPop = 250ms;
/// The frames that follow the first, one a step; the middle ones linger.
constexpr std::array kFlashSequence{2, 3, 3, 4, 4, 5, 5, 6, 7, 8};
// No number in kFlashSequence may exceed this count, because each one picks a frame from the files
// loaded with it.
constexpr int kFlashFrameCount = 8;

enum Slot : std::uint8_t { kFlashStepSlot = 1, kPopSlot = 101 };

std::string art(std::string_view name) {
    return std::string(kArt).append(name);
}

/// A byte from the wire that names no tile of the atlas shows the body alone.
std::string faceFor(Tile value) {
    const bool known = value.value() != 0 &&
                       Pictures::getInstance().contains(Card::atlasPath(Card::getImageFile(kTileFace, 1, value)));
    return known ? kTileFace : "";
}

} // namespace

void BuyHorseAnim::play(const BuyHorseParams& params) {
    Animation::play(params);
    m_params = params;
    build();
    m_ticker = every(kTick, [this] { tick(); });
}

void BuyHorseAnim::stop() {
    m_ticker.destroy();
}

void BuyHorseAnim::build() {
    // A repeated play starts from nothing: the old panel takes its tiles and flashes with it, so
    // their handles and the counters are reset too.
    if (m_panel) m_panel->destroy();
    m_tiles.clear();
    m_flashes.clear();
    m_shown = 0;
    m_hits = 0;
    m_held = {};
    setPos(m_params.pos);

    auto& root = add<Node>();
    m_panel = root;
    auto& shade = root.add<Image>("ui/shade.png");
    shade.setSize(display::width(), display::height());
    // The shade's offsets are measured from this node, which stands at `pos`, so `pos` is taken
    // off again to centre it on the screen. With a screen centre of (640, 360) and a `pos` of
    // (100, 50), it is moved by (540, 310).
    shade.align(kAlignCenter, display::cx() - m_params.pos.x, display::cy() - m_params.pos.y);
    // Nothing answers a touch while the horses show, not even what lies on the screen above the table.
    shade.setEventTouch([] {});
    shade.setEventDrag([] {});
    Stage::getInstance().claimFinger(*this);

    const int count = static_cast<int>(m_params.horseResult.size());
    auto& panel = root.add<Image>("common/window_common.png", kPanelGrid);
    panel.align(kAlignCenter, 0, 0);
    panel.setEventTouch([] {});
    panel.setEventDrag([] {});
    panel.add<Image>(art("title.png")).align(kAlignTop, 0, -75);
    panel.add<Image>(art("big_horse.png")).align(kAlignTop, -100, 60);
    panel.add<Image>(art("x.png")).align(kAlignTop, 0, 116);
    auto& frame = panel.add<Image>(art("kuang.png"));
    frame.align(kAlignTop, 90, 93);
    m_count = frame.add<Node>();
    showCount();
    panel.add<Text>(TextParams{.text = m_params.tip, .size = 28, .color = kCaption}).align(kAlignTop, 0, 210);
    auto& rule = panel.add<Image>("common/hline.png");
    rule.align(kAlignBottom, 0, 150);

    auto& row = panel.add<Node>();
    m_row = row;
    // Tiles are pushed in the order of horseResult, and tick() and reveal() depend on that:
    // m_tiles[k] belongs to horseResult[k], so no horse may be skipped here.
    for (const Horse& horse : m_params.horseResult) {
        auto& tile = row.add<Card>(horse.card, kTileBody, faceFor(horse.card), 1);
        tile.scaleBgTo(kBodyScale, kBodyScale);
        tile.scaleCardTo(kFaceScale, kFaceScale);
        tile.shiftCardMove(0, kFaceLift);
        tile.setBgAlign(kAlignTopLeft);
        tile.hide();
        m_tiles.push_back(tile);
    }
    // The tiles' size sets the row's and the panel's.
    const Size body = m_tiles.empty() ? Size{} : m_tiles.front()->getSize();
    // Neighbouring tiles overlap by kTileGap: a body 85 wide gives a step of 80, so the third tile
    // starts at 160.
    m_step = body.width - kTileGap;
    for (std::size_t k = 0; k < m_tiles.size(); ++k) m_tiles[k]->setOriginPos(static_cast<float>(k) * m_step, 0);
    row.setSize(m_step * static_cast<float>(count), body.height);
    // The row's middle lies that far above the panel's foot, below the rule.
    row.align(kAlignBottom, 0, kRowMiddle - body.height / 2);
    panel.setSize(panelWidth(), kPanelHeight);
    rule.setSize(panelWidth() - 40, rule.getSize().height);
}

float BuyHorseAnim::panelWidth() const {
    // A short list still gets the width of kLeastTiles tiles, so the panel does not shrink below
    // that. With a step of 80, a count of 6 gives 6 * 80 + 240 = 720. build() must have set m_step
    // first.
    const auto count = std::max(static_cast<int>(m_params.horseResult.size()), kLeastTiles);
    return m_step * static_cast<float>(count) + 240;
}

std::vector<Card*> BuyHorseAnim::tiles() const {
    std::vector<Card*> found;
    // Tiles that have gone are left out, so a position in this list need not match one in
    // horseResult.
    for (const Handle<Card>& tile : m_tiles)
        if (tile) found.push_back(tile.get());
    return found;
}

std::vector<Images*> BuyHorseAnim::flashes() const {
    std::vector<Images*> found;
    for (const Handle<Images>& each : m_flashes)
        if (each && each->getVisible()) found.push_back(each.get());
    return found;
}

void BuyHorseAnim::tick() {
    // The index is passed before it is raised, so the first tick reveals tile 0. The hold begins
    // only on the tick after the last tile.
    if (m_shown < m_tiles.size()) return reveal(m_shown++);
    if (m_held < kHold) {
        // m_held is zero only on the first tick of the hold, so the flashes start once. If kHold
        // were three ticks, three ticks would pass here and the fourth would end the show.
        if (m_held == Millis{}) {
            for (std::size_t k = 0; k < m_tiles.size(); ++k)
                if (m_params.horseResult[k].flag && m_tiles[k]) flash(*m_tiles[k]);
        }
        m_held += kTick;
        return;
    }
    // The ticker stops before the callback runs, so no further tick can call it a second time.
    m_ticker.destroy();
    // The callback may end the room, and this with it.
    const auto callback = m_params.callback;
    // The callback was copied to the stack so that it survives the loss of m_params while it runs.
    // The handle then tells whether this object is still there, and release() is reached only if
    // it is.
    const Handle<BuyHorseAnim> self = *this;
    if (callback) callback();
    if (self) release();
}

void BuyHorseAnim::reveal(std::size_t index) {
    if (!m_tiles[index]) return;
    Card& tile = *m_tiles[index];
    // A hit raises the count and cheers, if there is an effect player; a miss greys the tile's
    // body and leaves the count alone.
    if (m_params.horseResult[index].flag) {
        if (kEffectPlayer) kEffectPlayer->play(Effects::PropCheer3);
        ++m_hits;
        showCount();
    } else {
        tile.getBackground().setColor(kMissed);
    }
    tile.show();
    // The tile drops from 2.5 times its size to its own size in 250ms, about its centre.
    tile.addPropScale(kPopSlot, kPopFrom, 1, {kPop, Ease::BackOut}, kCenterDrawing);
}

void BuyHorseAnim::showCount() {
    if (!m_count) return;
    // The number is rebuilt from one picture per digit, each placed where the previous one ended.
    // For 12, the 2 starts at the width of the 1. The node takes the summed width and the greatest
    // height before it is centred, since centring depends on its size.
    m_count->removeAllChildren();
    float width = 0;
    float height = 0;
    for (const char digit : std::to_string(m_hits)) {
        auto& image = m_count->add<Image>(std::string(kDigits) + digit + ".png");
        image.align(kAlignLeft, width, 0);
        width += image.getSize().width;
        height = std::max(height, image.getSize().height);
    }
    m_count->setSize(width, height);
    m_count->align(kAlignCenter, 0, 0);
}

void BuyHorseAnim::flash(const Card& tile) {
    // The flash is a child of the row, like the tile, so the tile's origin position can be used
    // for it without conversion.
    auto& flash = m_row->add<Images>(numberedFiles(kFlashFrames, kFlashFrameCount));
    flash.setLevel(2);
    flash.setSize(flash.getSize().width * kFlashScale, flash.getSize().height * kFlashScale);
    // Over the middle of the tile.
    const Vec2 middle = Rect::at(tile.getOriginPos(), tile.getSize()).center();
    flash.align(kAlignTopLeft, middle.x - flash.getSize().width / 2, middle.y - flash.getSize().height / 2);
    flash.setImageIndex(0);
    m_flashes.push_back(flash);
    struct Steps {
        std::size_t next = 0;
        Handle<Timer> timer;
    };
    // The timer's handle exists only after every() returns, yet the step function needs it to stop
    // itself, so both share this block. The timer belongs to the flash, which is why the function
    // may hold the flash by reference.
    auto steps = std::make_shared<Steps>();
    steps->timer = flash.every(kFlashStep, [&flash, steps] {
        if (steps->next == kFlashSequence.size()) {
            flash.hide();
            steps->timer.destroy();
            return;
        }
        // The sequence counts frames from 1 and the index from 0: the first step shows frame 2 as
        // index 1, and the tenth shows frame 8 as index 7. The eleventh step hides the flash and
        // ends its timer.
        flash.setImageIndex(kFlashSequence[steps->next++] - 1);
    });
}

} // namespace mj
