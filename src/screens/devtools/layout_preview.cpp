/*
 * Turns a layout file into live widgets and lets a finger drag them about. initView registers the
 * custom control, makes the canvas and the status band, then runs the first reload; poll runs
 * reload again when the watch sees a change. A reload replaces the picture, the number map and the
 * hold only after the whole build succeeds. Touches find a widget through the picture and its
 * number through the map. A drag changes only the live widget, so the next successful reload puts
 * it back where the file says.
 */
#include "screens/devtools/layout_preview.h"

#include "engine/drawing/stage.h"
#include "platform/input.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace mj {
namespace {

constexpr std::string_view kBorders[] = {"gridLeft", "gridRight", "gridTop", "gridBottom"};
constexpr float kMargin = 10;
constexpr float kBandHeight = 36;
constexpr int kStatusSize = 20;
constexpr Color kFailedColor{255, 130, 110};
constexpr int kStatusLevel = 1000;

// A grid entry decides alone when there is one: a grid of three numbers fails even beside four
// good border fields. Entries past the fourth are not looked at.
bool allBordersGiven(const Json& node) {
    if (const Json& list = node["grid"]; list.exists())
        return list.size() >= 4 && std::ranges::all_of(list.items() | std::views::take(4), [](const Json& border) {
                   return border.toDouble().has_value();
               });
    return std::ranges::all_of(kBorders, [&](std::string_view field) { return node[field].toDouble().has_value(); });
}

bool anyBorderGiven(const Json& node) {
    return node.contains("grid") ||
           std::ranges::any_of(kBorders, [&](std::string_view field) { return node.contains(field); });
}

// Searches depth first from the last child back, so children win over their parent, even where
// they stick out of it. A hidden widget takes its whole subtree out of the search.
DrawingBase* uppermostAt(DrawingBase& widget, Vec2 point) {
    if (!widget.getVisible()) return nullptr;
    const auto children = widget.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (DrawingBase* found = uppermostAt(**child, point)) return found;
    return Rect::at(widget.getAbsolutePos(), widget.getSize()).contains(point) ? &widget : nullptr;
}

} // namespace

// Works on a copy, so the caller's node keeps its borders. A node with only gridLeft and gridTop
// loses both, and its children go through the same rule at every depth.
Json previewNode(const Json& node) {
    Json shown = node;
    if (anyBorderGiven(node) && !allBordersGiven(node)) {
        shown.erase("grid");
        for (std::string_view field : kBorders) shown.erase(field);
    }
    if (const Json& children = node["children"]; children.isArray()) {
        Json built = Json::array();
        for (const Json& child : children.items()) built.push(previewNode(child));
        shown.set("children", std::move(built));
    }
    return shown;
}

LayoutPreview::LayoutPreview(std::string file) : m_file(std::move(file)), m_watch(m_file) {}

void LayoutPreview::initView() {
    named("layoutPreview");
    setFillParent(true, true);
    // Must precede the reload at the end, which may already meet a CustomControl.
    SceneLoader::registLoadFunc("CustomControl", [](const Json& node) -> DrawingBase* {
        if (node["customName"].asString() != "Custom") return nullptr;
        return SceneLoader::setBaseInfo(stageRoot().add<Custom>(), node);
    });
    auto& canvas = add<Node>().named("canvas");
    canvas.setFillParent(true, true);
    m_canvas = canvas;

    const Size screen = getSize();
    auto& band = add<Image>("ui/spinner_bg.png", Insets{14, 14, 14, 14}).named("status_bg");
    band.setSize(screen.width - 2 * kMargin, kBandHeight);
    band.align(kAlignBottomLeft, kMargin, kMargin).level(kStatusLevel);
    band.setTransparency(0.85F);
    auto& status = band.add<Text>(TextParams{.size = kStatusSize});
    status.named("status").align(kAlignLeft, kMargin, 0);
    m_statusText = status;
    reload();
}

void LayoutPreview::report(std::string status, bool failed) {
    m_status = std::move(status);
    if (!m_statusText) return;
    // Two margins lie outside the band and two inside it: on a screen 1280 wide the band takes
    // 1260 and the text 1240.
    fitText(*m_statusText, m_status, getSize().width - 4 * kMargin);
    m_statusText->setTextColor(failed ? kFailedColor : kWhite);
}

bool LayoutPreview::reload() {
    const auto text = readFile(m_file);
    if (!text) {
        report(fmt::format("{}: cannot be read", m_file), true);
        return m_good = false;
    }
    const Json layout = Json::decode(*text);
    if (!layout.isObject()) {
        report(fmt::format("{}: {}", m_file, layout.isNull() ? Json::errorString() : "holds no layout"), true);
        return m_good = false;
    }

    // Filled aside, so that a failed build leaves m_numbered matching the picture that stays. When
    // two nodes share a number, the one reported last wins.
    std::map<std::int64_t, Handle<DrawingBase>> numbered;
    const auto number = [&numbered](const Json& node, DrawingBase& widget) {
        if (const auto time = node["time"].toInt64()) numbered[*time] = widget;
    };
    // Widgets are made on the screen root until their parents take them, so a fault leaves those made before it
    // there.
    const auto before = stageRoot().getChildren();
    DrawingBase* root = nullptr;
    try {
        root = SceneLoader::load(previewNode(layout), number);
    } catch (const std::exception& error) {
        for (DrawingBase* made : stageRoot().getChildren())
            if (std::ranges::find(before, made) == before.end()) made->destroy();
        report(fmt::format("{}: {}", m_file, error.what()), true);
        return m_good = false;
    }
    if (!root) {
        report(fmt::format("{}: its root builds nothing", m_file), true);
        return m_good = false;
    }
    if (m_shown) m_shown->destroy();
    m_shown = root->addTo(*m_canvas);
    m_numbered = std::move(numbered);
    // The held widget belonged to the old picture, so a drag in progress ends here until the
    // finger goes down again.
    m_held.reset();
    report(fmt::format("{}: {} numbered nodes", m_file, m_numbered.size()), false);
    return m_good = true;
}

// True tells that a change was seen, even when the rebuild failed; shown() gives the outcome.
bool LayoutPreview::poll(FileWatch::Clock::time_point now) {
    if (!m_watch.changed(now)) return false;
    reload();
    return true;
}

DrawingBase* LayoutPreview::node(std::int64_t time) const {
    const auto found = m_numbered.find(time);
    return found == m_numbered.end() ? nullptr : found->second.get();
}

std::optional<std::int64_t> LayoutPreview::numberOf(const DrawingBase& widget) const {
    for (const auto& [time, numbered] : m_numbered)
        if (numbered.get() == &widget) return time;
    return std::nullopt;
}

std::optional<Vec2> LayoutPreview::calcSetPos(std::int64_t time, Vec2 move) const {
    const DrawingBase* widget = node(time);
    if (!widget) return std::nullopt;
    return widget->positionFor(move);
}

DrawingBase* LayoutPreview::widgetAt(Vec2 point) const {
    return m_shown ? uppermostAt(*m_shown, point) : nullptr;
}

void LayoutPreview::describe(const DrawingBase& widget) {
    const auto time = numberOf(widget);
    // The loader names a widget "typeName|name" for the log.
    const std::string& debugName = widget.getDebugName();
    // A name without a bar is taken whole, since find then gives npos; "Image|logo" gives "Image".
    const std::string kind = debugName.substr(0, debugName.find('|'));
    const Vec2 position = widget.getPos();
    report(fmt::format("{}{}{}  x {:g}  y {:g}", time ? fmt::format("#{} ", *time) : "", widget.getName(),
                       kind.empty() ? "" : fmt::format(" ({})", kind), position.x, position.y),
           false);
}

void LayoutPreview::touch(const FingerInput& finger) {
    if (finger.action == kFingerDown) {
        m_held.reset();
        if (DrawingBase* widget = widgetAt(finger.position)) {
            m_held = Held{*widget, finger.position, widget->getUnalignPos()};
            describe(*widget);
        }
        return;
    }
    if (!m_held || !m_held->widget) return;
    if (finger.action == kFingerMove) {
        DrawingBase& widget = *m_held->widget;
        // Reckoned from where the drag began, not from the last move: corner (100, 50), pressed at
        // (110, 60), finger now at (130, 55) gives (120, 45), which positionFor turns into a
        // position for the widget's alignment.
        widget.setPos(widget.positionFor(m_held->corner + (finger.position - m_held->from)));
        describe(widget);
    } else {
        m_held.reset();
    }
}

} // namespace mj
