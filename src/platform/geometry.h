// Points, sizes, rectangles, colours and affine transforms. The origin is at the top left and y grows downwards.
#pragma once

#include <algorithm>
#include <cstdint>

namespace mj {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

/// A size in device or picture pixels, where `Size` is in layout units.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return size().empty(); }
    /// The left and top edges are inside, the right and bottom ones outside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::max(0.0F, std::min(right(), other.right()) - left),
                std::max(0.0F, std::min(bottom(), other.bottom()) - top)};
    }
};

/// Widths of the four borders of a box.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The numbers are those of the layout files.
enum class Align : std::uint8_t {
    kAlignCenter = 0,
    kAlignTop = 1,
    kAlignTopRight = 2,
    kAlignRight = 3,
    kAlignBottomRight = 4,
    kAlignBottom = 5,
    kAlignBottomLeft = 6,
    kAlignLeft = 7,
    kAlignTopLeft = 8,
};
using enum Align;

/// Where an alignment lies in a box, per axis: 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
Vec2 alignFractions(Align align);

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Factors of 0 to 1 that a picture's channels are multiplied by; `a` is the opacity.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Tint of(Color color) {
        return {color.r / 255.0F, color.g / 255.0F, color.b / 255.0F, color.a / 255.0F};
    }

    bool operator==(const Tint&) const = default;
    constexpr Tint operator*(const Tint& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Matrix translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Matrix scaling(float x, float y, Vec2 center = {}) {
        return {x, 0, 0, y, center.x * (1 - x), center.y * (1 - y)};
    }
    /// Positive degrees turn clockwise.
    static Matrix rotation(float degrees, Vec2 center = {});

    bool operator==(const Matrix&) const = default;
    /// The transform that applies `inner` first and then this one: `parent * child`.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the transformed one.
    Rect bounds(const Rect& rect) const;
    constexpr bool axisAligned() const { return b == 0 && c == 0; }
    /// False when the transform flattens the plane, as a scale of 0 does.
    constexpr bool invertible() const { return a * d - b * c != 0; }
    /// Requires `invertible()`.
    Matrix inverse() const;
};

} // namespace mj
