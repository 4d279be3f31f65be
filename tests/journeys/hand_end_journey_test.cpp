#include "screens/table/anim/operate_anim.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_chrome.h"
#include "support/journey/table_journey.h"

namespace mj {
namespace {

class HandEndJourney : public TableJourney {
protected:
    static std::vector<OpValue> banners() {
        std::vector<OpValue> found;
        for (const OperateAnim* banner : below<OperateAnim>(stageRoot())) found.push_back(banner->getOpValue());
        return found;
    }
};

// The player opens the toolbar with a winning draw in hand and wins by it: the win's banner has its moment at the
// seat and goes, and the toolbar closes under the result rather than staying open behind it.
TEST_F(HandEndJourney, ASelfDrawnWinLeavesNeitherItsBannerNorAnOpenToolbarUnderTheResult) {
    sitWith(GameType::GBMJ, {.mine = "123m 456m 789m 123p 4p", .myDraws = "4p"});
    ASSERT_TRUE(offered());
    tap("tool_node/expand_btn");
    advance(300ms);
    ASSERT_TRUE(room()->chrome().toolbarOpen());
    tap("operatePanel/huBtn");
    ASSERT_TRUE(advanceUntil([] { return !banners().empty(); }, 3s));
    EXPECT_NE(banners().front() & kOpeZiMo, 0U);
    ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 15s));
    EXPECT_EQ(banners(), std::vector<OpValue>{});
    EXPECT_FALSE(me().getOperateAnim().has_value());
    EXPECT_FALSE(room()->chrome().toolbarOpen());
    advance(300ms);
    EXPECT_FALSE(isShown("tool_node/tool_clip/tool_view"));
}

} // namespace
} // namespace mj
