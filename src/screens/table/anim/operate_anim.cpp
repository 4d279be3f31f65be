/*
 * Announces a table operation with a word on a plate and, for a chow, pung or kong, the tiles that
 * meet. `load` picks one of three forms: a vector animation for a kong in rule sets with kong
 * weather, a banner, or nothing. `play` then starts the form it finds. A banner runs from `pop`
 * through `collide` to `burst`, and all forms end in `finish`, which releases the animation and
 * reports back. Delayed steps sit in `m_steps`, so `stop` can cancel them together.
 */
#include "screens/table/anim/operate_anim.h"

#include "anim/vector/swf_player.h"
#include "anim/vector/swf_table.h"
#include "base/log.h"
#include "engine/pictures.h"
#include "model/game_types.h"
#include "model/table/room_config.h"
#include "screens/table/card.h"
#include "ui/widgets/image.h"

#include <array>
#include <utility>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("OperateAnim");
constexpr int kRootLevel = 30;
constexpr Vec2 kPlateAt{20, 0};
constexpr Vec2 kWordShift{-7, 0};
constexpr float kTilesY = 120;
constexpr float kTileScale = 0.8F;
constexpr float kFaceScale = 0.6F;
constexpr float kFaceLift = -14;
constexpr float kTileOverlap = 5;
constexpr Millis kStepDelay = 50ms;
constexpr Millis kBlink = 50ms;

constexpr const char* kTileBody = "my_extra_bg.png";
constexpr const char* kTileBack = "my_extra_an.png";
// A format for `Card::getImageFile`, with a number and the tile's value as two hex digits.
constexpr const char* kTileFace = "my_hand_%d_0x%02x.png";

// Slots of the word and the echo.
enum Slot : std::uint8_t { kShake = 1, kFade, kGrow, kShrink, kSlide };

// The order is the priority, since `operateKindOf` takes the first row whose bit is set: a value
// with both `kOpeHu` and `kOpePeng` is announced as a win.
constexpr std::array<std::pair<OpValue, OperateKind>, 16> kOperateMap{{
    {kOpeGameStart, OperateKind::gameStart},
    {kOpeKaiBao, OperateKind::kaiBao},
    {kOpeHzGang, OperateKind::hongzhongGang},
    {kOpeFcGang, OperateKind::facaiGang},
    {kOpeLzGang, OperateKind::laiziGang},
    {kOpeZiMo, OperateKind::hu},
    {kOpeHu, OperateKind::hu},
    {kOpePengGangHu, OperateKind::hu},
    {kOpeAnGang, OperateKind::angang},
    {kOpeBuGang, OperateKind::gang},
    {kOpePengGang, OperateKind::gang},
    {kOpePeng, OperateKind::peng},
    {kOpeLeftChi, OperateKind::chi},
    {kOpeMiddleChi, OperateKind::chi},
    {kOpeRightChi, OperateKind::chi},
    {kOpeTing, OperateKind::ting},
}};

// Covers the two kinds that lay out four tiles. The kongs of special tiles have a word of their
// own, show no tiles and do not shake.
bool isKong(OperateKind kind) {
    return kind == OperateKind::gang || kind == OperateKind::angang;
}

// Goes down the whole tree, because motions run on the plate's and root's children as well as on
// the drawing itself.
void stopMotions(DrawingBase& drawing) {
    drawing.stopAllActions();
    for (DrawingBase* child : drawing.getChildren()) stopMotions(*child);
}

} // namespace

std::optional<OperateKind> operateKindOf(OpValue value) {
    for (const auto& [bit, kind] : kOperateMap)
        if (value & bit) return kind;
    return std::nullopt;
}

std::string operateWordImage(OperateKind kind) {
    switch (kind) {
    case OperateKind::chi: return "animation/roomAnim/chi.png";
    case OperateKind::peng: return "animation/roomAnim/peng.png";
    case OperateKind::gang:
    case OperateKind::angang: return "animation/roomAnim/gang.png";
    case OperateKind::ting: return "animation/roomAnim/ting.png";
    case OperateKind::hu: return "animation/roomAnim/hu.png";
    case OperateKind::gameStart: return "room_pin/game_start.png";
    case OperateKind::kaiBao: return "animation/roomAnim/kai_bao.png";
    case OperateKind::hongzhongGang: return "animation/roomAnim/hongzhong_gang.png";
    case OperateKind::facaiGang: return "animation/roomAnim/facai_gang.png";
    case OperateKind::laiziGang: return "animation/roomAnim/laizi_gang.png";
    }
    return {};
}

bool OperateAnim::isSichuanKong() const {
    // There may be no room configuration; the test comes first so that it is not read then.
    const bool weather = G_RoomCfg && ruleSetRow(G_RoomCfg->gameType.get()).kongWeather;
    return weather && (m_params.gangType == 1 || m_params.gangType == 2);
}

void OperateAnim::load(const OperateParams& params) {
    m_params = params;
    // The former root takes its plate, tiles and rings with it. The tile handles and the kind are
    // then reset, so nothing of an earlier banner is used again.
    if (m_root) m_root->destroy();
    m_tiles.clear();
    m_kind.reset();
    m_root = add<Node>();
    m_root->setLevel(kRootLevel);
    setPos(m_params.pos);
    if (isSichuanKong()) {
        // Wind and rain are no operation the room could ask about later.
        m_params.opValue = kOpeCancel;
        // Reading `*m_params.gangType` is sound here, because `isSichuanKong` has just found it to
        // be 1 or 2; an unset value equals neither.
        auto& swf =
            m_root->add<SwfPlayer>(SwfTables::get(*m_params.gangType == 1 ? "gf_anim_swf_info" : "xy_anim_swf_info"));
        swf.setCompleteEvent([this] { finish(); });
        return;
    }
    m_kind = operateKindOf(m_params.opValue);
    if (m_kind) loadBanner();
}

void OperateAnim::loadBanner() {
    auto& plate = m_root->add<Image>("animation/roomAnim/commonMojiBg.png");
    plate.align(kAlignCenter, kPlateAt.x, kPlateAt.y);
    m_plate = plate;
    // The echo is a second copy of the word at the same place, hidden until `pop` lets it grow and
    // fade.
    m_echo = plate.add<Image>(operateWordImage(*m_kind)).align(kAlignCenter, kWordShift.x, kWordShift.y).hide();
    m_word = plate.add<Image>(operateWordImage(*m_kind)).align(kAlignCenter, kWordShift.x, kWordShift.y);

    // A copy, so that taking out the claimed tile leaves the cards in `m_params` whole.
    Tiles rest = m_params.cards;
    if (*m_kind == OperateKind::chi) {
        // Takes out one tile at most, so a second tile of the same value stays. If 3, 4 and 5 come
        // with 4 claimed, 3 and 5 remain.
        if (const auto claimed = std::ranges::find(rest, m_params.cardValue); claimed != rest.end())
            rest.erase(claimed);
        if (rest.size() < 2) {
            logger.printInfo("a chow without its two other tiles shows no banner");
            // Without a kind, `play` treats this as nothing to announce and finishes on the next
            // tick.
            m_kind.reset();
            return;
        }
    }
    const auto addTile = [this](Tile value, bool faceDown) -> Card& {
        std::string face = kTileFace;
        // A byte from the wire that names no tile of the atlas leaves the tile without a face.
        if (faceDown || value.value() == 0 ||
            !Pictures::getInstance().contains(Card::atlasPath(Card::getImageFile(kTileFace, 1, value))))
            face.clear();
        // A face-down tile is built from `kHiddenTile`, so the card never carries the real value.
        auto& card = m_root->add<Card>(faceDown ? kHiddenTile : value, faceDown ? kTileBack : kTileBody, face, 1);
        card.setBgAlign(kAlignCenter);
        card.setScale(kTileScale);
        card.scaleCardTo(kFaceScale, kFaceScale);
        card.shiftCardMove(0, kFaceLift);
        m_tiles.push_back(card);
        return card;
    };
    // Slots are in tile steps from the middle. `m_step` must be set before the first call, which
    // the loop below sees to.
    const auto place = [this](Card& card, float slot) { card.setPos(slot * m_step, kTilesY); };
    std::vector<std::pair<Tile, float>> row;
    switch (*m_kind) {
    // The claimed tile stands in the middle with a gap on each side, whatever its rank in the run;
    // `collide` closes both gaps.
    case OperateKind::chi: row = {{rest[0], -2}, {m_params.cardValue, 0}, {rest[1], 2}}; break;
    // With fewer than two tiles given, the claimed one is repeated. Slots -1, 0 and 2 leave a gap
    // before the last tile, which `collide` moves to 1.
    case OperateKind::peng:
        if (m_params.cards.size() >= 2)
            row = {{m_params.cards[0], -1}, {m_params.cards[1], 0}, {m_params.cardValue, 2}};
        else
            row = {{m_params.cardValue, -1}, {m_params.cardValue, 0}, {m_params.cardValue, 2}};
        break;
    case OperateKind::gang:
    case OperateKind::angang:
        // Three tiles side by side and the fourth one step apart: it moves from 2.5 to 1.5 and
        // completes a row centred on 0.
        row = {{m_params.cardValue, -1.5F},
               {m_params.cardValue, -0.5F},
               {m_params.cardValue, 0.5F},
               {m_params.cardValue, 2.5F}};
        break;
    default: break;
    }
    for (const auto& [value, slot] : row) {
        Card& card = addTile(value, *m_kind == OperateKind::angang);
        // Measured once, from the first tile, since the width is unknown until a card exists. A
        // background 80 wide gives 80 × 0.8 - 5 = 59, so neighbours overlap by 5.
        if (m_step == 0) m_step = card.getBackground().getSize().width * kTileScale - kTileOverlap;
        place(card, slot);
        card.savePos();
    }
}

void OperateAnim::play(const OperateParams& params) {
    Animation::play(params);
    if (!m_root) return;
    // Tells the two forms apart by the root's first child: the vector player is alone there, while
    // a banner starts with its plate.
    if (auto* swf = m_root->getChildren().empty() ? nullptr : dynamic_cast<SwfPlayer*>(m_root->getChildren().front())) {
        swf->play(1, true, 1);
        return;
    }
    if (!m_kind) {
        // Nothing to announce. It still ends by itself, but on the next tick, so that the caller gets it alive.
        runAfter(m_steps, 0ms, [this] { finish(); });
        return;
    }
    // A kong shakes its word for `kShakeTime` before the pop; the other kinds pop at once.
    if (isKong(*m_kind)) {
        m_word->addPropScale(kShake, 0.9F, 1.1F, {.duration = kStepDelay, .delay = kStepDelay, .type = kAnimLoop},
                             kCenterDrawing);
        runAfter(m_steps, kShakeTime, [this] {
            // The shake loops without an end of its own, and left in place it would go on under
            // the scaling of `pop`.
            m_word->removeProp(kShake);
            pop();
        });
    } else {
        pop();
    }
}

void OperateAnim::pop() {
    m_echo->show();
    m_echo->addPropTransparency(kFade, 0.6F, 0, {.duration = 600ms, .delay = kStepDelay});
    m_echo->addPropScale(kGrow, 1, 3, {.duration = 250ms, .delay = kStepDelay}, kCenterDrawing);
    m_word->addPropScale(kGrow, 1, 1.5F, {.duration = 250ms, .delay = kStepDelay}, kCenterDrawing);
    runAfter(m_steps, kPopTime, [this] {
        // The growth is taken off as the shrink takes over from the same 1.5, so the two scales do
        // not act together.
        m_word->removeProp(kGrow);
        m_word->addPropScale(kShrink, 1.5F, 1, {.duration = 50ms, .delay = 200ms}, kCenterDrawing);
        collide();
        // Started inside the first step, so the whole banner lasts `kPopTime` plus `kHoldTime`
        // from here, after any shake.
        runAfter(m_steps, kHoldTime, [this] { finish(); });
    });
}

void OperateAnim::collide() {
    // Pairs of an index into `m_tiles` and a shift in tile steps. The indices follow the order of
    // the rows in `loadBanner`: a chow's outer tiles go from -2 to -1 and from 2 to 1.
    std::vector<std::pair<std::size_t, float>> moves;
    switch (*m_kind) {
    case OperateKind::chi: moves = {{0, 1}, {2, -1}}; break;
    case OperateKind::peng: moves = {{2, -1}}; break;
    case OperateKind::gang:
    case OperateKind::angang: moves = {{3, -1}}; break;
    // Kinds without tiles have nothing to bring together, and so no burst either.
    default: return;
    }
    for (const auto& [index, by] : moves) {
        if (index >= m_tiles.size() || !m_tiles[index]) continue;
        Card& card = *m_tiles[index];
        const Vec2 at = card.getPos();
        // Worked out before the motion starts, so the tile's final place does not depend on where
        // the motion has got to.
        const Vec2 to{at.x + by * m_step, at.y};
        auto motion = card.addPropTranslate(kSlide, {}, {by * m_step, 0}, {.duration = 50ms});
        // Two tiles of a chow move, but just the last one, index 2 of 3, sets off the burst, so it
        // happens once.
        const bool arriving = index + 1 == m_tiles.size();
        motion.setEvent([this, &card, to, arriving] {
            // Stays where it arrived, side by side with the others.
            card.removeProp(kSlide);
            card.setPos(to);
            if (arriving) burst(card);
        });
    }
}

void OperateAnim::burst(Card& arriving) {
    const bool kong = isKong(*m_kind);
    // The rings are centred to the left of the arriving tile, further for a kong than for the
    // others.
    const float left = kong ? 80 : 55;
    const Vec2 at = arriving.getPos() - Vec2{left, 0};
    auto& ring1 = m_root->add<Image>("animation/roomAnim/quanquan1.png");
    ring1.setAlign(kAlignCenter);
    ring1.setPos(at);
    ring1.addPropTransparency(kFade, 1, 0, {.duration = 300ms});
    ring1.addPropScale(kGrow, 1, 2, {.duration = 300ms}, kCenterDrawing);
    auto& ring2 = m_root->add<Image>("animation/roomAnim/quanquan2.png");
    ring2.setAlign(kAlignCenter);
    ring2.setPos(at);
    ring2.addPropTransparency(kFade, 1, 0, {.duration = 500ms, .delay = 100ms});
    ring2.addPropScale(kGrow, 1, 1.3F, {.duration = 500ms, .delay = 100ms}, kCenterDrawing);
    // A concealed kong lies face down, so there is no design to blink.
    if (*m_kind == OperateKind::angang) return;
    // A chow blinks its claimed tile in the middle, the others the tile that arrived.
    Card& blinking = *m_kind == OperateKind::chi && m_tiles.size() > 1 && m_tiles[1] ? *m_tiles[1] : arriving;
    blinking.hideDesign();
    runAfter(m_steps, kBlink, [this] {
        // Restores the design on every tile that still exists, so it need not remember which one
        // was blinking.
        for (const Handle<Card>& tile : m_tiles)
            if (tile) tile->showDesign();
    });
}

void OperateAnim::stop() {
    // Cancels the delayed steps first, so none of them can start a new motion on the tree that is
    // then brought to rest.
    m_steps.reset();
    if (m_root) stopMotions(*m_root);
}

void OperateAnim::finish() {
    // The callback leaves the member before the release, which may end this object. It runs last,
    // from the local copy, so it can start the next animation, and a second `finish` finds nothing
    // to call.
    auto onComplete = std::move(m_params.onComplete);
    m_params.onComplete = nullptr;
    release();
    if (onComplete) onComplete();
}

} // namespace mj
