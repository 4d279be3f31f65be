/*
 * Keeps the scene tree linked and works out where each node lies, how big it is and how it looks.
 * Setters store what was asked for; reviseSize and revisePos turn that, with the parent's box,
 * into m_box and carry a new size down to the children. Attaching goes through addChild to
 * setParent, which also hands over ownership, and a drawing taken out without cleanup moves to the
 * stage. Changes to recorded state bump a revision, on which the copying of unchanged subtrees
 * between frames relies. The cached draw order is cleared wherever links or levels change.
 */
#include "engine/drawing/drawing_base.h"

#include "engine/drawing/drawing_pack_image.h"
#include "engine/drawing/scene_memory.h"
#include "engine/drawing/scene_walk.h"
#include "engine/drawing/stage.h"
#include "engine/drawing/touch_handlers.h"
#include "engine/res_base.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mj {
namespace {

// The offset counts inwards from the far edge. With a frame of 100 and a box of 20 the room is 80,
// so an offset of 5 gives 5 at fraction 0, 45 at 0.5 and 75 at 1.
float alignedCoordinate(float fraction, float room, float offset) {
    return room * fraction + (fraction == 1 ? -offset : offset);
}

std::uint8_t toChannel(float factor) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(factor, 0.0F, 1.0F) * 255));
}

/// The names from `root`, or else from the top, down to `drawing`.
std::vector<std::string> namesDownTo(const DrawingBase& drawing, const DrawingBase* root) {
    std::vector<std::string> names;
    // The test for the root comes after its name was taken, so the root's own name is included.
    // With a null root the climb ends below the stage, which getParent hides.
    for (const DrawingBase* each = &drawing; each; each = each == root ? nullptr : each->getParent())
        if (!each->getName().empty()) names.push_back(each->getName());
    std::ranges::reverse(names);
    return names;
}

} // namespace

DrawingBase::DrawingBase() {
    ++s_liveCount;
}

void DrawContext::shows(const ResBase& res) const {
    if (memory) SceneWalk::see(*memory, res.revision());
}

DrawingBase::~DrawingBase() {
    --s_liveCount;
    // Only a drawing that was never destroyed, such as one whose constructor threw, is still linked.
    for (DrawingBase* child : m_children) child->m_parent = nullptr;
    unlink();
}

// A child that is not alive after its construction is neither attached nor set up. Attaching comes
// first, so initView can already rely on the parent and its size.
void DrawingBase::adoptNew(DrawingBase& child) {
    if (!child.alive()) return;
    addChild(child);
    child.initView();
}

// The check refuses a cycle, which would make every walk up the tree endless. The former parent
// lets go through its own removeChild, so that an override there notices; a root drawing has no
// such parent and is unlinked from the stage in setParent. Adding a present child again moves it
// to the end.
void DrawingBase::addChild(DrawingBase& child) {
    if (isWithin(child)) throw std::logic_error("\"" + child.path() + "\" cannot be put inside itself");
    if (DrawingBase* former = child.getParent()) former->removeChild(child, false);
    child.setParent(*this);
}

bool DrawingBase::removeChild(DrawingBase& child, bool doCleanup) {
    // Compares the raw link and not getParent, so that this works for the stage's own children
    // too.
    if (child.m_parent != this) return false;
    if (doCleanup)
        child.destroy();
    else
        child.setParent(stageRoot());
    return true;
}

std::vector<DrawingBase*> DrawingBase::removeAllChildren(bool doCleanup) {
    // Works on a copy, because each removal changes m_children. The qualified call below passes by
    // any override of removeChild.
    std::vector<DrawingBase*> children = m_children;
    for (DrawingBase* child : children) DrawingBase::removeChild(*child, doCleanup);
    if (doCleanup) children.clear();
    return children;
}

void DrawingBase::addToRoot() {
    stageRoot().addChild(*this);
}

void DrawingBase::removeSelf() {
    if (m_parent) m_parent->removeChild(*this, true);
    // Covers a drawing without a parent, and one that an override of the parent's removeChild left
    // alive.
    destroy();
}

bool DrawingBase::isWithin(const DrawingBase& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

// A drawing that is ending takes no new parent, and one given to a parent that is no longer alive
// ends with it. The old link must go before m_parent is overwritten, or the former parent would
// keep a pointer to this drawing.
void DrawingBase::setParent(DrawingBase& parent) {
    if (ending()) return;
    if (!parent.alive()) return destroy();
    unlink();
    setOwner(parent);
    m_parent = &parent;
    parent.m_children.push_back(this);
    // Must be cleared by hand: drawOrder compares counts alone, and one child leaving while
    // another comes leaves the count the same.
    parent.m_drawOrder.clear();
    parent.changed();
    // A filling drawing takes its size from the new parent; for others the parent affects just the
    // aligned place. The qualified call skips this drawing's own override.
    if (fills())
        DrawingBase::reviseSize();
    else
        revisePos();
    onParentChanged();
}

void DrawingBase::unlink() {
    if (!m_parent) return;
    std::erase(m_parent->m_children, this);
    m_parent->changed();
    std::exchange(m_parent, nullptr)->m_drawOrder.clear();
}

const std::vector<DrawingBase*>& DrawingBase::drawOrder() const {
    if (m_drawOrder.size() != m_children.size()) {
        m_drawOrder = m_children;
        // A stable sort keeps the order of attachment within a level: a, b and c at levels 1, 0
        // and 1 draw as b, a, c.
        std::ranges::stable_sort(m_drawOrder, {}, &DrawingBase::m_level);
    }
    return m_drawOrder;
}

std::vector<std::string> DrawingBase::getFullName() const {
    return namesDownTo(*this, nullptr);
}

std::optional<std::vector<std::string>> DrawingBase::getRelativeName(const DrawingBase& root) const {
    if (!isWithin(root)) return std::nullopt;
    return namesDownTo(*this, &root);
}

std::string DrawingBase::path() const {
    std::string joined;
    for (const std::string& name : getFullName()) joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

DrawingBase* DrawingBase::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &DrawingBase::m_name);
    // An empty name would match the first unnamed child, so it finds nothing.
    return name.empty() || found == m_children.end() ? nullptr : *found;
}

DrawingBase* DrawingBase::findChildByName(std::string_view name) const {
    return findBy(&DrawingBase::m_name, name);
}

DrawingBase* DrawingBase::findChildByDebugName(std::string_view name) const {
    return findBy(&DrawingBase::m_debugName, name);
}

// Searches one whole level of children before going into the first child's subtree, so a direct
// child wins over a deeper one of the same name.
DrawingBase* DrawingBase::findBy(std::string DrawingBase::*field, std::string_view text) const {
    if (text.empty()) return nullptr;
    if (const auto found = std::ranges::find(m_children, text, field); found != m_children.end()) return *found;
    for (const DrawingBase* child : m_children)
        if (DrawingBase* found = child->findBy(field, text)) return found;
    return nullptr;
}

// Each step takes the first match and does not go back to try another of that name. An empty step,
// as after a trailing slash, finds nothing.
DrawingBase* DrawingBase::followPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    DrawingBase* found = findChildByName(path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->followPath(path.substr(slash + 1)) : found;
}

void DrawingBase::throwNotFound(std::string_view path) const {
    // Follows the path again without the type, to tell a wrong kind from a missing drawing.
    const char* fault = followPath(path) ? "is of another kind" : "does not exist";
    throw std::logic_error("\"" + std::string(path) + "\" under \"" + this->path() + "\" " + fault);
}

void DrawingBase::setAlign(Align align) {
    m_align = align;
    revisePos();
}

void DrawingBase::setPos(float x, float y) {
    m_pos = {x, y};
    revisePos();
}

// Without a parent the frame counts as 0 by 0. An axis that fills the parent ignores its offset,
// and a fill region ignores the alignment as well.
Vec2 DrawingBase::alignedPos(Vec2 position) const {
    if (m_fillRegion) return {m_fillRegion->left, m_fillRegion->top};
    const Size frame = m_parent ? m_parent->m_box.size() : Size{};
    const Vec2 fractions = alignFractions(m_align);
    return {alignedCoordinate(fractions.x, frame.width - m_box.width, m_fillWidth ? 0 : position.x),
            alignedCoordinate(fractions.y, frame.height - m_box.height, m_fillHeight ? 0 : position.y)};
}

// Solves alignedCoordinate for the offset: with a room of 80 and right alignment, a corner at 75
// gives 5, which alignedPos turns back into 75.
Vec2 DrawingBase::positionFor(Vec2 corner) const {
    if (m_fillRegion) return corner;
    const Size frame = m_parent ? m_parent->m_box.size() : Size{};
    const Vec2 fractions = alignFractions(m_align);
    const auto offset = [](float fraction, float room, float at) {
        return fraction == 1 ? room - at : at - room * fraction;
    };
    return {offset(fractions.x, frame.width - m_box.width, corner.x),
            offset(fractions.y, frame.height - m_box.height, corner.y)};
}

void DrawingBase::revisePos() {
    update(m_box, Rect::at(alignedPos(m_pos), m_box.size()));
}

DrawingBase& DrawingBase::setOriginPos(float x, float y) {
    m_originPos = {x, y};
    return pos(x, y);
}

DrawingBase& DrawingBase::setSize(float width, float height) {
    m_size = {width, height};
    DrawingBase::reviseSize();
    return *this;
}

void DrawingBase::setFillParent(bool fillWidth, bool fillHeight) {
    m_fillWidth = fillWidth;
    m_fillHeight = fillHeight;
    DrawingBase::reviseSize();
}

void DrawingBase::setFillRegion(std::optional<Insets> margins) {
    m_fillRegion = margins;
    DrawingBase::reviseSize();
}

// This drawing's box is settled first, because the children read it. In a frame 300 wide, margins
// of 10 left and 20 right give a width of 270; without a region each axis fills or keeps its set
// size on its own.
void DrawingBase::reviseSize() {
    const Size frame = m_parent && fills() ? m_parent->getSize() : Size{};
    const Rect before = m_box;
    if (m_fillRegion) {
        m_box.width = frame.width - m_fillRegion->left - m_fillRegion->right;
        m_box.height = frame.height - m_fillRegion->top - m_fillRegion->bottom;
    } else {
        m_box.width = m_fillWidth ? frame.width : m_size.width;
        m_box.height = m_fillHeight ? frame.height : m_size.height;
    }
    if (m_box != before) changed();
    revisePos();
    for (DrawingBase* child : getChildren()) {
        // The loop runs over a copy, and an override of reviseSize may have moved or ended a later
        // child meanwhile.
        if (child->m_parent != this) continue;
        if (child->fills())
            child->reviseSize();
        else
            child->revisePos();
    }
}

DrawingBase& DrawingBase::setScale(float x, float y) {
    m_scale = {x, y};
    // Scales the origin size and not the present one, so repeated calls do not add up: 64 by 32 at
    // 0.5 stays 32 by 16 however often it is set.
    const Size origin = getOriginSize();
    return setSize(origin.width * x, origin.height * y);
}

Look DrawingBase::look() const {
    Look look{.size = m_box.size(), .ownTint = Tint::of(m_color), .clip = m_clip};
    // Opacity comes from m_alpha alone. A negative value means opaque, and one above 1 is capped.
    look.ownTint.a = m_alpha < 0 ? 1 : std::min(m_alpha, 1.0F);
    if (m_clipsToBounds) {
        const Rect bounds = Rect::at({}, look.size);
        look.clip = m_clip ? m_clip->intersection(bounds) : bounds;
    }
    // Props come last, so they work on the drawing's finished own state.
    applyProps(look);
    return look;
}

Matrix DrawingBase::placeIn(const Matrix& parent, const Look& look) const {
    Matrix local = m_matrix * look.transform;
    // The place is added to the translation after the drawing's own transforms, so its rotation or
    // scale does not move its corner.
    local.tx += m_box.x + look.offset.x;
    local.ty += m_box.y + look.offset.y;
    return m_screenRelative ? local : parent * local;
}

Matrix DrawingBase::surfaceMatrix() const {
    return placeIn(m_parent ? m_parent->surfaceMatrix() : Matrix{}, look());
}

void DrawingBase::setColorTransform(Tint factors, ColorOffset offset) {
    update(m_color, {toChannel(factors.r), toChannel(factors.g), toChannel(factors.b)});
    // Negative opacity is raised to 0, because look would read it as opaque.
    update(m_alpha, std::max(factors.a, 0.0F));
    update(m_colorOffset, offset);
}

// The chain must reach the stage, so a drawing in a detached subtree is not shown even when every
// ancestor is visible.
bool DrawingBase::isShown() const {
    return m_visible && (m_isStage || (m_parent && m_parent->isShown()));
}

void DrawingBase::setLevel(int level) {
    if (m_parent && level != m_level) {
        // A new level leaves the number of children as it was, so drawOrder could not notice that
        // its order is stale.
        m_parent->m_drawOrder.clear();
        m_parent->changed();
    }
    m_level = level;
}

void DrawingBase::setClip(const Rect& rect) {
    // Stored relative to the drawing's present corner: with the corner at (30, 40), a clip at (50,
    // 60) is kept as (20, 20). Moving the drawing later carries the clip along.
    update(m_clip, std::optional{Rect::at(rect.origin() - getUnalignPos(), rect.size())});
}

void DrawingBase::setMaskDrawing(DrawingBase& mask) {
    mask.setLevel(m_level);
    mask.update(mask.m_isMask, true);
    m_mask = mask;
    changed();
}

void DrawingBase::delMaskDrawing(DrawingBase& mask) {
    mask.update(mask.m_isMask, false);
    // The link is dropped when it is this very mask; another mask set since then stays in force.
    if (m_mask.get() == &mask) m_mask = nullptr;
    changed();
}

DrawingBase* DrawingBase::packDrawing(bool packing) {
    // The former picture goes and the packed mark is cleared first, so packing again starts from
    // the subtree itself. The mark is set once the new picture is attached.
    m_packImage.destroy();
    SceneWalk::setPacked(*this, false);
    if (!packing) return nullptr;

    auto& image = create<DrawingPackImage>(*this, *this);
    DrawingBase::addChild(image);
    m_packImage = image;
    SceneWalk::setPacked(*this, true);
    return &image;
}

TouchHandlers& DrawingBase::handlers() {
    // Taken by reference, because on a destroyed drawing the handle is empty at once.
    TouchHandlers& handlers = m_handlers ? *m_handlers : create<TouchHandlers>(*this);
    m_handlers = handlers;
    return handlers;
}

bool DrawingBase::handlesFinger() const {
    return m_handlers && (m_handlers->touchable() || m_handlers->drag);
}

void DrawingBase::setEventTouch(TouchCallback callback) {
    handlers().touch = std::move(callback);
}

void DrawingBase::setEventDrag(TouchCallback callback) {
    handlers().drag = std::move(callback);
    // Drag and scroll share one callback slot, and this flag tells them apart, so whichever is set
    // last replaces the other.
    handlers().scrolls = false;
}

void DrawingBase::setEventScroll(TouchCallback callback) {
    // Read before the move below, which would leave the callback empty and the flag false.
    handlers().scrolls = static_cast<bool>(callback);
    handlers().drag = std::move(callback);
}

void DrawingBase::setEventDoubleClick(TouchCallback callback) {
    handlers().doubleClick = std::move(callback);
}

void DrawingBase::setEventFocus(Callback<FocusAction> callback) {
    handlers().focus = std::move(callback);
}

void DrawingBase::onEventFocus(FocusAction action) {
    // Looks at m_handlers directly, so that a focus event creates no handlers on a drawing that
    // never registered one.
    if (m_pickable && m_handlers) m_handlers->focus(action);
}

DrawingBase& DrawingBase::addTo(DrawingBase& parent, std::optional<int> level) {
    parent.addChild(*this);
    return this->level(level.value_or(m_level));
}

DrawingBase& DrawingBase::pos(float x, float y) {
    setPos(x, y);
    return *this;
}

DrawingBase& DrawingBase::align(Align align) {
    setAlign(align);
    return *this;
}

DrawingBase& DrawingBase::level(int level) {
    setLevel(level);
    return *this;
}

DrawingBase& DrawingBase::named(std::string name) {
    setName(std::move(name));
    return *this;
}

DrawingBase& DrawingBase::show() {
    setVisible(true);
    return *this;
}

DrawingBase& DrawingBase::hide() {
    setVisible(false);
    return *this;
}

} // namespace mj
