/*
 * Tests the engine's frame loop: when a frame is drawn, what is recorded for it, and in what order
 * a frame does its work. The displays here need no window. Input is pushed into them, runFrame()
 * moves the engine on, and the results are read from the frame counter, from the lists given to
 * present(), or from a string that listeners write to.
 */
#include "engine/engine.h"

#include "engine/drawing/drawing_image.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "engine/res_sprite.h"
#include "engine/res_text.h"
#include "platform/bitmap.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// Says that it can be seen, for the tests that count or keep drawn frames.
struct WatchedDisplay : HeadlessDisplay {
    bool visible() const override { return true; }
};

TEST(Engine, DrawsOnlyFramesThatDifferOrWereUncovered) {
    WatchedDisplay display;
    Engine engine(display, {});
    const auto text = std::make_shared<ResText>("东");
    stageRoot().add<DrawingImage>(text);
    // Runs ten frames and returns how many of them were drawn, so each check starts from the
    // counter as the last one left it.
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
    // Nothing in the scene has changed, yet the uncovered window has to be painted once more.
    EXPECT_EQ(drawnInTen(), 1);
}

/// Keeps a copy of each frame that it is given.
struct KeepingDisplay : WatchedDisplay {
    // Stores a copy, so a kept frame does not change when the engine records the next one over the
    // old list.
    void present(const DrawList& list) override { presented.push_back(list); }
    std::vector<DrawList> presented;
};

TEST(Engine, RecordsEachFrameIntoTheRoomOfAnOldOneAsIntoANewList) {
    KeepingDisplay display;
    Engine engine(display, {});
    const auto text = std::make_shared<ResText>("东南西北");
    stageRoot().add<DrawingImage>(text);
    auto texture = std::make_shared<const Texture>(Texture{[] { return Bitmap::filled({4, 4}, kWhite); }, nullptr});
    // Watches the texture without owning it. The pointer itself is moved into the sprite below, so
    // the test holds no reference that would keep it alive.
    const std::weak_ptr<const Texture> watched = texture;
    auto& square = stageRoot().add<DrawingImage>(
        std::make_shared<ResSprite>(Sprite{.texture = std::move(texture), .size = {4, 4}}));
    // Each change draws a frame equal to one recorded into a new list, however much the old one held.
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [] {}, [&] { text->setText("中"); }, [&] { square.hide(); }, [&] { text->setText("一二三四五六七八"); },
             [&] { square.show(); }}) {
        const std::size_t before = display.presented.size();
        change();
        engine.runFrame(16ms);
        engine.runFrame(16ms);
        // Two frames were run, but the second equals the first and is not presented.
        ASSERT_EQ(display.presented.size(), before + 1);
        // The changes make the list shorter and longer in turn, so anything left over from a
        // fuller frame would show in this comparison.
        EXPECT_EQ(display.presented.back(), engine.record());
    }
    // The room that is kept does not keep the textures that it named.
    square.destroy();
    // The kept copies name the texture as well and would hold it. The next frame differs by the
    // missing square, so it is presented.
    display.presented.clear();
    engine.runFrame(16ms);
    ASSERT_EQ(display.presented.size(), 1U);
    EXPECT_TRUE(watched.expired());
}

TEST(Engine, RunsInputThenNetworkThenTimers) {
    FakeMachine machine;
    HeadlessDisplay display;
    Engine engine(display, {.dataFolder = machine.dataDirectory, .devices = machine.devices()});
    Scope scope;
    std::string order;
    // The listeners are registered in the reverse of the expected order of stages, so the result
    // cannot come from the order of registration. The timer is due at 10 ms, within the single
    // frame of 16 ms.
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
    // Enter leaves no mark here. The request to close only sets a flag, and the rest of the frame
    // still runs.
    EXPECT_EQ(order, "back pause resume network timer");
    EXPECT_TRUE(engine.closeRequested());
}

} // namespace
} // namespace mj
