// The fixture of every test that needs drawings or timers: a stage on a virtual clock, without a display.
#pragma once

#include "base/global.h"
#include "engine/drawing/stage.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mj {

/// A logged error fails the test unless it is announced with `expectError`.
///
/// A path such as "operatePanel/pengBtn" names a drawing by its own name and by any of its ancestors' names. Where it
/// fits several drawings, one that is shown wins, and among those the topmost.
class SceneTest : public testing::Test {
protected:
    static constexpr Millis kFrame = 16ms;
    static constexpr Size kScreenSize{1280, 720};

    explicit SceneTest(Size screenSize = kScreenSize, float layoutScale = 1);
    /// Leaves the stage, the clock and the services to a fixture that runs a whole engine.
    struct WholeEngine {};
    explicit SceneTest(WholeEngine);
    ~SceneTest() override;

    static DrawingBase& root() { return stageRoot(); }

    /// Lets exactly this much time pass, in frames.
    void advance(Millis duration);
    /// Runs frames until `done`; false when `limit` has passed first.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& done, Millis limit = 10s);
    /// One frame. A fixture with more to poll, such as a server, extends it.
    virtual void runFrame(Millis elapsed);

    /// Null when the path fits nothing.
    static DrawingBase* tryFind(std::string_view path);
    /// Throws, which fails the test, when there is no such `T`.
    template <class T = DrawingBase>
    static T& find(std::string_view path) {
        if (auto* found = dynamic_cast<T*>(tryFind(path))) return *found;
        throwNotFound(path);
    }
    static bool isShown(std::string_view path);
    /// The middle of the drawing on the screen.
    static Vec2 centerOf(const DrawingBase& drawing);
    /// Where the drawing lies on the screen.
    static Rect screenRectOf(const DrawingBase& drawing);
    /// Whether the whole drawing lies within the frame on the screen, as a row within the list that shows it.
    static bool isWithinFrame(const DrawingBase& drawing, const DrawingBase& frame);

    // The gestures go through real hit-testing at the middle of the drawing. They throw, saying what they would have
    // hit instead, unless that is the drawing, a part of it or an ancestor that handles it. Each takes a few frames.

    void tap(std::string_view path) { tap(find(path)); }
    void tap(const DrawingBase& drawing);
    /// Waits until the drawing is there, at rest with no prop of a drawing above it under way (a popup's show), and a
    /// tap would reach it.
    void tapWhenShown(std::string_view path, Millis limit = 10s);
    void drag(std::string_view path, Vec2 distance, Millis duration = 320ms) { drag(find(path), distance, duration); }
    void drag(const DrawingBase& drawing, Vec2 distance, Millis duration = 320ms);
    /// Negative notches scroll towards the end of a list. Returns when the wheel's drag has ended.
    void wheel(std::string_view path, float notches) { wheel(find(path), notches); }
    void wheel(const DrawingBase& drawing, float notches);
    /// These hit whatever is there.
    void tapAt(Vec2 point);
    void dragAt(Vec2 from, Vec2 distance, Millis duration = 320ms);
    /// A single event; no time passes.
    static void finger(FingerAction action, Vec2 point) { Stage::getInstance().touch(action, point); }

    /// The test must log an error that contains `text`, and may log it any number of times.
    void expectError(std::string text) { m_expectedErrors.push_back(std::move(text)); }

    /// Its `Services` are running, and polled in each frame.
    FakeMachine machine;
    /// For a test's own services. They end before the stage and the clock do.
    Globals globals;
    /// An owner for a test's own timers and subscriptions.
    Scope scope;

private:
    [[noreturn]] static void throwNotFound(std::string_view path);

    std::vector<std::string> m_errors;
    std::vector<std::string> m_expectedErrors;
    Scope m_logScope;
};

} // namespace mj
