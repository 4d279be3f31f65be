/*
 * Moves pictures between files, whose colours are straight, and bitmaps, whose colours are
 * premultiplied. Loading ends in `toBitmap`, which settles the pixel format and premultiplies;
 * saving undoes that on a copy. The other operations work on premultiplied pixels as they are, so
 * averaging needs no weighting by alpha.
 */
#include "platform/bitmap.h"

#include "platform/sdl_surface.h"

#include <SDL_image.h>

namespace mj {
namespace {

constexpr int kBitsPerPixel = 32;

std::size_t areaOf(PixelSize size) {
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
}

template <class Change>
void changeTranslucent(Pixels& pixels, Change change) {
    for (Color& pixel : pixels) {
        // Both changes would leave an opaque pixel as it is.
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(change(*channel, pixel.a));
    }
}

} // namespace

// A failed conversion leaves `surface` null, so one check covers it and a null argument.
std::optional<Bitmap> toBitmap(SurfacePtr surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Bitmap bitmap{{surface->w, surface->h}, {}};
    bitmap.pixels.reserve(areaOf(bitmap.size));
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        // Rows may be padded, so each is found by the pitch, not the width.
        const auto* row = reinterpret_cast<const Color*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
    }
    // Adding 127 rounds to nearest: 150 at alpha 100 gives 15127 / 255 = 59, not 58.
    changeTranslucent(bitmap.pixels, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return bitmap;
}

Bitmap Bitmap::filled(PixelSize size, Color color) {
    return {size, Pixels(areaOf(size), color)};
}

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    if (!file) return std::nullopt;
    // By content, since a downloaded JPEG is stored as ".png"; and no other decoder gets to see a download.
    return toBitmap(SurfacePtr(IMG_isPNG(file.get())   ? IMG_LoadPNG_RW(file.get())
                               : IMG_isJPG(file.get()) ? IMG_LoadJPG_RW(file.get())
                                                       : nullptr));
}

bool Bitmap::savePng(const std::string& path) const {
    Pixels straight = pixels;
    // 59 at alpha 100 comes back as 150. A channel above its alpha is capped at 255, and alpha 0
    // gives black rather than a division by zero.
    changeTranslucent(straight,
                      [](int channel, int alpha) { return alpha ? std::min(255, channel * 255 / alpha) : 0; });
    // The surface borrows the memory of `straight`, which must outlive it.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), size.width, size.height, kBitsPerPixel,
                                                                size.width * kBitsPerPixel / 8,
                                                                SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// True for a bitmap without pixels.
bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::halved() const {
    // Odd sizes round up: 5 columns become 3, and the last one reads column 4 twice.
    Bitmap half = filled({(size.width + 1) / 2, (size.height + 1) / 2}, {});
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const int right = std::min(2 * x + 1, size.width - 1);
            const int below = std::min(2 * y + 1, size.height - 1);
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, below).*channel +
                                at(right, below).*channel;
                half.at(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// Replaces pixels, alpha included, without blending. A row too wide would run on into the next.
void Bitmap::paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.size.height; ++row)
        std::copy_n(&source.pixels[source.index(0, row)], source.size.width, &at(x, y + row));
}

} // namespace mj
