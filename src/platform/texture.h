// Pictures as the renderer sees them. A texture only knows how to get its pixels; the GPU asks for them when it first
// draws it, and again should it have dropped them, so making one costs nothing and needs no display.
#pragma once

#include "platform/geometry.h"

#include <functional>
#include <memory>

namespace mj {

struct Bitmap;
struct DrawList;
struct ScannedBitmap;

enum class Filter : std::uint8_t { kFilterNearest = 0, kFilterLinear = 1 };
using enum Filter;

struct Texture {
    /// Gives the pixels; an empty bitmap draws nothing. Unset for a texture that has a `painting`.
    std::function<Bitmap()> load;
    /// What to draw into the texture, for render to texture.
    std::shared_ptr<const DrawList> painting;
    /// Told when a GPU lets go of the pixels that `load` gave it; it asks for them again should it draw it once more.
    std::function<void()> dropped{};
    /// When set, used instead of `load`: gives the pixels with their scan, if that was worked out where they were read,
    /// as a page read ahead is on the thread that read it, so that the GPU need not look at them itself.
    std::function<ScannedBitmap()> loadScanned{};

    /// Counts the texture that holds it, copies included.
    struct Alive {
        Alive() { ++s_count; }
        Alive(const Alive&) { ++s_count; }
        Alive& operator=(const Alive&) = default;
        ~Alive() { --s_count; }
        static inline int s_count = 0;
    };
    Alive alive{};

    /// The textures that exist, whether or not the GPU holds their pixels.
    static int liveCount() { return Alive::s_count; }

    /// Asks every GPU to let go, once it has drawn its next frame, of the textures that frame does not draw, so that
    /// what a screen that was left showed does not stay in memory.
    static void releaseUndrawn() { ++s_releaseRequests; }
    /// Counts the requests of `releaseUndrawn`.
    static unsigned releaseRequests() { return s_releaseRequests; }

private:
    static inline unsigned s_releaseRequests = 0;
};

/// A region of a texture with the size that it has in a layout.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    /// In fractions of the texture.
    Rect region{0, 0, 1, 1};
    Size size;
    Filter filter = kFilterLinear;

    bool operator==(const Sprite&) const = default;
};

} // namespace mj
