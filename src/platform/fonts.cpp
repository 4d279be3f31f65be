#include "platform/fonts.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/sdl_surface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mj {
namespace {

/// SDL_ttf reports whole pixels, so widths are measured at a size at which that is exact enough.
constexpr int kMeasuringSize = 1000;

constexpr Logger logger = overridePrint("Fonts");

struct FontFile {
    std::string path;
    int index = 0;
    /// The one size of a font of pictures, as fontconfig reads it.
    int pixelSize = 0;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The best match for the description, or none when no font has `character`.
std::optional<FontFile> findFont(const char* description, std::optional<char32_t> character = {}) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
    FcCharSet* characters = nullptr;
    if (character && (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
                      !FcCharSetHasChar(characters, *character)))
        return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    double pixelSize = 0;
    if (FcPatternGetDouble(match.get(), FC_PIXEL_SIZE, 0, &pixelSize) == FcResultMatch)
        file.pixelSize = static_cast<int>(std::lround(pixelSize));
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

Bitmap cropped(const Bitmap& bitmap, const SDL_Rect& part) {
    Bitmap piece{{part.w, part.h}, {}};
    piece.pixels.reserve(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
    for (int y = part.y; y < part.y + part.h; ++y)
        for (int x = part.x; x < part.x + part.w; ++x) piece.pixels.push_back(bitmap.at(x, y));
    return piece;
}

/// Whether any pixel is other than white.
bool coloured(const Bitmap& bitmap) {
    return std::ranges::any_of(
        bitmap.pixels, [](Color pixel) { return pixel.r != pixel.a || pixel.g != pixel.a || pixel.b != pixel.a; });
}

/// What the glyphs kept hold, and the part of it held as bitmaps.
std::size_t s_glyphBytes = 0;
std::size_t s_glyphPictureBytes = 0;

/// The ink with a clear margin of one texel, which gives a scaled glyph a soft edge. A white glyph keeps one byte a
/// pixel.
std::shared_ptr<const Texture> glyphTexture(const Bitmap& ink, bool inColour) {
    Bitmap framed = Bitmap::filled({ink.size.width + 2, ink.size.height + 2}, {0, 0, 0, 0});
    framed.paste(ink, 1, 1);
    if (inColour) {
        s_glyphBytes += framed.pixels.size() * sizeof(Color);
        s_glyphPictureBytes += framed.pixels.size() * sizeof(Color);
        return std::make_shared<const Texture>(Texture{[framed = std::move(framed)] { return framed; }});
    }
    s_glyphBytes += framed.pixels.size();
    std::vector<std::uint8_t> coverage;
    coverage.reserve(framed.pixels.size());
    for (const Color pixel : framed.pixels) coverage.push_back(pixel.a);
    return std::make_shared<const Texture>(Texture{[size = framed.size, coverage = std::move(coverage)] {
        Bitmap bitmap{size, {}};
        bitmap.pixels.reserve(coverage.size());
        for (const std::uint8_t value : coverage) bitmap.pixels.push_back({value, value, value, value});
        return bitmap;
    }});
}

/// Glyphs are kept for good, so their textures only come.
int s_glyphTextures = 0;

/// The emoji sequences that texts have shown, by the codes that stand for them, counted from this one.
constexpr char32_t kFirstSequence = 0x200000;
std::vector<std::string> s_sequences;

bool isSequence(char32_t code) {
    return code >= kFirstSequence;
}

const std::string& sequenceOf(char32_t code) {
    return s_sequences.at(code - kFirstSequence);
}

class Face {
public:
    explicit Face(const FontFile& file) {
        if (TTF_Init() == 0) m_font.reset(TTF_OpenFontIndex(file.path.c_str(), m_size, file.index));
        if (!m_font) throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_LIGHT);
        // A font of pictures drawn at one size (as colour emoji are) keeps that size whatever it is asked for.
        const int height = TTF_FontHeight(m_font.get());
        if (TTF_FontHeight(sized(kMeasuringSize / 2)) == height)
            m_strike = file.pixelSize > 0 ? file.pixelSize : height;
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(m_font.get(), character) != 0; }

    float advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            if (isSequence(character))
                TTF_SizeUTF8(sized(kMeasuringSize), sequenceOf(character).c_str(), &advance, nullptr);
            else
                TTF_GlyphMetrics32(sized(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = static_cast<float>(advance) / static_cast<float>(m_strike > 0 ? m_strike : kMeasuringSize);
        }
        return entry->second;
    }

    const Glyph& glyph(int pixelSize, char32_t character) {
        const auto [entry, isNew] = m_glyphs.try_emplace(static_cast<std::uint64_t>(pixelSize) << 32U | character);
        if (isNew) {
            entry->second = rasterise(pixelSize, character);
            if (entry->second.texture) ++s_glyphTextures;
        }
        return entry->second;
    }

private:
    TTF_Font* sized(int size) {
        if (m_strike == 0 && std::exchange(m_size, size) != size) TTF_SetFontSize(m_font.get(), size);
        return m_font.get();
    }

    Glyph rasterise(int pixelSize, char32_t character) {
        TTF_Font* font = sized(m_strike > 0 ? m_strike : pixelSize);
        constexpr SDL_Color kWhiteInk{255, 255, 255, 255};
        // A sequence is shaped as a line of text, whose picture starts at the pen and the ascent.
        const bool sequence = isSequence(character);
        const auto cell =
            toBitmap(SurfacePtr(sequence ? TTF_RenderUTF8_Blended(font, sequenceOf(character).c_str(), kWhiteInk)
                                         : TTF_RenderGlyph32_Blended(font, character, kWhiteInk)));
        const SDL_Rect ink = cell ? inkOf(*cell) : SDL_Rect{};
        if (ink.w <= 0) return {};
        int left = 0;
        int top = 0;
        if (!sequence) TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // The cell starts at the pen and the ascent, unless the glyph reaches beyond them.
        const Vec2 corner{static_cast<float>(ink.x + std::min(0, left)),
                          static_cast<float>(ink.y - std::max(top, TTF_FontAscent(font)))};
        Bitmap picture = cropped(*cell, ink);
        const bool inColour = coloured(picture);
        // A picture drawn larger than asked is halved while that keeps it as sharp as the size needs; the GPU's
        // filtering does the rest.
        const float scale = m_strike > 0 ? static_cast<float>(pixelSize) / static_cast<float>(m_strike) : 1;
        const Size inkSize = Size{static_cast<float>(ink.w), static_cast<float>(ink.h)} * scale;
        while (picture.size.width >= 2 * inkSize.width && picture.size.height >= 2 * inkSize.height)
            picture = picture.halved();
        const float texel = inkSize.width / static_cast<float>(picture.size.width);
        return {
            glyphTexture(picture, inColour),
            {corner.x * scale - texel, corner.y * scale - texel, inkSize.width + 2 * texel, inkSize.height + 2 * texel},
            inColour};
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_font{nullptr, TTF_CloseFont};
    int m_size = kMeasuringSize;
    /// The pixels of the em of a font that has one size only; 0 for one that scales.
    int m_strike = 0;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

Face openFace(const char* description) {
    const auto file = findFont(description);
    if (!file) throw std::runtime_error(std::string("no font is installed for ") + description);
    return Face(*file);
}

/// Opened when a text first has a character that the typeface lacks; none when no emoji font is installed.
Face* emojiFace() {
    static const std::unique_ptr<Face> face = [] {
        constexpr char32_t kGrinning = 0x1f600;
        const auto file = findFont("emoji", kGrinning);
        if (!file) {
            logger.printError("no emoji font is installed, so emoji show as boxes (fonts-noto-color-emoji has one)");
            return std::unique_ptr<Face>();
        }
        return std::make_unique<Face>(*file);
    }();
    return face.get();
}

/// Faces only remember what the font files say, so they may outlive a restart of the game.
Face& typefaceOf(Typeface typeface) {
    if (typeface == Typeface::Title) {
        static Face title = openFace("Noto Serif CJK SC:bold:lang=zh-cn");
        return title;
    }
    static Face sans = openFace("Noto Sans CJK SC:lang=zh-cn");
    return sans;
}

/// The typeface's own face, or the emoji font's for a character that only the latter has.
Face& faceOf(Typeface typeface, char32_t character) {
    if (isSequence(character)) return *emojiFace();
    Face& own = typefaceOf(typeface);
    if (own.has(character)) return own;
    Face* emoji = emojiFace();
    return emoji != nullptr && emoji->has(character) ? *emoji : own;
}

} // namespace

float advanceOf(Typeface face, char32_t character) {
    return faceOf(face, character).advance(character);
}

const Glyph& glyphOf(Typeface face, int pixelSize, char32_t character) {
    return faceOf(face, character).glyph(pixelSize, character);
}

std::optional<char32_t> emojiSequence(std::string_view text) {
    Face* emoji = emojiFace();
    const std::u32string codes = decodeUtf8(text);
    if (emoji == nullptr || codes.empty() || !emoji->has(codes.front())) return std::nullopt;
    static std::unordered_map<std::string, char32_t> codesOf;
    const auto [entry, isNew] = codesOf.try_emplace(std::string(text));
    if (isNew) {
        entry->second = kFirstSequence + static_cast<char32_t>(s_sequences.size());
        s_sequences.emplace_back(text);
    }
    return entry->second;
}

std::size_t glyphBytes() {
    return s_glyphBytes;
}

std::size_t glyphPictureBytes() {
    return s_glyphPictureBytes;
}

int glyphTextureCount() {
    return s_glyphTextures;
}

} // namespace mj
