// Turns SVG into PNG files, in a cache where a file is named after what it was made from.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct _cairo;

namespace mj::assets {

/// A plain SVG that needs nothing else, and the pixels to paint it on.
struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
    /// The drawings that `svg` shows as images, by their `fileName`.
    std::vector<Drawing> bitmaps;

    std::string fileName() const;
};

/// Pixels around each picture of a page that repeat its edge, so that filtering never reaches a neighbour.
inline constexpr int kPadding = 2;

struct Placement {
    /// A file of the cache.
    std::string fileName;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pictures that share one texture.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;

    std::string fileName() const;
};

/// Any number of threads and processes may share one cache folder: a file appears whole or not at all.
class Painter {
public:
    explicit Painter(std::filesystem::path cache);

    /// Both give the file in the cache, and paint only if it is not there yet.
    std::filesystem::path paint(const Drawing& drawing);
    std::filesystem::path paint(const Page& page);
    /// The page at half its width and height, rounded up: each pixel is the mean of four, premultiplied, and the
    /// last row and column stand in for those past the edge.
    std::filesystem::path paintHalf(const Page& page);

    int paintedCount() const { return m_painted; }

private:
    std::filesystem::path produce(const std::string& fileName, int width, int height,
                                  const std::function<void(_cairo*)>& draw);

    std::filesystem::path m_cache;
    std::atomic<int> m_painted = 0;
};

} // namespace mj::assets
