// How something is drawn: tint, blending, shading, and the geometry of custom drawings.
#pragma once

#include "platform/geometry.h"
#include "platform/texture.h"

#include <vector>

namespace mj {

enum class BlendSrc : std::uint8_t {
    kBlendSrcZero,
    kBlendSrcOne,
    kBlendSrcDstColor,
    kBlendSrcOneMinusDstColor,
    kBlendSrcSrcAlpha,
    kBlendSrcOneMinusSrcAlpha,
    kBlendSrcDstAlpha,
    kBlendSrcOneMinusDstAlpha,
};
using enum BlendSrc;

enum class BlendDst : std::uint8_t {
    kBlendDstZero,
    kBlendDstOne,
    kBlendDstSrcColor,
    kBlendDstOneMinusSrcColor,
    kBlendDstSrcAlpha,
    kBlendDstOneMinusSrcAlpha,
    kBlendDstDstAlpha,
    kBlendDstOneMinusDstAlpha,
};
using enum BlendDst;

struct Blend {
    BlendSrc source = kBlendSrcSrcAlpha;
    BlendDst destination = kBlendDstOneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

/// Added to every tinted texel, weighted by the texel's alpha: red, green and blue in 0..255, alpha in 0..1.
struct ColorOffset {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const ColorOffset&) const = default;
};

enum class Program : std::uint8_t { Image, Flash, Frost, BlurVertical, BlurHorizontal };

/// A program with its parameters.
struct Shading {
    Program program = Program::Image;
    /// Flash: the bar's position, 0..1. Frost: its strength, 0..1. Blur: the tap distance as a fraction of the texture.
    float amount = 0;
    /// Flash: the bar's thickness, 1..2.
    float scale = 1;
    /// Flash: the bar's colour.
    Color color = kWhite;

    bool operator==(const Shading&) const = default;
};

struct Paint {
    Tint tint{};
    ColorOffset offset{};
    Blend blend{};
    bool gray = false;
    Shading shading{};
    /// When set, a sprite or text shows only where this picture, stretched over the same box, is opaque. The edge is
    /// as soft as the picture's, on screen and in a texture alike.
    const Sprite* shape = nullptr;
};

enum class RenderType : std::uint8_t {
    kRenderPoints = 1,
    kRenderLineStrip,
    kRenderLineLoop,
    kRenderLines,
    kRenderTriangleStrip,
    kRenderTriangleFan,
    kRenderTriangles,
};
using enum RenderType;

/// Custom geometry in layout units.
struct Mesh {
    RenderType type = kRenderTriangles;
    std::vector<Vec2> vertices{};
    std::vector<std::uint16_t> indices{};
    /// Used when there are `textureCoords`: one per vertex, in fractions of the sprite (also inside an atlas).
    Sprite sprite{};
    std::vector<Vec2> textureCoords{};
    /// One per vertex, or none.
    std::vector<Tint> colors{};
};

} // namespace mj
