/*
 * Paints drawings and pages into a cache folder, under names that are digests of their input, so a
 * file that exists need not be painted again. The paint methods hand produce() a name, a size and
 * a function that draws; produce() calls it only when the file is missing or empty. Drawings are
 * rendered from SVG, pages are assembled from drawings already in the cache, and half pages are
 * averaged from full ones.
 */
#include "tools/assets/painter.h"

#include "base/digest.h"
#include "tools/assets/error.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace mj::assets {
namespace {

namespace fs = std::filesystem;

/// Part of every file's name: raise the number when the same input comes to be painted differently.
constexpr auto kRecipe = "1 " LIBRSVG_VERSION;

// Ties a C library's object to its release function, so that it is freed on a throw as well. A
// null pointer is not released.
template <class T, class Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

/// A missing font would be replaced silently, and the wrong lettering would stay in the cache.
void requireFonts() {
    const auto config = owned(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    for (const char* family : {"Noto Sans CJK SC", "Noto Serif CJK SC", "LXGW WenKai"}) {
        const auto pattern = owned(FcNameParse(reinterpret_cast<const FcChar8*>(family)), FcPatternDestroy);
        // FcFontList() substitutes nothing, so an empty list means that the family is missing.
        if (owned(FcFontList(config.get(), pattern.get(), nullptr), FcFontSetDestroy)->nfont == 0)
            fail("the font {} is not installed", family);
    }
}

/// Cairo's own writer compresses hard, which takes longer than all the painting.
void writePng(cairo_surface_t* surface, const fs::path& path) {
    cairo_surface_flush(surface);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(cairo_image_surface_get_width(surface)),
                    .height = static_cast<png_uint_32>(cairo_image_surface_get_height(surface)),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // Indexed without the stride, since an ARGB32 row has four bytes a pixel and no gap.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    for (std::size_t i = 0; i < bytes.size() / 4; ++i) {
        const unsigned alpha = pixels[i] >> 24;
        // Such a pixel stays all zero, and the division below never sees a zero alpha.
        if (alpha == 0) continue;
        // Cairo's colours are multiplied by alpha and PNG's are not. A stored 64 at alpha 128
        // becomes (64 * 255 + 64) / 128 = 128.
        for (int channel = 0; channel < 3; ++channel)
            bytes[4 * i + channel] = ((pixels[i] >> (16 - 8 * channel) & 0xFF) * 255 + alpha / 2) / alpha;
        bytes[4 * i + 3] = alpha;
    }
    if (!png_image_write_to_file(&image, path.c_str(), false, bytes.data(), 0, nullptr))
        fail("cannot write {}: {}", path.string(), image.message);
}

void render(const Drawing& drawing, const fs::path& folder, cairo_t* context) {
    // The stream reads the drawing's own memory without copying it.
    const auto input = owned(g_memory_input_stream_new_from_data(drawing.svg.data(), std::ssize(drawing.svg), nullptr),
                             g_object_unref);
    // The file need not exist: the base only tells librsvg which folder relative links start from,
    // here the cache.
    const auto base = owned(g_file_new_for_path((folder / "drawing.svg").c_str()), g_object_unref);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(input.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    if (handle) rsvg_handle_render_document(owned(handle, g_object_unref).get(), context, &viewport, &error);
    // Covers both steps, as a failed load leaves `handle` null and sets `error`.
    if (error) fail("{}", owned(error, g_error_free)->message);
}

void place(const Placement& placement, const fs::path& file, cairo_t* context) {
    const auto picture = owned(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(picture.get())) fail("cannot read {}; delete it", file.string());
    // Copies the pixels, transparency included, instead of blending them with what is there.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context, picture.get(), placement.x, placement.y);
    // Repeats the picture's edge pixels outwards, which fills the padding that the rectangle below
    // includes.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, placement.x - kPadding, placement.y - kPadding, placement.width + 2 * kPadding,
                    placement.height + 2 * kPadding);
    cairo_fill(context);
}

/// Both surfaces are ARGB32, premultiplied; `half` is half as wide and high as `full`, rounded up.
void halve(cairo_surface_t* full, cairo_surface_t* half) {
    cairo_surface_flush(full);
    cairo_surface_flush(half);
    const int width = cairo_image_surface_get_width(full);
    const int height = cairo_image_surface_get_height(full);
    const auto row = [](cairo_surface_t* surface, int y) {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface));
    };
    for (int y = 0; y < cairo_image_surface_get_height(half); ++y) {
        const std::uint32_t* top = row(full, 2 * y);
        // With an odd height the last row has no partner and is averaged with itself; `right` does
        // the same for columns.
        const std::uint32_t* bottom = row(full, std::min(2 * y + 1, height - 1));
        std::uint32_t* out = row(half, y);
        for (int x = 0; x < cairo_image_surface_get_width(half); ++x) {
            const int left = 2 * x;
            const int right = std::min(2 * x + 1, width - 1);
            std::uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const unsigned sum = (top[left] >> shift & 0xFF) + (top[right] >> shift & 0xFF) +
                                     (bottom[left] >> shift & 0xFF) + (bottom[right] >> shift & 0xFF);
                // Adding 2 rounds to nearest: 10 + 11 + 11 + 11 = 43 gives 45 / 4 = 11. The most,
                // 1022 / 4, is 255, so no channel spills into the next.
                pixel |= (sum + 2) / 4 << shift;
            }
            out[x] = pixel;
        }
    }
    // Cairo has to be told about pixels written behind its back.
    cairo_surface_mark_dirty(half);
}

} // namespace

std::string Drawing::fileName() const {
    return md5(fmt::format("{} {} {} {}", kRecipe, width, height, svg)) + ".png";
}

// Built from the pictures' own digests, so a changed picture renames its page too.
std::string Page::fileName() const {
    std::string recipe = fmt::format("{} {} {}", kRecipe, width, height);
    for (const auto& placement : placements)
        recipe += fmt::format(" {} {} {}", placement.fileName, placement.x, placement.y);
    return md5(recipe) + ".png";
}

Painter::Painter(fs::path cache) : m_cache(absolute(cache)) {
    create_directories(m_cache);
}

fs::path Painter::paint(const Drawing& drawing) {
    return produce(drawing.fileName(), drawing.width, drawing.height, [&](cairo_t* context) {
        static std::once_flag fontsChecked;
        // Runs only when a drawing has to be painted, not for cached ones. If it throws, the next
        // drawing checks again.
        std::call_once(fontsChecked, requireFonts);
        // Has to come before render(), which uses the cache as the base folder for the SVG's
        // links.
        for (const auto& bitmap : drawing.bitmaps) paint(bitmap);
        render(drawing, m_cache, context);
    });
}

// The pictures must be in the cache already; place() fails on a missing one.
fs::path Painter::paint(const Page& page) {
    return produce(page.fileName(), page.width, page.height, [&](cairo_t* context) {
        for (const auto& placement : page.placements) place(placement, m_cache / placement.fileName, context);
    });
}

fs::path Painter::paintHalf(const Page& page) {
    const auto full = paint(page);
    // The name extends the full page's digest, so it changes along with it. The size is rounded
    // up, as halve() expects.
    return produce(
        full.stem().string() + "-half.png", (page.width + 1) / 2, (page.height + 1) / 2, [&](cairo_t* context) {
            const auto picture = owned(cairo_image_surface_create_from_png(full.c_str()), cairo_surface_destroy);
            if (cairo_surface_status(picture.get()) ||
                cairo_image_surface_get_format(picture.get()) != CAIRO_FORMAT_ARGB32)
                fail("cannot read {}; delete it", full.string());
            halve(picture.get(), cairo_get_target(context));
        });
}

fs::path Painter::produce(const std::string& fileName, int width, int height,
                          const std::function<void(cairo_t*)>& draw) {
    const auto path = m_cache / fileName;
    // Nothing is synced to the disk, so a power cut can leave a file empty.
    if (exists(path) && file_size(path) > 0) return path;

    const auto surface = owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(surface.get())) fail("cannot paint {} by {} pixels", width, height);
    draw(owned(cairo_create(surface.get()), cairo_destroy).get());
    // Threads painting the same picture write separate files, and the rename shows only a finished
    // one under the final name.
    const auto temporary = m_cache / fmt::format("{}.{}.tmp", fileName, gettid());
    writePng(surface.get(), temporary);
    rename(temporary, path);
    // Counts files really painted; those found in the cache returned earlier.
    ++m_painted;
    return path;
}

} // namespace mj::assets
