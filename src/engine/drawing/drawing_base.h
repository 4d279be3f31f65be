// A node of the scene: everything on screen is a tree of these. Positions and sizes are in layout units.
#pragma once

#include "engine/drawing/touch.h"
#include "engine/motion/animatable.h"
#include "engine/revision.h"
#include "platform/paint.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class Renderer;
class ResBase;
class SceneMemory;
class TouchHandlers;

/// What a drawing needs in order to draw itself over (0, 0, size), with all props and ancestors taken into account.
struct DrawContext {
    Renderer& renderer;
    Size size;
    Matrix matrix;
    Paint paint;
    /// Set while an image-index prop runs.
    std::optional<int> imageIndex;
    /// The walk's memory of the frame before, when there is one.
    SceneMemory* memory = nullptr;

    /// Tells the walk that what is drawn shows `res` as it is now, so that a change to it is drawn anew.
    void shows(const ResBase& res) const;
};

/// A drawing belongs to its parent, or else to the stage. Its colour, opacity, props, clip, visibility and pickability
/// reach its whole subtree. A subclass sets itself up in `initView` and may clean up in `teardown`.
///
/// A frame copies what a subtree recorded in the frame before when none of its drawings changed since, so whatever
/// `drawSelf` reads is changed only through a setter that calls `changed()`, or comes from a resource that it names
/// to `DrawContext::shows`; a drawing that cannot keep to that says so by `changesWhileDrawn`.
class DrawingBase : public Animatable {
public:
    ~DrawingBase() override;

    // The tree

    /// Makes a child, attaches it and runs its `initView`.
    template <std::derived_from<DrawingBase> T, class... Args>
    T& add(Args&&... args) {
        T& child = create<T>(*this, std::forward<Args>(args)...);
        adoptNew(child);
        return child;
    }

    /// Takes the child from wherever it is and makes it the last one here.
    virtual void addChild(DrawingBase& child);
    /// Without `doCleanup` the child lives on as a root drawing. False when it is no child of this one.
    virtual bool removeChild(DrawingBase& child, bool doCleanup = false);
    /// Gives the children that live on.
    virtual std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true);
    void addToRoot();
    /// Like `destroy`, but through the parent's `removeChild`.
    void removeSelf();
    /// Null for a root drawing.
    DrawingBase* getParent() const { return m_parent && !m_parent->m_isStage ? m_parent : nullptr; }
    /// In order of attachment. It is a copy, so children may come and go during a loop over it.
    std::vector<DrawingBase*> getChildren() const { return m_children; }
    /// True for `ancestor` itself too.
    bool isWithin(const DrawingBase& ancestor) const;

    // Names

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    void setDebugName(std::string name) { m_debugName = std::move(name); }
    const std::string& getDebugName() const { return m_debugName; }
    /// The names from the top of the tree down to this drawing; unnamed drawings are left out.
    std::vector<std::string> getFullName() const;
    /// The same from `root` down; nothing when this is not within it.
    std::optional<std::vector<std::string>> getRelativeName(const DrawingBase& root) const;
    /// The full name joined by "/", for messages.
    std::string path() const;

    virtual DrawingBase* getChildByName(std::string_view name) const;
    /// Looks among the children first and then in each child's subtree.
    DrawingBase* findChildByName(std::string_view name) const;
    DrawingBase* findChildByDebugName(std::string_view name) const;

    /// Follows a path such as "img_bg/text_coin", each step by `findChildByName`. Null when there is no such `T`.
    template <class T = DrawingBase>
    T* tryFind(std::string_view path) const {
        return dynamic_cast<T*>(followPath(path));
    }

    /// Like `tryFind`, but throws `std::logic_error`.
    template <class T = DrawingBase>
    T& find(std::string_view path) const {
        if (T* found = tryFind<T>(path)) return *found;
        throwNotFound(path);
    }

    // Place and size

    virtual void setAlign(Align align);
    Align getAlign() const { return m_align; }
    /// The offset from the aligned place. It counts inwards from a right or bottom edge.
    virtual void setPos(float x, float y);
    void setPos(Vec2 position) { setPos(position.x, position.y); }
    void setX(float x) { setPos(x, m_pos.y); }
    void setY(float y) { setPos(m_pos.x, y); }
    /// As it was set, but 0 on an axis that fills the parent.
    Vec2 getPos() const { return {m_fillWidth ? 0 : m_pos.x, m_fillHeight ? 0 : m_pos.y}; }
    /// The top left corner within the parent, without props.
    Vec2 getUnalignPos() const { return m_box.origin(); }
    /// Where that corner would be after `setPos(position)`.
    Vec2 alignedPos(Vec2 position) const;
    /// The position that puts the top left corner at `corner` within the parent, by the alignment: the inverse of
    /// `alignedPos`. A drawing that covers a region of its parent takes `corner` as it is.
    Vec2 positionFor(Vec2 corner) const;
    /// The top left corner on the screen, with props.
    Vec2 getAbsolutePos() const { return convertPointToSurface({}); }
    /// Records a home position and goes there.
    DrawingBase& setOriginPos(float x, float y);
    Vec2 getOriginPos() const { return m_originPos.value_or(getPos()); }

    virtual DrawingBase& setSize(float width, float height);
    DrawingBase& setSize(Size size) { return setSize(size.width, size.height); }
    void setWidth(float width) { setSize(width, m_size.height); }
    void setHeight(float height) { setSize(m_size.width, height); }
    virtual Size getSize() const { return m_box.size(); }
    virtual void setFillParent(bool fillWidth, bool fillHeight);
    /// Covers the parent but for these margins, whatever the alignment, position and size.
    virtual void setFillRegion(std::optional<Insets> margins);
    const std::optional<Insets>& getFillRegion() const { return m_fillRegion; }
    /// Sets the size to a multiple of the origin size. Unlike a scale prop it leaves the children's sizes alone.
    DrawingBase& setScale(float x, float y);
    DrawingBase& setScale(float scale) { return setScale(scale, scale); }
    Vec2 getScale() const { return m_scale; }
    /// An image's size when it was made; 1 by 1 for anything else.
    virtual Size getOriginSize() const { return {1, 1}; }

    /// From this drawing's coordinates to the screen's, with props.
    Matrix surfaceMatrix() const;
    Vec2 convertPointToSurface(Vec2 point) const { return surfaceMatrix().apply(point); }
    /// Takes off the drawing's place on the screen, but undoes no rotation or scale.
    Vec2 convertSurfacePointToView(Vec2 point) const { return point - getAbsolutePos(); }
    /// The position then counts from the screen's corner, however the ancestors are placed.
    void setScreenRelative(bool enable) { update(m_screenRelative, enable); }
    /// Places the drawing within its parent by a transform.
    void setMatrix(const Matrix& matrix) { update(m_matrix, matrix); }

    // Appearance

    /// Multiplies the picture. The colour's `a` is not used.
    virtual void setColor(Color color) { update(m_color, {color.r, color.g, color.b}); }
    Color getColor() const { return m_color; }
    /// 1 is opaque, and so is a negative value.
    void setTransparency(float opacity) { update(m_alpha, opacity); }
    float getTransparency() const { return m_alpha; }
    /// Sets colour and transparency from `factors`, and has `offset` added to this drawing's own picture.
    void setColorTransform(Tint factors, ColorOffset offset);
    void setBlend(BlendSrc source, BlendDst destination) { update(m_blend, {source, destination}); }
    virtual void setVisible(bool visible) { update(m_visible, visible); }
    bool getVisible() const { return m_visible; }
    /// Whether this and all its ancestors are visible.
    bool isShown() const;
    /// Siblings draw by level and then in order of attachment, always over their parent.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    /// The rectangle is given in the parent's coordinates, and from then on moves with this drawing.
    void setClip(const Rect& rect);
    /// Clips to the drawing's own rectangle, whatever that becomes.
    void clipToBounds() { update(m_clipsToBounds, true); }
    /// Shows this only where `mask` has a texel that is not fully transparent. The mask itself no longer shows.
    void setMaskDrawing(DrawingBase& mask);
    void delMaskDrawing(DrawingBase& mask);
    /// Replaces the subtree by a picture of how it looks now, and gives that picture; false brings the subtree back.
    DrawingBase* packDrawing(bool packing);
    /// The drawing's own state with its props applied, as of this frame.
    Look look() const;

    // The finger. A drawing without a callback lets touches through; an empty callback unregisters.

    virtual void setPickable(bool pickable) { m_pickable = pickable; }
    bool getPickable() const { return m_pickable; }
    /// Whether it has a touch, drag or double-click callback.
    bool handlesFinger() const;
    void setEventTouch(TouchCallback callback);
    /// Also receives the gestures that begin on a touchable descendant.
    void setEventDrag(TouchCallback callback);
    /// Like `setEventDrag`, and the wheel then drags too, along both axes. For whatever scrolls.
    void setEventScroll(TouchCallback callback);
    void setEventDoubleClick(TouchCallback callback);
    void setEventFocus(Callback<FocusAction> callback);
    /// Reaches the focus callback while the drawing is pickable.
    void onEventFocus(FocusAction action);

    // Chains: `add<Image>("a.png").align(kAlignCenter, 0, -20).level(2).hide();`

    DrawingBase& addTo(DrawingBase& parent, std::optional<int> level = {});
    DrawingBase& pos(float x, float y);
    DrawingBase& align(Align align);
    DrawingBase& align(Align align, float x, float y) { return this->align(align).pos(x, y); }
    DrawingBase& level(int level);
    DrawingBase& named(std::string name);
    DrawingBase& show();
    DrawingBase& hide();

    /// Drawings in memory, the destroyed ones among them until the end of their frame; for leak checks.
    static int liveCount() { return s_liveCount; }

protected:
    DrawingBase();

    /// Runs once, when the drawing has been constructed and attached.
    virtual void initView() {}
    /// Runs whenever the drawing has been given a parent, or has become a root drawing.
    virtual void onParentChanged() {}
    /// Works out size and position anew, also for the children. An override, which calls this one first, runs when the
    /// size of a parent that the drawing fills has changed, but not for the drawing's own setters.
    virtual void reviseSize();
    virtual void drawSelf(const DrawContext& /*context*/) const {}
    /// Every change to what the drawing records calls this.
    void changed() { m_revision.bump(); }
    /// Sets what the drawing records by, and tells of a change.
    template <class T>
    void update(T& field, const T& value) {
        if (field == value) return;
        field = value;
        changed();
    }
    /// True for a drawing whose picture may change while nothing calls `changed()`.
    virtual bool changesWhileDrawn() const { return false; }
    void propsChanged() override { changed(); }

private:
    static inline int s_liveCount = 0;

    friend class SceneWalk;
    friend class Stage;
    friend class TouchRouter;

    /// The drawing's first dependant and so the last to end: it takes the drawing out of the tree, which no override
    /// of `teardown` can then forget.
    class Anchor final : public Owner {
    public:
        explicit Anchor(DrawingBase& drawing) : m_drawing(drawing) { setOwner(drawing); }

    private:
        void teardown() override { m_drawing.unlink(); }
        DrawingBase& m_drawing;
    };

    using Owner::restart;

    void adoptNew(DrawingBase& child);
    void setParent(DrawingBase& parent);
    void unlink();
    const std::vector<DrawingBase*>& drawOrder() const;
    DrawingBase* followPath(std::string_view path) const;
    DrawingBase* findBy(std::string DrawingBase::*field, std::string_view text) const;
    [[noreturn]] void throwNotFound(std::string_view path) const;
    bool fills() const { return m_fillWidth || m_fillHeight || m_fillRegion; }
    void revisePos();
    Matrix placeIn(const Matrix& parent, const Look& look) const;
    TouchHandlers& handlers();

    DrawingBase* m_parent = nullptr;
    std::vector<DrawingBase*> m_children;
    Revision m_revision;
    /// Where the recording that last walked this subtree, and could copy it, keeps what it recorded of it.
    mutable std::uint64_t m_partRecording = 0;
    mutable std::uint32_t m_part = 0;
    mutable std::vector<DrawingBase*> m_drawOrder; // emptied when it goes stale
    std::string m_name;
    std::string m_debugName;

    // As they were set; `m_box` is what comes of them.
    Align m_align = kAlignTopLeft;
    Vec2 m_pos;
    Size m_size;
    bool m_fillWidth = false;
    bool m_fillHeight = false;
    std::optional<Insets> m_fillRegion;
    Rect m_box;

    Vec2 m_scale{1, 1};
    std::optional<Vec2> m_originPos;
    Matrix m_matrix;
    Color m_color = kWhite;
    float m_alpha = 1;
    ColorOffset m_colorOffset;
    Blend m_blend;
    int m_level = 0;
    std::optional<Rect> m_clip;
    Handle<DrawingBase> m_mask;
    Handle<DrawingBase> m_packImage;
    Handle<TouchHandlers> m_handlers;
    bool m_visible = true;
    bool m_pickable = true;
    bool m_clipsToBounds = false;
    bool m_screenRelative = false;
    bool m_isMask = false;
    bool m_packed = false;
    bool m_isStage = false;
    Anchor m_anchor{*this};
};

/// A container: it has a place and a size but draws nothing itself.
class DrawingEmpty : public DrawingBase {};

} // namespace mj
