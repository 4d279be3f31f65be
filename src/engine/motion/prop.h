// Props change how a drawing is shown without touching its own position, size or colour.
// Most code makes them through the adders of `Animatable`.
#pragma once

#include "engine/motion/anim.h"
#include "platform/geometry.h"

#include <array>
#include <optional>

namespace mj {

/// The numbers are those of the animation files.
enum class CenterMode : std::uint8_t {
    kNotCenter = 0,     ///< the drawing's top left corner
    kCenterDrawing = 1, ///< its middle
    kCenterXY = 2,      ///< a given point of it
};
using enum CenterMode;

/// What a drawing turns or grows about: `kCenterDrawing`, or `{x, y}` from its top left corner.
struct Pivot {
    Pivot(CenterMode mode = kNotCenter, Vec2 point = {}) : mode(mode), point(point) {}
    Pivot(Vec2 point) : mode(kCenterXY), point(point) {}
    Pivot(float x, float y) : mode(kCenterXY), point{x, y} {}

    Vec2 in(Size size) const;

    CenterMode mode;
    Vec2 point;
};

/// How a drawing shows in this frame. It starts as the drawing's own state, and each prop adds its share.
struct Look {
    Size size;
    /// The drawing's own colour and transparency, which only a tween replaces.
    Tint ownTint{};
    Tint tint{};
    /// In the parent's frame, so neither turned nor scaled by `transform`.
    Vec2 offset{};
    Matrix transform{};
    std::optional<Rect> clip{};
    std::optional<int> imageIndex{};
};

/// The value behind one channel of a prop. An empty one leaves its channel alone.
using Channel = Handle<AnimBase>;

class Animatable;

class PropBase : public Owner {
public:
    using Channels = std::array<Channel, 4>;

    virtual void apply(Look& look) const = 0;
    const Channels& channels() const { return m_channels; }

protected:
    explicit PropBase(Channels channels = {}) : m_channels(std::move(channels)) {}
    float read(std::size_t channel, float fallback) const;
    /// Tells its drawing that it goes.
    void teardown() override;

private:
    friend class Animatable;

    Channels m_channels;
    /// The one whose slot it fills; it owns the prop, so it outlives it.
    Animatable* m_holder = nullptr;
};

class PropTranslate : public PropBase {
public:
    PropTranslate(Channel x, Channel y) : PropBase({x, y}) {}
    void apply(Look& look) const override;
};

/// In degrees, clockwise.
class PropRotate : public PropBase {
public:
    explicit PropRotate(Channel angle, Pivot pivot = {}) : PropBase({angle}), m_pivot(pivot) {}
    void apply(Look& look) const override;

private:
    Pivot m_pivot;
};

class PropScale : public PropBase {
public:
    PropScale(Channel x, Channel y, Pivot pivot = {}) : PropBase({x, y}), m_pivot(pivot) {}
    void apply(Look& look) const override;

private:
    Pivot m_pivot;
};

/// Factors from 0 to 1.
class PropColor : public PropBase {
public:
    PropColor(Channel red, Channel green, Channel blue) : PropBase({red, green, blue}) {}
    void apply(Look& look) const override;
};

/// 1 is opaque.
class PropTransparency : public PropBase {
public:
    explicit PropTransparency(Channel opacity) : PropBase({opacity}) {}
    void apply(Look& look) const override;
};

/// A rectangle from the drawing's own origin; an empty channel stands for that side of the drawing.
class PropClip : public PropBase {
public:
    PropClip(Channel x, Channel y, Channel width, Channel height) : PropBase({x, y, width, height}) {}
    void apply(Look& look) const override;
};

class PropImageIndex : public PropBase {
public:
    explicit PropImageIndex(Channel index) : PropBase({index}) {}
    void apply(Look& look) const override;
};

class PropTranslateSolid : public PropBase {
public:
    PropTranslateSolid(float x, float y) : m_offset{x, y} {}
    void set(float x, float y) { m_offset = {x, y}; }
    void apply(Look& look) const override { look.offset += m_offset; }

private:
    Vec2 m_offset;
};

class PropRotateSolid : public PropBase {
public:
    explicit PropRotateSolid(float degrees, Pivot pivot = {}) : m_degrees(degrees), m_pivot(pivot) {}
    void set(float degrees) { m_degrees = degrees; }
    void apply(Look& look) const override;

private:
    float m_degrees;
    Pivot m_pivot;
};

class PropScaleSolid : public PropBase {
public:
    PropScaleSolid(float x, float y, Pivot pivot = {}) : m_scale{x, y}, m_pivot(pivot) {}
    void set(float x, float y) { m_scale = {x, y}; }
    void apply(Look& look) const override;

private:
    Vec2 m_scale;
    Pivot m_pivot;
};

/// What an adder gives back. It is empty when the slot was taken, and all of these then do nothing.
/// `destroy()` removes the prop and frees its slot.
class PropHandle : public Handle<PropBase> {
public:
    using Handle::Handle;

    /// Called when the motion has ended, or at each period of one that repeats. The callback may remove the prop.
    PropHandle setEvent(TimerCallback callback) const;
    /// Removes the prop when its motion has ended, and then calls back.
    PropHandle removeAtEnd(TimerCallback callback = {}) const;
    void pause() const;
    void resume() const;

private:
    std::vector<AnimBase*> values() const;
};

} // namespace mj
