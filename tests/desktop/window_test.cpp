/*
 * Runs the engine in a real window on a private X server, to check what simulated input and
 * drawing cannot: glyphs on the screen, the wheel, typing and the pointer. Each test builds
 * widgets on the stage, sends input through VirtualDesktop and then lets runUntil() run frames
 * until the effect shows. Input arrives from another process, so nothing may be expected right
 * after it is sent. At least one frame is run before a widget's position is converted to a point
 * for the pointer.
 */
#include "platform/window.h"

#include "desktop/virtual_desktop.h"
#include "engine/engine.h"
#include "ui/layers/base_layer.h"
#include "ui/ui_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

#endif

namespace mj {
namespace {

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        engine.globals.create<EventDispatcher>();
        createUiServices(engine.globals, MJ_TEST_LAYOUTS);
        addTestPictures();
    }

#ifdef __SANITIZE_ADDRESS__
    // In place of the check at exit: closing the window unloads system libraries, whose own memory then looks lost.
    void TearDown() override {
        // TearDown() comes before the fixture's members are destroyed, so the window is still open
        // here.
        __lsan_do_leak_check();
    }
#endif

    // Sleeps between frames because the X server and xdotool need real time. It gives up after
    // 1250 frames, which is 20 s of sleep; the time spent in the frames themselves comes on top.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done) {
        for (Millis waited{}; waited < 20s; waited += 16ms) {
            engine.runFrame(16ms);
            if (done()) return true;
            std::this_thread::sleep_for(16ms);
        }
        return false;
    }

    /// How many pixels of the screen have the colour of the question.
    auto ink() const {
        return std::ranges::count(desktop.screen().pixels, kBrown);
    }

    // The order of these members matters: the desktop sets DISPLAY before the window opens, and
    // the window outlives the engine that uses it.
    VirtualDesktop desktop{kDesignPixels};
    Window window{{.title = "麻将"}};
    Engine engine{window, {}};
};

TEST_F(RealWindow, ALayoutShowsItsChineseTextAndTakesAClick) {
    auto& layer = stageRoot().add<BaseLayer>("question");
    layer.setFillParent(true, true);
    auto& question = layer.find<Text>("content_text");
    layer.onClick("ok_btn", [&question] { question.setText("一一一一一一"); });

    // Waits for the text to be drawn before measuring, as the later comparison needs its full ink.
    ASSERT_TRUE(runUntil([&] { return ink() > 3000; }));
    const auto inkBefore = ink();
    const Vec2 onButton = layer.find("ok_btn").convertPointToSurface({20, 40});
    EXPECT_EQ(desktop.screen().at(static_cast<int>(onButton.x), static_cast<int>(onButton.y)), kJade);

    // Six boxes for missing glyphs would be as dark after the click as before.
    VirtualDesktop::click(onButton);
    // Six single strokes need far less than half of the former ink. Asking for more than none
    // keeps an empty picture from passing.
    EXPECT_TRUE(runUntil([&] { return ink() > 0 && ink() < inkBefore / 2; }));
}

TEST_F(RealWindow, TheWheelScrollsAListOfButtonsWithoutClickingOne) {
    auto& list = stageRoot().add<ScrollView>(100, 100, 300, 400, true);
    int clicks = 0;
    for (int row = 0; row < 10; ++row) {
        auto& button = stageRoot().add<Button>("jade.png");
        button.setSize(300, 100);
        button.setOnClick([&clicks] { ++clicks; });
        list.addChild(button);
    }
    // The condition holds at once, so exactly one frame is run.
    ASSERT_TRUE(runUntil([] { return true; }));
    const Vec2 over = list.convertPointToSurface({150, 150});
    // Button 5 is a notch of the wheel downwards, and X reports it as a button press like a click.
    VirtualDesktop::xdotool(fmt::format("mousemove {:.0f} {:.0f} click --repeat 3 --delay 30 5", over.x, over.y));
    // Ten rows of 100 in a view of 400 leave 600 to scroll. The list must also have come to rest,
    // so that the click below meets a still button.
    EXPECT_TRUE(runUntil([&] { return list.getContent().getPos().y <= -200 && !list.getScroller()->moving(); }));
    EXPECT_EQ(clicks, 0);
    VirtualDesktop::click(over);
    EXPECT_TRUE(runUntil([&] { return clicks == 1; }));
}

TEST_F(RealWindow, ChineseTypedIntoAFieldArrivesThroughTheInputBar) {
    auto& field = stageRoot().add<EditText>(TextParams{.text = "", .width = 300, .height = 40, .color = kBrown});
    field.pos(100, 100);
    ASSERT_TRUE(runUntil([] { return true; }));
    VirtualDesktop::click(field.convertPointToSurface({150, 20}));
    ASSERT_TRUE(runUntil([] { return TextEditor::current() != nullptr; }));
    // The keys are mapped before the typing starts, so the window does not meet a changing
    // keyboard in the middle of the text.
    VirtualDesktop::addKeys(U"中文");
    // Does not wait: the frames that take in the keys are run by this same thread, in runUntil()
    // below.
    VirtualDesktop::xdotool("type --delay 100 '中文 ok'", false);
    ASSERT_TRUE(runUntil([] { return TextEditor::current()->getText() == "中文 ok"; }))
        << TextEditor::current()->getText();
    VirtualDesktop::xdotool("key Return");
    // The editor held a space between the words, and the field's text no longer has it.
    EXPECT_TRUE(runUntil([&] { return field.getText() == "中文ok"; }));
}

} // namespace
} // namespace mj
