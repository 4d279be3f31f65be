/*
 * Drives a stage on virtual time with simulated touches. A path leads to a drawing, hit-testing at
 * the drawing's middle decides whether a finger would reach it, and the touch events then go to
 * the stage with frames in between. Time moves through `runFrame`, on which `advance`,
 * `advanceUntil` and the gestures are built. Errors are gathered from construction on and held
 * against the expected ones in the destructor, after the teardown.
 */
#include "support/scene_test.h"

#include "base/log.h"
#include "engine/game_random.h"
#include "engine/motion/scheduler.h"
#include "platform/offscreen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mj {
namespace {

// The same seed for each fixture, so that what draws on GameRandom repeats from run to run.
constexpr std::uint64_t kSeed = 1;
constexpr Millis kWheelTime = 500ms;

const TouchRouter& router() {
    return Stage::getInstance().router();
}

// Works from the last name backwards: the drawing must bear the part after the last slash, and
// some ancestor, however far up, must fit the rest. So "a/b" also fits a "b" whose grandparent is
// "a".
bool fits(const DrawingBase& drawing, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return drawing.getName() == path;
    if (drawing.getName() != path.substr(slash + 1)) return false;
    for (const DrawingBase* ancestor = drawing.getParent(); ancestor; ancestor = ancestor->getParent())
        if (fits(*ancestor, path.substr(0, slash))) return true;
    return false;
}

/// Visits in drawing order, so that a later fit lies over an earlier one.
DrawingBase* bestFit(const DrawingBase& parent, std::string_view path, DrawingBase* best) {
    auto children = parent.getChildren();
    // Children of equal level keep the order in which they are listed. An unstable sort could swap
    // them and change which of two fits counts as topmost.
    std::ranges::stable_sort(children, {}, &DrawingBase::getLevel);
    for (DrawingBase* child : children) {
        // A later fit takes over unless that would trade a shown drawing for a hidden one. With A
        // shown, B hidden and C shown, the best goes A, A, C; among hidden ones alone, the last
        // wins.
        if (fits(*child, path) && (!best || !best->isShown() || child->isShown())) best = child;
        best = bestFit(*child, path, best);
    }
    return best;
}

/// An ancestor counts only while the drawing takes no gestures itself, as the label on a button does not.
bool reaches(const DrawingBase* hit, const DrawingBase& drawing) {
    return hit && drawing.isShown() && (hit->isWithin(drawing) || (drawing.isWithin(*hit) && !drawing.handlesFinger()));
}

/// A motion of a drawing above it, such as a popup's show, can seem to rest for a frame at the top of its overshoot.
bool carriedByMotion(const DrawingBase& drawing) {
    // Starts at the parent, so a prop of the drawing itself does not count. `tapWhenShown` notices
    // the drawing's own movement by comparing positions.
    for (const DrawingBase* above = drawing.getParent(); above; above = above->getParent())
        if (above->hasRunningProps()) return true;
    return false;
}

bool isOnScreen(Vec2 point) {
    return Rect::at({}, Stage::getInstance().size()).contains(point);
}

std::string describe(const DrawingBase* drawing) {
    if (!drawing) return "nothing";
    return fmt::format("{}\"{}\"", drawing->getName().empty() ? "an unnamed drawing in " : "", drawing->path());
}

[[noreturn]] void throwMiss(std::string_view gesture, const DrawingBase& drawing, Vec2 point, const DrawingBase* hit) {
    // Reads, for example: a tap on "ok" at (640, 900), off the screen, hits nothing.
    throw std::runtime_error(fmt::format("a {} on {}{} at ({}, {}){} hits {}", gesture, describe(&drawing),
                                         drawing.isShown() ? "" : ", which is hidden,", point.x, point.y,
                                         isOnScreen(point) ? "" : ", off the screen,", describe(hit)));
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

SceneTest::SceneTest(WholeEngine) {
    // Held by `m_logScope` and not by `scope`, which the destructor ends first: errors logged
    // during the teardown must still be heard. The other constructor delegates here before it
    // starts anything, so errors of the start count too.
    listenToErrors(m_logScope, [this](std::string_view message) { m_errors.emplace_back(message); });
    listenToLog(m_logScope, [](std::string_view) {});
}

SceneTest::SceneTest(Size screenSize, float layoutScale) : SceneTest(WholeEngine{}) {
    machine.start(globals);
    globals.create(GameRandom, kSeed);
    globals.create<Scheduler>();
    globals.create<Stage>(screenSize, layoutScale);
}

SceneTest::~SceneTest() {
    // The members of a derived fixture are already gone here, so a timer or subscription that
    // refers to them must end before the teardown below can set it off.
    scope.destroy();
    // Drawings use services up to their teardown, so they go first.
    if (Stage::hasInstance()) root().removeAllChildren();
    freeDestroyed();
    globals.clear();
    // What the screenshots' GPU keeps from frame to frame, such as how full its sheets are, would change what the
    // next test's screenshots make it hold and let go of.
    renewOffscreenGpu();

    // An expected text may cover several errors, but each error needs a text and each text an
    // error. Failures are recorded and not thrown, because an exception that leaves a destructor
    // ends the program.
    for (const std::string& error : m_errors) {
        if (std::ranges::none_of(m_expectedErrors, [&](const auto& text) { return contains(error, text); }))
            ADD_FAILURE() << "an error was logged: " << error;
    }
    for (const std::string& text : m_expectedErrors) {
        if (std::ranges::none_of(m_errors, [&](const auto& error) { return contains(error, text); }))
            ADD_FAILURE() << "no logged error contains: " << text;
    }
}

// What polling or a timer has destroyed is freed last, when none of their callbacks is running any
// more.
void SceneTest::runFrame(Millis elapsed) {
    machine.poll(elapsed);
    Scheduler::getInstance().advance(elapsed);
    freeDestroyed();
}

void SceneTest::advance(Millis duration) {
    // The last frame takes the rest: 40ms run as 16, 16 and 8, and 32ms as two full frames with no
    // empty one after them. A duration of zero still runs one frame.
    for (; duration > kFrame; duration -= kFrame) runFrame(kFrame);
    runFrame(duration);
}

bool SceneTest::advanceUntil(const std::function<bool()>& done, Millis limit) {
    // `done` is asked before the limit is looked at, so a condition that already holds costs no
    // frame, and one met in the last frame still counts. A limit of 40ms allows three frames, 48ms
    // in all.
    for (; !done(); limit -= kFrame) {
        if (limit <= 0ms) return false;
        runFrame(kFrame);
    }
    return true;
}

DrawingBase* SceneTest::tryFind(std::string_view path) {
    return bestFit(root(), path, nullptr);
}

void SceneTest::throwNotFound(std::string_view path) {
    // `find` ends here both when nothing fits and when the best fit has the wrong type, so a
    // second lookup tells the two apart. Lesser fits of the right type are not tried.
    throw std::runtime_error(fmt::format("\"{}\" {}", path, tryFind(path) ? "is of another kind" : "does not exist"));
}

bool SceneTest::isShown(std::string_view path) {
    const DrawingBase* drawing = tryFind(path);
    return drawing && drawing->isShown();
}

Vec2 SceneTest::centerOf(const DrawingBase& drawing) {
    return drawing.convertPointToSurface(Rect::at({}, drawing.getSize()).center());
}

Rect SceneTest::screenRectOf(const DrawingBase& drawing) {
    // Opposite corners may change sides on the way to the screen, as in a mirrored drawing.
    // Corners at x 300 and 200 still give x 200 and width 100.
    const Vec2 a = drawing.convertPointToSurface({0, 0});
    const Vec2 b = drawing.convertPointToSurface({drawing.getSize().width, drawing.getSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool SceneTest::isWithinFrame(const DrawingBase& drawing, const DrawingBase& frame) {
    const Rect inner = screenRectOf(drawing);
    const Rect outer = screenRectOf(frame);
    constexpr float kSlack = 0.5F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() <= outer.bottom() + kSlack;
}

void SceneTest::tap(const DrawingBase& drawing) {
    const Vec2 point = centerOf(drawing);
    const DrawingBase* touched = router().touchableAt(point);
    // The point must be on the screen whatever the router finds there. Either kind of hit will do,
    // so a drawing that can merely be dragged may be tapped too.
    if (!isOnScreen(point) || !(reaches(touched, drawing) || reaches(router().draggableAt(point), drawing)))
        throwMiss("tap", drawing, point, touched);
    tapAt(point);
}

void SceneTest::tapWhenShown(std::string_view path, Millis limit) {
    std::optional<Vec2> lastPoint;
    // It must also have come to rest, or it could slide out from under the finger. If it never does, `tap` still tries.
    std::ignore = advanceUntil(
        [&] {
            const DrawingBase* drawing = tryFind(path);
            if (!drawing) return false;
            const Vec2 point = centerOf(*drawing);
            const std::optional<Vec2> before = std::exchange(lastPoint, point);
            // Rest takes two looks in a row less than one unit apart, so the first sight of the
            // drawing never counts. A move by (0.5, 0.5) is about 0.71 and passes; a move by (1,
            // 0) does not.
            const bool resting =
                before && std::hypot(point.x - before->x, point.y - before->y) < 1 && !carriedByMotion(*drawing);
            return resting && isOnScreen(point) &&
                   (reaches(router().touchableAt(point), *drawing) || reaches(router().draggableAt(point), *drawing));
        },
        limit);
    tap(path);
}

void SceneTest::drag(const DrawingBase& drawing, Vec2 distance, Millis duration) {
    const Vec2 point = centerOf(drawing);
    const DrawingBase* touched = router().touchableAt(point);
    const DrawingBase* dragged = router().draggableAt(point);
    if (!isOnScreen(point) || !(reaches(touched, drawing) || reaches(dragged, drawing)))
        throwMiss("drag", drawing, point, dragged ? dragged : touched);
    dragAt(point, distance, duration);
}

void SceneTest::wheel(const DrawingBase& drawing, float notches) {
    const Vec2 point = centerOf(drawing);
    const DrawingBase* hit = router().scrollableAt(point);
    // What scrolls may lie inside the drawing, like the list in a panel, or around it, like the
    // list of a row. Unlike in `reaches`, an ancestor counts even when the drawing handles the
    // finger itself.
    if (!hit || !(hit->isWithin(drawing) || drawing.isWithin(*hit)))
        throwMiss("turn of the wheel", drawing, point, hit ? hit : router().touchableAt(point));
    Stage::getInstance().wheel(point, notches);
    advance(kWheelTime);
}

void SceneTest::tapAt(Vec2 point) {
    finger(kFingerDown, point);
    // The finger stays down for a frame, and another frame follows the release, so what the tap
    // set off has had a frame to run when this returns.
    runFrame(kFrame);
    finger(kFingerUp, point);
    runFrame(kFrame);
}

void SceneTest::dragAt(Vec2 from, Vec2 distance, Millis duration) {
    // 320ms make 20 steps, and a duration shorter than a frame still makes one. The last step
    // lands exactly on the end point, so the finger is lifted where it already is.
    const int steps = std::max(1, static_cast<int>(duration / kFrame));
    finger(kFingerDown, from);
    for (int step = 1; step <= steps; ++step) {
        runFrame(kFrame);
        finger(kFingerMove, from + distance * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    finger(kFingerUp, from + distance);
    runFrame(kFrame);
}

} // namespace mj
