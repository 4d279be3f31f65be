// A recorded picture: what the `Renderer` writes and the `Gpu` draws. Equal lists give equal pixels.
#pragma once

#include "platform/paint.h"

#include <optional>
#include <vector>

namespace mj {

struct Vertex {
    /// In the list's layout units.
    Vec2 position;
    /// In fractions of the run's texture.
    Vec2 uv;
    /// Premultiplied.
    Color color;

    bool operator==(const Vertex&) const = default;
};

enum class Primitive : std::uint8_t { Triangles, Lines, Points };

/// What a run does with the stencil buffer, which counts the masks that cover each pixel.
enum class StencilUse : std::uint8_t { Test, Raise, Lower };

/// Everything but the texture that ends a batch when it changes.
struct DrawState {
    Primitive primitive = Primitive::Triangles;
    Filter filter = kFilterLinear;
    Blend blend{};
    bool gray = false;
    ColorOffset offset{};
    /// With an offset the tint goes here and not into the vertices, where it would be premultiplied.
    Tint offsetTint{};
    Shading shading{};
    Sprite shape{};
    /// From the list's units to fractions of the drawn box; only set for a shape, flash or frost.
    Matrix toBox{};
    std::optional<Rect> scissor{};
    StencilUse stencil = StencilUse::Test;
    int maskDepth = 0;

    bool operator==(const DrawState&) const = default;
};

/// Consecutive vertices with one texture (none for plain colour) and one state.
struct DrawRun {
    std::shared_ptr<const Texture> texture;
    std::size_t state = 0;
    std::size_t vertexCount = 0;

    bool operator==(const DrawRun&) const = default;
};

struct DrawList {
    Size size;
    PixelSize pixels;
    std::vector<Vertex> vertices;
    std::vector<DrawState> states;
    std::vector<DrawRun> runs;
    /// Which recording made it, so that the next one may copy from it; not part of the picture, so equality leaves it
    /// out.
    std::uint64_t recording = 0;

    bool operator==(const DrawList& other) const {
        return size == other.size && pixels == other.pixels && vertices == other.vertices && states == other.states &&
               runs == other.runs;
    }
};

/// How much a list holds, for reserving room for one like it.
struct DrawListSize {
    std::size_t vertices = 0;
    std::size_t states = 0;
    std::size_t runs = 0;

    static DrawListSize of(const DrawList& list) {
        return {list.vertices.size(), list.states.size(), list.runs.size()};
    }
};

} // namespace mj
