/*
 * Reads the fields of a layout's JSON nodes into the values that drawings are made with. Absent
 * fields fall back to defaults, while an unknown colour or alignment name throws, so a misspelt
 * layout fails when it is read. Some values have two spellings, a list or separate fields, and the
 * list wins.
 */
#include "ui/layers/layout_node.h"

#include <array>
#include <stdexcept>

namespace mj::layoutNode {
namespace {

/// In the order of `Align`.
constexpr std::array<std::string_view, 9> kAlignNames{"center", "top",        "topRight", "right",  "bottomRight",
                                                      "bottom", "bottomLeft", "left",     "topLeft"};

Insets insets(const Json& left, const Json& right, const Json& top, const Json& bottom) {
    return {left.asFloat(), right.asFloat(), top.asFloat(), bottom.asFloat()};
}

std::uint8_t channel(const Json& value, int fallback = 0) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast would give 44.
    return static_cast<std::uint8_t>(std::clamp(value.asInt(fallback), 0, 255));
}

Color colorOf(const Json& list) {
    // A list of three has no fourth value and comes out opaque.
    return {channel(list[0]), channel(list[1]), channel(list[2]), channel(list[3], 255)};
}

Color textColor(const Json& node) {
    const Json& value = node["color"];
    // The separate fields count only when "color" is absent; each one missing is 0, so a node with
    // no colour at all gets black.
    if (!value.exists()) return {channel(node["colorRed"]), channel(node["colorGreen"]), channel(node["colorBlue"])};
    if (value.isArray()) return colorOf(value);
    if (value == "white") return kWhite;
    if (value == "brown") return kBrown;
    if (value == "cream") return kCream;
    throw std::logic_error(value.encode() + " is no colour");
}

} // namespace

Align align(const Json& value, Align fallback) {
    if (!value.exists()) return fallback;
    // An unknown name is found at the end, index 9, which the range check below rejects. "right"
    // gives 3. A value that is already a number is used in place of the index.
    const auto named = std::ranges::find(kAlignNames, value.asString()) - kAlignNames.begin();
    const int number = value.asInt(static_cast<int>(named));
    if (number < 0 || number >= std::ssize(kAlignNames)) throw std::logic_error(value.encode() + " is no alignment");
    return static_cast<Align>(number);
}

std::optional<Insets> grid(const Json& node) {
    const Json& list = node["grid"];
    const Insets borders = list.exists()
                               ? insets(list[0], list[1], list[2], list[3])
                               : insets(node["gridLeft"], node["gridRight"], node["gridTop"], node["gridBottom"]);
    // Four zero borders mean no grid, the same as no fields at all.
    if (borders == Insets{}) return {};
    return borders;
}

std::optional<Insets> fillRegion(const Json& node) {
    // All four fields must be there; one missing means no region. Unlike in `grid`, four zeros
    // that are present still make one.
    for (const char* field : {"fillTopLeftX", "fillBottomRightX", "fillTopLeftY", "fillBottomRightY"})
        if (!node.contains(field)) return {};
    return insets(node["fillTopLeftX"], node["fillBottomRightX"], node["fillTopLeftY"], node["fillBottomRightY"]);
}

// "textAlign" goes before "align", and left is used when both are absent. The inner call is
// evaluated first, so a bad "align" throws even beside a good "textAlign".
TextParams text(const Json& node) {
    return {.text = node["string"].asString(),
            .size = node["fontSize"].asInt(kDefaultFontSize),
            .width = node["width"].asFloat(),
            .height = node["height"].asFloat(),
            .align = align(node["textAlign"], align(node["align"], kAlignLeft)),
            .color = textColor(node),
            .font = node["fontName"].asString(),
            .wrap = node["wrap"].asBool()};
}

ShaderParams shaderParams(const Json& effect) {
    ShaderParams params;
    // Each field passes the present value as its fallback, so an absent one keeps the default of
    // `ShaderParams`.
    params.intensity = effect["intensity"].asFloat(params.intensity);
    params.offset = effect["offset"].asFloat(params.offset);
    const int mirror = effect["mirrorType"].asInt();
    // 0 mirrors both ways, 1 horizontally, and any other number vertically.
    params.mirrorType = mirror == 0 ? MIRROR_HORIZONTAL_VERTICAL : mirror == 1 ? MIRROR_HORIZONTAL : MIRROR_VERTICAL;
    params.flash.position = effect["position"].asFloat(params.flash.position);
    params.flash.scale = effect["scale"].asFloat(params.flash.scale);
    if (effect["color"].isArray()) params.flash.color = colorOf(effect["color"]);
    // Only an "animType" that reads as a number creates the sweep. Without it `sweep` stays empty,
    // and "count", "duration" and "direction" are not read.
    if (const auto type = effect["animType"].toInt()) {
        FlashSweep& sweep = params.sweep.emplace();
        sweep.animType = enumFrom(*type, kAnimNormal);
        sweep.count = effect["count"].asInt(sweep.count);
        sweep.duration = Millis(effect["duration"].asInt64(sweep.duration.count()));
        sweep.direction = enumFrom(effect["direction"].asInt(), sweep.direction);
    }
    return params;
}

} // namespace mj::layoutNode
