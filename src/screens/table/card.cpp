/*
 * Draws one tile as a body picture with the face, the tip and the glow as its children. The card's
 * position is an anchor point, and placeBody sets the body against it by the alignment, then
 * centres the children. Changes of size, scale or shift are stored and end in placeBody or
 * placeFace, so the layers stay together. Raising and lowering count from the origin position, not
 * the current one. initView makes the body, which most other methods use unchecked.
 */
#include "screens/table/card.h"

#include "base/log.h"
#include "model/constants.h"

#include <fmt/printf.h>

namespace mj {
namespace {

constexpr Logger logger = overridePrint("Card");

constexpr int kRotationSlot = 123;
constexpr Color kLight{255, 255, 255};
constexpr Color kDark{200, 200, 200};
constexpr Color kWon{200, 128, 128};
constexpr Vec2 kTingTipOffset{0, -120};
constexpr Vec2 kGlowOffset{0, -8};
constexpr int kGlowFrames = 17;
constexpr Millis kGlowPeriod = 150ms;

/// A byte from the server may be no tile at all; such a tile shows its body only.
bool showsFace(Tile value) {
    if (value.hasFace()) return true;
    // A hidden tile has no face by nature, so only other faceless values are logged.
    if (!value.isHidden()) logger.printInfo("no face for the tile {:#04x}", value.value() & 0xFF);
    return false;
}

} // namespace

Card::Card(Tile value, std::string bgFrame, std::string faceFormat, int faceIndex)
    : m_value(value), m_bgFrame(std::move(bgFrame)), m_faceFormat(std::move(faceFormat)), m_faceIndex(faceIndex) {}

// The format takes the face index first and then the tile's low byte: "f%d_%02x.png" with index 1
// and tile 0x13 gives "f1_13.png".
std::string Card::getImageFile(const std::string& format, int faceIndex, Tile value) {
    return fmt::sprintf(format, faceIndex, value.value() & 0xFF);
}

std::string Card::atlasPath(const std::string& frame) {
    return "card_pin/" + frame;
}

void Card::initView() {
    m_bg = add<Image>(atlasPath(m_bgFrame));
    // An empty format makes a card with a body only.
    if (!m_faceFormat.empty() && showsFace(m_value)) showFace(getImageFile(m_faceFormat, m_faceIndex, m_value));
    placeBody();
}

// An empty string leaves its part as it is, so body and face can be changed separately.
Card& Card::resetImageByValueAndType(Tile value, const std::string& faceFormat, const std::string& bgFrame) {
    if (!bgFrame.empty()) {
        m_bgFrame = bgFrame;
        m_bg->setFile(atlasPath(bgFrame));
        m_bgScale = {1, 1};
        m_bg->setSize(m_bg->getResSize());
        m_bg->show();
        placeBody();
    }
    if (!faceFormat.empty() && showsFace(value)) {
        m_faceFormat = faceFormat;
        // A flower changes the picture but leaves the card's value as it was.
        if (!value.isFlower()) m_value = value;
        showFace(getImageFile(faceFormat, m_faceIndex, value));
    }
    return *this;
}

void Card::resetImageCard(const std::string& frame) {
    showFace(frame);
}

void Card::showFace(const std::string& frame) {
    if (m_face) {
        m_face->setFile(atlasPath(frame));
        m_face->setSize(m_face->getResSize());
        m_face->setScale(m_faceScale.x, m_faceScale.y);
    } else {
        m_face = m_bg->add<Image>(atlasPath(frame));
        // A face first made while the card is covered has to wait for gaiPaiOver.
        if (m_covered) m_face->hide();
    }
    placeFace();
}

std::string Card::getFaceFrame() const {
    if (!m_face) return {};
    const std::string file = m_face->getFile();
    // Drops the folder: "card_pin/a.png" gives "a.png". Without a slash, npos + 1 wraps to 0 and
    // the whole name is returned.
    return file.substr(file.find('/') + 1);
}

void Card::gaiPai(const std::string& frame) {
    m_covered = true;
    // m_bgFrame is left alone here, because gaiPaiOver restores the body from it.
    m_bg->setFile(atlasPath(frame));
    if (m_face) m_face->hide();
}

void Card::gaiPaiOver() {
    m_covered = false;
    m_bg->setFile(atlasPath(m_bgFrame));
    if (m_face) m_face->show();
}

void Card::hideDesign() {
    if (m_face) m_face->hide();
}

void Card::showDesign() {
    if (m_face) m_face->show();
}

void Card::durationShowDesin(Millis delay) {
    after(delay, [this] { showDesign(); });
}

void Card::setRotation(float degrees) {
    if (!m_face) return;
    // The old angle is removed first, so a new one replaces it instead of adding to it.
    m_face->removeProp(kRotationSlot);
    m_face->addPropRotateSolid(kRotationSlot, degrees, kCenterDrawing);
}

Card& Card::shiftCardMove(float x, float y) {
    // This replaces the earlier shift, while shiftMove adds to the card's position.
    m_faceShift = {x, y};
    placeFace();
    return *this;
}

Size Card::getSize() const {
    return m_bg ? m_bg->getSize() : Size{};
}

// The scale is also kept for a glow added later. The face has a scale of its own; setScale sets
// both.
Card& Card::scaleBgTo(float sx, float sy) {
    m_bgScale = {sx, sy};
    m_bg->setScale(sx, sy);
    if (m_glow) m_glow->setScale(sx, sy);
    if (m_glowFrames) m_glowFrames->setScale(sx, sy);
    placeBody();
    return *this;
}

Card& Card::scaleCardTo(float sx, float sy) {
    m_faceScale = {sx, sy};
    if (m_face) m_face->setScale(sx, sy);
    placeFace();
    return *this;
}

Card& Card::setScale(float scale) {
    m_scale = scale;
    scaleBgTo(scale, scale);
    return scaleCardTo(scale, scale);
}

Card& Card::setBgAlign(Align align) {
    m_bgAlign = align;
    placeBody();
    return *this;
}

// The body's top left corner in the parent's frame: a centred body of 80 × 120 on a card at (100,
// 200) gives (60, 140).
Vec2 Card::bodyOrigin() const {
    const Vec2 fractions = alignFractions(m_bgAlign);
    const Size size = getSize();
    return getPos() + Vec2{-fractions.x * size.width, -fractions.y * size.height};
}

void Card::placeBody() {
    // An alignment set before initView is only stored; initView places the body by it.
    if (!m_bg) return;
    const Vec2 fractions = alignFractions(m_bgAlign);
    const Size size = m_bg->getSize();
    m_bg->setPos(-fractions.x * size.width, -fractions.y * size.height);
    const auto centre = [&](DrawingBase& child, Vec2 offset) {
        const Size own = child.getSize();
        child.setPos((size.width - own.width) / 2 + offset.x, (size.height - own.height) / 2 + offset.y);
    };
    if (m_tingTip) centre(*m_tingTip, kTingTipOffset);
    if (m_glow) centre(*m_glow, kGlowOffset);
    if (m_glowFrames) centre(*m_glowFrames, kGlowOffset);
    // The face is centred on the body, so it has to follow each change of the body's size.
    placeFace();
}

void Card::placeFace() {
    if (!m_face || !m_bg) return;
    const Size body = m_bg->getSize();
    const Size face = m_face->getSize();
    // A face of 60 × 90 on a body of 80 × 120, shifted by (0, 5), lands at (10, 20).
    m_face->setPos((body.width - face.width) / 2 + m_faceShift.x, (body.height - face.height) / 2 + m_faceShift.y);
}

Card& Card::shiftMove(float dx, float dy) {
    const Vec2 at = getPos();
    setPos(at.x + dx, at.y + dy);
    return *this;
}

// Counted from the origin position, so repeated calls do not climb. y grows downwards, and a
// positive dy lowers the card.
Card& Card::selectCardUpDiff(float dx, float dy) {
    const Vec2 rest = getOriginPos();
    setPos(rest.x + dx, rest.y - kUpDistance + dy);
    return *this;
}

Card& Card::savePos() {
    // Saves the origin position, so a raised card does not save its raised place.
    m_savePos = getOriginPos();
    return *this;
}

Vec2 Card::getImgPos() const {
    if (!m_face) return {};
    const Size size = m_face->getSize();
    // The face's centre in surface coordinates; a card without a face gives (0, 0).
    return m_face->convertPointToSurface({size.width / 2, size.height / 2});
}

Size Card::getImgSize() const {
    return m_face ? m_face->getSize() : Size{};
}

// Returns how much wider the body became: 8 when it grows from 80 to 88. It is 0 with noScale, and
// also when the card already has the raised scale.
float Card::setUp(bool noScale) {
    m_up = true;
    const Vec2 rest = getOriginPos();
    setPos(rest.x, rest.y - kUpDistance);
    setLevel(kUpLevel);
    if (m_tingTip) m_tingTip->hide();
    if (noScale) return 0;
    const float before = getSize().width;
    setScale(CARD_UP_SCALE);
    return getSize().width - before;
}

void Card::setDown() {
    m_up = false;
    // Body and face both go to scale 1, whatever scales they had before the card was raised.
    setScale(1);
    backToOrigin();
    setLevel(kDownLevel);
    if (m_tingTip) m_tingTip->show();
}

void Card::backToOrigin() {
    const Vec2 rest = getOriginPos();
    setPos(rest.x, rest.y);
}

void Card::setTingTipIcon() {
    if (!m_tingTip) {
        m_tingTip = m_bg->add<Image>("room_pin/ting_tip.png");
        m_tingTip->setLevel(2);
        // Placing the body again centres the new tip, 120 units above the body's middle.
        placeBody();
    }
    m_tingTip->show();
}

void Card::clearTingTipIcon() {
    if (m_tingTip) m_tingTip->destroy();
}

void Card::setLightColor() {
    m_bg->setColor(kLight);
}

void Card::setDarkColor() {
    // A card marked by setHuColor keeps its tint when the others darken.
    if (!m_won) m_bg->setColor(kDark);
}

void Card::setHuColor() {
    m_won = true;
    m_bg->setColor(kWon);
}

Color Card::getTint() const {
    return m_bg->getColor();
}

void Card::addLaiZiAnim() {
    // An earlier glow goes first, so repeated calls do not pile up layers and timers.
    if (m_glow) m_glow->destroy();
    if (m_glowFrames) m_glowFrames->destroy();
    const char* set = (m_value == kRedDragon || m_value == kGreenDragon) ? "1a" : "1b";
    m_glow = m_bg->add<Image>(fmt::format("room/laiziAnim/{}_bg.png", set));
    DrawingImage& frames =
        m_bg->add<DrawingImage>(std::make_shared<ResImage>(fmt::format("card_laizi_pin/{}{:04}.png", set, 1)));
    // File numbers start at 1 and indices at 0: "1b0002.png" goes to index 1, and the last, number
    // 17, to index 16.
    for (int frame = 2; frame <= kGlowFrames; ++frame)
        frames.addImage(std::make_shared<ResImage>(fmt::format("card_laizi_pin/{}{:04}.png", set, frame)), frame - 1);
    m_glowFrames = frames;
    // The timer belongs to the drawing it steps. One round takes 17 × 150 = 2550 ms, then index 16
    // goes back to 0.
    frames.every(kGlowPeriod, [&frames] { frames.setImageIndex((frames.getImageIndex() + 1) % kGlowFrames); });
    // The body may have been scaled before the glow was made.
    m_glow->setScale(m_bgScale.x, m_bgScale.y);
    frames.setScale(m_bgScale.x, m_bgScale.y);
    placeBody();
}

bool Card::containsPoint(Vec2 point) const {
    const Vec2 at = getPos();
    const Size size = getSize();
    // A strip at the foot takes no touches. Raising moves the card up by kUpDistance and shortens
    // the strip by as much, so, scaling aside, the touch area's lower edge stays where it was.
    const float foot = m_up ? kTouchFoot - kUpDistance : kTouchFoot;
    Vec2 corner = at;
    switch (m_bgAlign) {
    case kAlignBottomLeft: corner = {at.x, at.y - size.height}; break;
    case kAlignBottom: corner = {at.x - size.width / 2, at.y - size.height}; break;
    case kAlignTop: corner = {at.x - size.width / 2, at.y}; break;
    case kAlignCenter: corner = {at.x - size.width / 2, at.y - size.height / 2}; break;
    default: break;
    }
    return point.x >= corner.x && point.x <= corner.x + size.width && point.y >= corner.y &&
           point.y <= corner.y + size.height - foot;
}

} // namespace mj
