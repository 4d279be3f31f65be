#include "main/error_page.h"

#include "engine/pictures.h"
#include "engine/res_text.h"

#include "support/scene_test.h"
#include "ui/ui_services.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

class ErrorPageTest : public SceneTest {
protected:
    ErrorPageTest() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createUiServices(globals);
    }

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

TEST_F(ErrorPageTest, TheButtonTakesThePageAwayAndRestarts) {
    buildErrorPage("boom", false, restart());
    tap("centerView/confirm");
    EXPECT_TRUE(restarted);
    EXPECT_EQ(tryFind("errorPage"), nullptr);
}

} // namespace
} // namespace mj
