// Pixels in memory, and reading and writing them as picture files.
#pragma once

#include "platform/geometry.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mj {

/// Hands out pixel memory and counts what is out, so that what pictures hold in memory can be told.
template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) {} // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) {
        T* held = std::allocator<T>().allocate(count);
        s_bytes.fetch_add(count * sizeof(T), std::memory_order_relaxed);
        return held;
    }
    void deallocate(T* held, std::size_t count) {
        s_bytes.fetch_sub(count * sizeof(T), std::memory_order_relaxed);
        std::allocator<T>().deallocate(held, count);
    }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const {
        return true;
    }

    static inline std::atomic<std::size_t> s_bytes = 0;
};

using Pixels = std::vector<Color, PixelAllocator<Color>>;

/// Rows run from the top; colours are premultiplied by their alpha.
struct Bitmap {
    PixelSize size;
    Pixels pixels;

    /// What the pixels of every bitmap take, wherever it is.
    static std::size_t heldBytes() { return PixelAllocator<Color>::s_bytes.load(std::memory_order_relaxed); }

    static Bitmap filled(PixelSize size, Color color);
    /// Decodes a PNG or JPEG file; nothing when it is missing or damaged.
    static std::optional<Bitmap> load(const std::string& path);

    bool savePng(const std::string& path) const;
    Color at(int x, int y) const { return pixels[index(x, y)]; }
    Color& at(int x, int y) { return pixels[index(x, y)]; }
    bool opaque() const;
    /// Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;
    /// Copies `source` over this bitmap with its top left corner at (x, y); it must fit.
    void paste(const Bitmap& source, int x, int y);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(x);
    }
};

} // namespace mj
