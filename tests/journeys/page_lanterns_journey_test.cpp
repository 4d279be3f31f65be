// The two lanterns at the top right of the player's page and of the rank boards hang in the free corner: through their
// whole swing they meet neither the bar of tabs nor the panels below it, on a narrow and on a wide screen.
#include "support/journey/table_journey.h"
#include "ui/widgets/image.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace mj {
namespace {

std::string describe(const Rect& box) {
    return fmt::format("{}..{} x {}..{}", box.x, box.right(), box.y, box.bottom());
}

class PageLanterns : public TableJourney, public testing::WithParamInterface<PixelSize> {
protected:
    PageLanterns() { setScreen(GetParam()); }

    void signInAtLobby() {
        startGame();
        ASSERT_NO_FATAL_FAILURE(signIn());
        closeLobbyPopups();
        advance(1s);
    }

    /// The box that the drawing's four corners keep within on the screen over a few swings.
    Rect sweptBox(const DrawingBase& drawing) {
        float left = 1e9F;
        float top = 1e9F;
        float right = -1e9F;
        float bottom = -1e9F;
        const Size size = drawing.getSize();
        for (int frame = 0; frame < 40; ++frame) {
            for (const Vec2 corner :
                 std::array<Vec2, 4>{{{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}}) {
                const Vec2 at = drawing.convertPointToSurface(corner);
                left = std::min(left, at.x);
                top = std::min(top, at.y);
                right = std::max(right, at.x);
                bottom = std::max(bottom, at.y);
            }
            advance(50ms);
        }
        return {left, top, right - left, bottom - top};
    }

    /// Every picture of the page that the lanterns could meet: all but the page's own backdrop.
    void expectLanternsClear(DrawingBase& page, const char* what) {
        const Rect lanterns[] = {sweptBox(page.find("img_decorate_r")), sweptBox(page.find("img_decorate_r2"))};
        for (Image* image : below<Image>(page)) {
            const std::string& name = image->getName();
            if (name == "img_bg" || name == "img_top" || name.starts_with("img_decorate_r") || !image->isShown())
                continue;
            const Rect box = screenRectOf(*image);
            for (const Rect& lantern : lanterns)
                EXPECT_TRUE(lantern.intersection(box).empty()) << what << ": a lantern sweeping " << describe(lantern)
                                                               << " meets " << name << " at " << describe(box);
        }
    }
};

TEST_P(PageLanterns, HangClearOfTheTabsAndPanelsOfThePlayersPageAndTheRankBoards) {
    signInAtLobby();
    tapWhenShown("btn_head");
    ASSERT_TRUE(advanceUntil([] { return WindowManager::getInstance().containsWindowByTag(WindowTag::UserPopu); }));
    advance(1s);
    expectLanternsClear(*WindowManager::getInstance().containsWindowByTag(WindowTag::UserPopu), "the player's page");
    tap("btn_back");
    advance(1s);

    tapWhenShown("btn_rank");
    ASSERT_TRUE(advanceUntil([] { return WindowManager::getInstance().containsWindowByTag(WindowTag::RankPopu); }));
    advance(1s);
    expectLanternsClear(*WindowManager::getInstance().containsWindowByTag(WindowTag::RankPopu), "the rank boards");
}

INSTANTIATE_TEST_SUITE_P(BothWidths, PageLanterns, testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace mj
