// Puts one effect at a time on an image, also by name for layouts, and sweeps the flash bar.
#pragma once

#include "engine/effects/effects.h"
#include "engine/motion/timer.h"

#include <string_view>

namespace mj {

class DrawingBase;

inline constexpr std::string_view SHADER_BLUR = "blur";
inline constexpr std::string_view SHADER_FLASH = "flash";
inline constexpr std::string_view SHADER_FROST = "frost";
inline constexpr std::string_view SHADER_MIRROR = "mirror";
inline constexpr std::string_view SHADER_GRAY = "gray";

/// The numbers of these two are those of the layout files.
enum class FlashDirection { FLASH_DIRECTION_TO_RIGHTTOP = 0, FLASH_DIRECTION_TO_LEFTDOWN = 1 };
enum class MirrorType { MIRROR_HORIZONTAL_VERTICAL = 0, MIRROR_HORIZONTAL = 1, MIRROR_VERTICAL = 2 };
using enum FlashDirection;

constexpr auto enumValues(FlashDirection) {
    return enumsFromTo<FLASH_DIRECTION_TO_RIGHTTOP, FLASH_DIRECTION_TO_LEFTDOWN>();
}
using enum MirrorType;

struct FlashSweep {
    AnimType animType = kAnimNormal;
    /// Passes of a repeating or looping sweep; 0 or less for no end.
    int count = 1;
    Millis duration = 1000ms;
    FlashDirection direction = FLASH_DIRECTION_TO_RIGHTTOP;
};

/// Each effect reads its own members.
struct ShaderParams {
    float intensity = Blur::kDefaultIntensity;
    FlashEffect flash{};
    std::optional<FlashSweep> sweep{};
    float offset = 1;
    MirrorType mirrorType = MIRROR_HORIZONTAL_VERTICAL;
};

/// It keeps no state: effect and sweep belong to the drawing. Drawings that are not images are left alone.
namespace ShaderManager {

/// An unknown name does nothing.
void addShader(DrawingBase& drawing, std::string_view name, const ShaderParams& params = {});
/// Grey stays.
void removeShader(DrawingBase& drawing);

void addBlur(DrawingBase& drawing, float intensity = Blur::kDefaultIntensity);
void addFlash(DrawingBase& drawing, const FlashEffect& flash = {}, const std::optional<FlashSweep>& sweep = {});
void addFrost(DrawingBase& drawing, float offset = 1);
void addMirror(DrawingBase& drawing, MirrorType mirrorType = MIRROR_HORIZONTAL_VERTICAL);
void addGray(DrawingBase& drawing);

} // namespace ShaderManager

} // namespace mj
