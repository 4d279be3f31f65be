/*
 * Turns a table into a tree of hidden drawings and the animations that drive them. load() walks
 * the entries once, in order: one with a `type` goes to Loading::anim, another to Loading::node,
 * which descends into its children. Loading::anim tries kTweens, whose readers turn fields into
 * samples, and then kSolids, whose rows name the fields to copy. An animation looks for its
 * drawing among those already added, so node entries have to come before the animations that name
 * them.
 */
#include "anim/keyframe/atom_anim_loader.h"

#include "anim/keyframe/eased_samples.h"
#include "engine/screen_metrics.h"
#include "ui/layers/scene_loader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace mj::atom_anim_loader {
namespace {

using Number = std::optional<double>;

Number number(const Json& entry, std::string_view field) {
    return entry[field].toDouble();
}

/// Offsets of a table are in its own 1280 by 720 units, so that an offset of 1280 spans the screen however wide it is.
Vec2 axisRatio() {
    // On a screen 1920 wide the x ratio is 1920 / 1280 = 1.5, so an offset of 100 becomes 150.
    // Each axis has its own ratio, so x and y can stretch differently.
    return {display::width() / display::CONFIG_SCREEN_WIDTH, display::height() / display::CONFIG_SCREEN_HEIGHT};
}

// Empty stays empty, so that a missing field is not taken for an offset of 0.
Number scaled(Number value, float ratio) {
    return value ? Number(*value * ratio) : Number();
}

struct Common {
    AnimType type;
    Millis duration;
    std::optional<Millis> delay;
    std::optional<Ease> ease;
};

// Times lose their fraction: a duration of 250.9 becomes 250 ms, and a missing one 0. An
// `animType` outside 0 to 2 is pulled to the nearer end before the cast. The ease stays optional
// because scalePivot chooses its units by whether there is one.
Common common(const Json& entry) {
    const auto millis = [&](std::string_view field) -> std::optional<Millis> {
        if (const Number value = number(entry, field)) return Millis{static_cast<Millis::rep>(*value)};
        return {};
    };
    return {static_cast<AnimType>(std::clamp(entry["animType"].asInt(), 0, 2)), millis("duration").value_or(0ms),
            millis("delay"), easeTypeByName(entry["easeType"].asString())};
}

/// The samples of a change, or none when its start or end is missing.
std::vector<double> change(const Common& common, Number start, Number end) {
    // Without samples the tween leaves the axis or channel alone, so half a change is dropped
    // whole.
    if (!start || !end) return {};
    return easedSamples(common.ease.value_or(Ease::Linear), common.duration, *start, *end);
}

// The ease is not passed on, so `easeType` has no effect on the Bezier, ellipse and jump kinds,
// which come through here.
std::vector<double> path(const Common& common, const Curve& curve) {
    return pathSamples(curve, common.duration);
}

// Takes coordinates already scaled where they need it; a missing one counts as 0. A `centerType`
// of 7 acts as 2.
Pivot pivot(const Json& entry, Number x, Number y) {
    const auto mode = static_cast<CenterMode>(std::clamp(entry["centerType"].asInt(), 0, 2));
    return {mode, {static_cast<float>(x.value_or(0)), static_cast<float>(y.value_or(0))}};
}

/// An eased scale turns its pivot by the layout scale, which is 1 in layout units; a plain one by the axis ratios.
Pivot scalePivot(const Json& entry, const Common& common, Number x, Number y) {
    if (common.ease) return pivot(entry, x, y);
    const Vec2 ratio = axisRatio();
    return pivot(entry, scaled(x, ratio.x), scaled(y, ratio.y));
}

// Scaled whether or not the entry has an ease, unlike the pivot of a scale.
Pivot rotatePivot(const Json& entry) {
    const Vec2 ratio = axisRatio();
    return pivot(entry, scaled(number(entry, "centerX"), ratio.x), scaled(number(entry, "centerY"), ratio.y));
}

/// How one tweened kind reads its entry.
using TweenReader = TweenParams (*)(const Json& entry, const Common& common);

// Table colours run from 0 to 255 and samples from 0 to 1: a start of 51 becomes 51 / 255 = 0.2. A
// missing field counts as 255, which gives 1. A channel that is not asked for keeps no samples,
// and its fields are not read.
TweenParams color(const Json& entry, const Common& common, std::array<bool, 3> channels,
                  std::array<std::string_view, 3> startFields, std::array<std::string_view, 3> endFields) {
    TweenParams params{.prop = TweenProp::Color};
    for (std::size_t i = 0; i < 3; ++i)
        if (channels[i])
            params.channels[i] = change(common, number(entry, startFields[i]).value_or(255) / 255,
                                        number(entry, endFields[i]).value_or(255) / 255);
    return params;
}

TweenParams oneChannelColor(const Json& entry, const Common& common, std::size_t channel) {
    std::array<bool, 3> channels{};
    channels[channel] = true;
    return color(entry, common, channels, {"startValue", "startValue", "startValue"},
                 {"endValue", "endValue", "endValue"});
}

// `fallback` replaces a missing field before scaling. The two-axis kind passes 0, so an entry with
// only `endValueX` moves x from 0; the one-axis kinds pass none, and a missing start or end leaves
// them without samples. Names carry the axis only when both axes move: `startValueX` for
// AtomAnimTranslate, `startValue` for AtomAnimTranslateX.
TweenParams translate(const Json& entry, const Common& common, bool x, bool y, Number fallback) {
    const Vec2 ratio = axisRatio();
    const auto field = [&](std::string_view name) { return number(entry, name) ? number(entry, name) : fallback; };
    TweenParams params{.prop = TweenProp::Translate};
    const bool both = x && y;
    if (x)
        params.channels[0] = change(common, scaled(field(both ? "startValueX" : "startValue"), ratio.x),
                                    scaled(field(both ? "endValueX" : "endValue"), ratio.x));
    if (y)
        params.channels[1] = change(common, scaled(field(both ? "startValueY" : "startValue"), ratio.y),
                                    scaled(field(both ? "endValueY" : "endValue"), ratio.y));
    return params;
}

// Factors are not multiplied by axisRatio; only the pivot may be. There is no fallback, so an axis
// without a start or an end is left alone.
TweenParams scale(const Json& entry, const Common& common, bool x, bool y) {
    TweenParams params{.prop = TweenProp::Scale};
    const bool both = x && y;
    if (x)
        params.channels[0] = change(common, number(entry, both ? "startValueX" : "startValue"),
                                    number(entry, both ? "endValueX" : "endValue"));
    if (y)
        params.channels[1] = change(common, number(entry, both ? "startValueY" : "startValue"),
                                    number(entry, both ? "endValueY" : "endValue"));
    // An axis that does not scale passes no centre, which pivot() turns into 0, even if the entry
    // names one.
    params.pivot =
        scalePivot(entry, common, x ? number(entry, "centerX") : Number(), y ? number(entry, "centerY") : Number());
    return params;
}

// Names and fallback work as in translate(), and the control value falls back too: in
// AtomAnimBezier a missing `controlValueX` is 0, not a point between the ends.
TweenParams bezier(const Json& entry, const Common& common, bool x, bool y, Number fallback) {
    const Vec2 ratio = axisRatio();
    const bool both = x && y;
    const auto axis = [&](std::string_view suffix, float by) -> std::vector<double> {
        const auto field = [&](std::string_view name) {
            const Number value = number(entry, fmt::format("{}{}", name, suffix));
            return scaled(value ? value : fallback, by);
        };
        const Number start = field("startValue"), end = field("endValue"), control = field("controlValue");
        if (!start || !end || !control) return {};
        return path(common, bezierCurve(*start, *end, *control));
    };
    TweenParams params{.prop = TweenProp::Translate};
    if (x) params.channels[0] = axis(both ? "X" : "", ratio.x);
    if (y) params.channels[1] = axis(both ? "Y" : "", ratio.y);
    return params;
}

// Both axes sweep the same angles over the same duration, which keeps x and y in step along the
// ellipse. Centres and axes are scaled by the ratios, angles are not. Missing fields count as 0.
TweenParams ellipse(const Json& entry, const Common& common) {
    const Vec2 ratio = axisRatio();
    const double from = number(entry, "startAngle").value_or(0), to = number(entry, "endAngle").value_or(0);
    const auto field = [&](std::string_view name, float by) { return number(entry, name).value_or(0) * by; };
    TweenParams params{.prop = TweenProp::Translate};
    params.channels[0] = path(common, ellipseXCurve(field("centerX", ratio.x), field("axisX", ratio.x), from, to));
    params.channels[1] = path(common, ellipseYCurve(field("centerY", ratio.y), field("axisY", ratio.y), from, to));
    return params;
}

TweenParams jump(const Json& entry, const Common& common) {
    const Vec2 ratio = axisRatio();
    const auto axis = [&](std::string_view name, float by) -> std::vector<double> {
        const auto field = [&](std::string_view prefix) {
            return number(entry, fmt::format("{}{}", prefix, name)).value_or(0);
        };
        // Each axis counts its own hops, in `timesX` and `timesY`. The cast drops a fraction: 2.9
        // gives 2 hops, while 0.5 gives 0 and so becomes one hop of height 0.
        int times = static_cast<int>(field("times"));
        double height = field("jump") * by;
        // A path without hops runs straight.
        if (times <= 0) times = 1, height = 0;
        return path(common, jumpCurve(field("startValue") * by, field("endValue") * by, times, height));
    };
    TweenParams params{.prop = TweenProp::Translate};
    params.channels[0] = axis("X", ratio.x);
    params.channels[1] = axis("Y", ratio.y);
    return params;
}

/// The centres and axes of the one-axis ellipses are called plainly "center" and "axis".
TweenParams ellipseAxis(const Json& entry, const Common& common, bool x) {
    const Vec2 ratio = axisRatio();
    const double from = number(entry, "startAngle").value_or(0), to = number(entry, "endAngle").value_or(0);
    const float by = x ? ratio.x : ratio.y;
    const double center = number(entry, "center").value_or(0) * by, axis = number(entry, "axis").value_or(0) * by;
    TweenParams params{.prop = TweenProp::Translate};
    params.channels[x ? 0 : 1] =
        path(common, x ? ellipseXCurve(center, axis, from, to) : ellipseYCurve(center, axis, from, to));
    return params;
}

// A reader fills in what is particular to its kind; Loading::anim adds the animation type and the
// duration afterwards. Readers must be lambdas without captures, since TweenReader is a plain
// function pointer.
struct TweenKind {
    std::string_view type;
    TweenReader read;
};

// clang-format off
const std::array<TweenKind, 20> kTweens{{
    {"AtomAnimAlpha", [](const Json& e, const Common& c) {
        // A missing end counts as 1, so an entry with only an `endValue` of 0 goes from 1 to 0.
        // The values are not divided by 255 as colours are.
        return TweenParams{.prop = TweenProp::Transparency,
                         .channels = {change(c, number(e, "startValue").value_or(1), number(e, "endValue").value_or(1))}};
    }},
    {"AtomAnimColor", [](const Json& e, const Common& c) {
        return color(e, c, {true, true, true}, {"startValueRed", "startValueGreen", "startValueBlue"},
                     {"endValueRed", "endValueGreen", "endValueBlue"});
    }},
    {"AtomAnimRed", [](const Json& e, const Common& c) { return oneChannelColor(e, c, 0); }},
    {"AtomAnimGreen", [](const Json& e, const Common& c) { return oneChannelColor(e, c, 1); }},
    {"AtomAnimBlue", [](const Json& e, const Common& c) { return oneChannelColor(e, c, 2); }},
    {"AtomAnimTranslate", [](const Json& e, const Common& c) { return translate(e, c, true, true, 0.0); }},
    {"AtomAnimTranslateX", [](const Json& e, const Common& c) { return translate(e, c, true, false, {}); }},
    {"AtomAnimTranslateY", [](const Json& e, const Common& c) { return translate(e, c, false, true, {}); }},
    {"AtomAnimRotate", [](const Json& e, const Common& c) {
        return TweenParams{.prop = TweenProp::Rotate,
                         .channels = {change(c, number(e, "startValue"), number(e, "endValue"))},
                         .pivot = rotatePivot(e)};
    }},
    {"AtomAnimScale", [](const Json& e, const Common& c) { return scale(e, c, true, true); }},
    {"AtomAnimScaleX", [](const Json& e, const Common& c) { return scale(e, c, true, false); }},
    {"AtomAnimScaleY", [](const Json& e, const Common& c) { return scale(e, c, false, true); }},
    {"AtomAnimFrame", [](const Json& e, const Common&) {
        // `num` counts images, while the sample is the last index: 5 images give 4, so the tween
        // runs from 0 to 4. A `num` that is missing, 1 or 0 gives 0.
        return TweenParams{.prop = TweenProp::ImageIndex,
                         .channels = {std::vector{std::max(number(e, "num").value_or(1) - 1, 0.0)}}};
    }},
    {"AtomAnimBezier", [](const Json& e, const Common& c) { return bezier(e, c, true, true, 0.0); }},
    {"AtomAnimBezierX", [](const Json& e, const Common& c) { return bezier(e, c, true, false, {}); }},
    {"AtomAnimBezierY", [](const Json& e, const Common& c) { return bezier(e, c, false, true, {}); }},
    {"AtomAnimEllipse", [](const Json& e, const Common& c) { return ellipse(e, c); }},
    {"AtomAnimEllipseX", [](const Json& e, const Common& c) { return ellipseAxis(e, c, true); }},
    {"AtomAnimEllipseY", [](const Json& e, const Common& c) { return ellipseAxis(e, c, false); }},
    {"AtomAnimJump", [](const Json& e, const Common& c) { return jump(e, c); }},
}};
// clang-format on

struct SolidKindRow {
    std::string_view type;
    SolidKind kind;
    std::array<std::string_view, 3> fields;
    bool takesSlot;
};

// The numbers of a solid are handed on as the table has them, without axisRatio or defaults. The
// flag at the end marks the kinds that add a prop and so use up a slot number.
const std::array<SolidKindRow, 7> kSolids{{
    {"AtomAnimAlphaSolid", SolidKind::Alpha, {"transparency"}, false},
    {"AtomAnimColorSolid", SolidKind::Color, {"colorR", "colorG", "colorB"}, false},
    {"AtomAnimFrameSolid", SolidKind::Frame, {"iterator"}, false},
    {"AtomAnimPosSolid", SolidKind::Pos, {"posX", "posY"}, false},
    {"AtomAnimRotateSolid", SolidKind::Rotate, {"angleValue"}, true},
    {"AtomAnimScaleSolid", SolidKind::Scale, {"valueX", "valueY"}, true},
    {"AtomAnimTranslateSolid", SolidKind::Translate, {"tranX", "tranY"}, true},
}};

class Loading {
public:
    explicit Loading(AtomAnimNode& root) : m_root(root) {}

    void node(const Json& entry, DrawingBase& parent) {
        DrawingBase* drawing = SceneLoader::loadNode(entry);
        if (!drawing) throw std::logic_error(fmt::format("no node can be made of {}", entry.encode()));
        parent.addChild(*drawing);
        // Hidden whatever the table says; `origVisible` goes into the description below and
        // decides whether an animation may show the drawing later.
        drawing->setVisible(false);
        m_root.describe(*drawing, entry["resourceId"].toString(), entry["origVisible"].asBool());
        for (const Json& child : entry["children"].items()) node(child, *drawing);
    }

    // An `id` that matches no drawing is no fault here: the animation is made with a null drawing.
    // A `type` in neither list throws.
    void anim(const Json& entry) {
        const std::string type = entry["type"].asString();
        const std::string id = entry["id"].asString();
        DrawingBase* drawing = m_root.findNode(id);
        const Common timing = common(entry);
        for (const TweenKind& kind : kTweens) {
            if (kind.type != type) continue;
            TweenParams params = kind.read(entry, timing);
            params.type = timing.type;
            params.duration = timing.duration;
            const bool mayShow = drawing && m_root.mayShow(*drawing);
            add(create<AtomAnimBase>(m_root, drawing, m_slot++, timing.delay, std::move(params), mayShow), entry);
            return;
        }
        for (const SolidKindRow& kind : kSolids) {
            if (kind.type != type) continue;
            SolidParams params{.kind = kind.kind};
            for (std::size_t i = 0; i < kind.fields.size(); ++i)
                if (!kind.fields[i].empty()) params.values[i] = number(entry, kind.fields[i]);
            params.pivot = pivot(entry, number(entry, "centerX"), number(entry, "centerY"));
            const std::optional<int> slot = kind.takesSlot ? std::optional(m_slot++) : std::nullopt;
            add(create<AtomAnimSolid>(m_root, drawing, timing.delay, params, slot), entry);
            return;
        }
        throw std::logic_error("cannot find anim type: " + type);
    }

private:
    void add(AtomAnim& anim, const Json& entry) { m_root.addAnim(anim, entry["autoPlay"].asBool(true)); }

    AtomAnimNode& m_root;
    // Runs across the whole table, not per drawing. A tween, an AtomAnimScaleSolid, an
    // AtomAnimAlphaSolid and another tween get 0, 1, none and 2.
    int m_slot = 0;
};

} // namespace

AtomAnimNode* load(const Json& table) {
    if (!table.isObject()) return nullptr;
    auto& root = stageRoot().add<AtomAnimNode>();
    SceneLoader::setBaseInfo(root, table);
    try {
        Loading loading(root);
        for (const Json& entry : table["children"].items()) {
            if (entry.contains("type"))
                loading.anim(entry);
            else
                loading.node(entry, root);
        }
    } catch (...) {
        // The root joined the stage before its entries were read, so a fault part-way would
        // otherwise leave a half-built node there.
        root.destroy();
        throw;
    }
    return &root;
}

// Takes the latest end, not the sum: entries of 100 + 300 ms and 250 + 200 ms give 450. A fraction
// is rounded up, so 300.5 becomes 301. Entries that do not play by themselves count too.
Millis firstRunLength(const Json& table) {
    double length = 0;
    for (const Json& entry : table["children"].items())
        length = std::max(length, entry["delay"].asDouble() + entry["duration"].asDouble());
    return Millis{static_cast<Millis::rep>(std::ceil(length))};
}

} // namespace mj::atom_anim_loader
