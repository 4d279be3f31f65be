#include "engine/engine.h"

#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/res_text.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

struct WatchedDisplay : HeadlessDisplay {
    bool visible() const override { return true; }
};

TEST(Engine, DrawsOnlyFramesThatDifferOrWereUncovered) {
    WatchedDisplay display;
    Engine engine(display, {});
    const auto text = std::make_shared<ResText>("东");
    stageRoot().add<DrawingImage>(text);
    const auto drawnInTen = [&] {
        const int before = engine.framesDrawn();
        for (int frame = 0; frame < 10; ++frame) engine.runFrame(16ms);
        return engine.framesDrawn() - before;
    };
    EXPECT_EQ(drawnInTen(), 1);
    EXPECT_EQ(drawnInTen(), 0);
    text->setText("南");
    EXPECT_EQ(drawnInTen(), 1);
    display.push(WindowInput::Exposed);
    EXPECT_EQ(drawnInTen(), 1);
}

TEST(Engine, RunsInputThenNetworkThenTimers) {
    FakeMachine machine;
    HeadlessDisplay display;
    Engine engine(display, {.dataFolder = machine.dataDirectory, .devices = machine.devices()});
    Scope scope;
    std::string order;
    runAfter(scope, 10ms, [&] { order += "timer"; });
    Services::getInstance().polled.connect(scope, [&] { order += "network "; });
    listen<Event::Back>(scope, [&] { order += "back "; });
    listen<Event::Pause>(scope, [&] { order += "pause "; });
    listen<Event::Resume>(scope, [&] { order += "resume "; });
    for (const Input& input :
         std::initializer_list<Input>{KeyInput{Key::Enter}, KeyInput{Key::Back}, WindowInput::Minimized,
                                      WindowInput::Restored, WindowInput::CloseRequested})
        display.push(input);
    engine.runFrame(16ms);
    EXPECT_EQ(order, "back pause resume network timer");
    EXPECT_TRUE(engine.closeRequested());
}

} // namespace
} // namespace mj
