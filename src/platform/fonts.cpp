#include "platform/fonts.h"

#include "platform/sdl_surface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace mj {
namespace {

/// SDL_ttf reports whole pixels, so widths are measured at a size at which that is exact enough.
constexpr int kMeasuringSize = 1000;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile findFont(const char* description) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error(std::string("no font is installed for ") + description);
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

/// The smallest rectangle around the pixels that show.
SDL_Rect inkOf(const Bitmap& bitmap) {
    SDL_Point low{bitmap.size.width, bitmap.size.height};
    SDL_Point high{};
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Keeps one byte a pixel, and a clear margin that gives a scaled glyph a soft edge.
std::shared_ptr<const Texture> glyphTexture(const Bitmap& cell, const SDL_Rect& ink) {
    const PixelSize size{ink.w + 2, ink.h + 2};
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.width * size.height));
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x) coverage[(y + 1) * size.width + x + 1] = cell.at(ink.x + x, ink.y + y).a;
    return std::make_shared<const Texture>(Texture{[size, coverage = std::move(coverage)] {
        Bitmap bitmap{size, {}};
        for (const std::uint8_t value : coverage) bitmap.pixels.push_back({value, value, value, value});
        return bitmap;
    }});
}

/// Glyphs are kept for good, so their textures only come.
int s_glyphTextures = 0;

class Face {
public:
    explicit Face(const char* description) {
        const FontFile file = findFont(description);
        if (TTF_Init() == 0) m_font.reset(TTF_OpenFontIndex(file.path.c_str(), m_size, file.index));
        if (!m_font) throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
    }

    float advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        }
        return entry->second;
    }

    const Glyph& glyph(int pixelSize, char32_t character) {
        const auto [entry, isNew] = m_glyphs.try_emplace(static_cast<std::uint64_t>(pixelSize) << 32U | character);
        if (isNew) {
            entry->second = rasterise(sized(pixelSize), character);
            if (entry->second.texture) ++s_glyphTextures;
        }
        return entry->second;
    }

private:
    TTF_Font* sized(int size) {
        if (std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

    static Glyph rasterise(TTF_Font* font, char32_t character) {
        const auto cell = toBitmap(SurfacePtr(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
        const SDL_Rect ink = cell ? inkOf(*cell) : SDL_Rect{};
        if (ink.w <= 0) return {};
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // The cell starts at the pen and the ascent, unless the glyph reaches beyond them.
        const Vec2 corner{static_cast<float>(ink.x + std::min(0, left) - 1),
                          static_cast<float>(ink.y - std::max(top, TTF_FontAscent(font)) - 1)};
        return {glyphTexture(*cell, ink), Rect::at(corner, PixelSize{ink.w + 2, ink.h + 2}.toSize())};
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_font{nullptr, TTF_CloseFont};
    int m_size = kMeasuringSize;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

/// Faces only remember what the font files say, so they may outlive a restart of the game.
Face& faceOf(Typeface typeface) {
    if (typeface == Typeface::Title) {
        static Face title("Noto Serif CJK SC:bold:lang=zh-cn");
        return title;
    }
    static Face sans("Noto Sans CJK SC:lang=zh-cn");
    return sans;
}

} // namespace

float advanceOf(Typeface face, char32_t character) {
    return faceOf(face).advance(character);
}

const Glyph& glyphOf(Typeface face, int pixelSize, char32_t character) {
    return faceOf(face).glyph(pixelSize, character);
}

int glyphTextureCount() {
    return s_glyphTextures;
}

} // namespace mj
