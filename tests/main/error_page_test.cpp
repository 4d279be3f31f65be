/*
 * Builds the error page directly from an error text, a test-build flag and a restart callback, and
 * checks which text it shows, whether that text can be read, and what its button does. The
 * fixture's flag records the callback. Where one test builds several pages, each is destroyed
 * before the next, so that lookups by name find the current one.
 */
#include "main/error_page.h"

#include "support/screenshot.h"
#include "support/ui_scene_test.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

class ErrorPageTest : public UiSceneTest {
protected:
    bool restarted = false;
    std::function<void()> restart() {
        return [this] { restarted = true; };
    }
};

TEST_F(ErrorPageTest, ATestBuildShowsTheErrorAndAReleaseBuildOnlyTheTip) {
    struct Case {
        std::string error;
        bool testBuild;
        bool showsError;
    };
    // The third case has no error text: even a test build then falls back to the tip.
    for (const auto& [error, testBuild, showsError] :
         {Case{"boom", true, true}, Case{"boom", false, false}, Case{"", true, false}}) {
        SCOPED_TRACE(testBuild);
        DrawingBase& page = buildErrorPage(error, testBuild, restart());
        EXPECT_EQ(isShown("centerView/errorLog"), showsError);
        EXPECT_EQ(isShown("centerView/errorTip"), !showsError);
        if (showsError) {
            EXPECT_EQ(find<Text>("centerView/errorLog").getText(), error);
        }
        page.destroy();
    }
}

TEST_F(ErrorPageTest, BothTextsReadOnTheSkyBehindThem) {
    for (const bool testBuild : {false, true}) {
        SCOPED_TRACE(testBuild);
        DrawingBase& page = buildErrorPage("boom", testBuild, restart());
        Text& text = find<Text>(testBuild ? "centerView/errorLog" : "centerView/errorTip");
        // Hidden before the screenshot, so that the samples hold the background and not the
        // letters themselves.
        text.hide();
        const Bitmap behind = screenshot();
        // The line sits at the bottom of the text's box; the sky and hills show along it.
        const Vec2 start = text.convertPointToSurface({text.getSize().width * 0.3F, text.getSize().height - 20});
        const Vec2 end = text.convertPointToSurface({text.getSize().width * 0.7F, text.getSize().height - 20});
        // Five samples at 0.3, 0.4, 0.5, 0.6 and 0.7 of the text's width. The cast keeps the
        // fraction; with whole numbers step / 4 would be 0 until the last step.
        for (int step = 0; step <= 4; ++step) {
            const Vec2 at = start + (end - start) * (static_cast<float>(step) / 4);
            EXPECT_GE(contrast(behind.at(static_cast<int>(at.x), static_cast<int>(at.y)), text.getTextColor()), 4.5)
                << "at " << at.x;
        }
        page.destroy();
    }
}

TEST_F(ErrorPageTest, TheButtonTakesThePageAwayAndRestarts) {
    buildErrorPage("boom", false, restart());
    tap("centerView/confirm");
    EXPECT_TRUE(restarted);
    // The page removes itself on the tap, so this test does not destroy it.
    EXPECT_EQ(tryFind("errorPage"), nullptr);
}

} // namespace
} // namespace mj
