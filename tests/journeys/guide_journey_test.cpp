#include "model/player/user_data.h"
#include "model/settings/guide_config.h"
#include "screens/common/hostess/hostess.h"
#include "support/journey/game_test.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

// A guest who registers on this device meets the rule-set chooser in the lobby once; after it has gone, no lobby of
// any later run offers it again.
TEST_F(GameTest, ANewPlayerMeetsTheChooserOnceAndNeverAfterARestart) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    ASSERT_TRUE(MyUserData->isRegister.get());
    ASSERT_TRUE(advanceUntil([] { return isShown("windowManager/GuidePopu"); }, 5s));
    EXPECT_EQ(GuideConfig::getInstance().guidePopued, 0);
    // The lobby's hostess stands behind it.
    ASSERT_TRUE(Hostesses::getInstance().forType(GameType::GBMJ));
    EXPECT_FALSE(Hostesses::getInstance().forType(GameType::GBMJ)->onDismiss());

    EXPECT_TRUE(WindowManager::getInstance().onKeyBack());
    advance(1s);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::GuidePopu));
    EXPECT_EQ(GuideConfig::getInstance().guidePopued, 1);

    restartGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    EXPECT_FALSE(MyUserData->isRegister.get());
    advance(5s);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::GuidePopu));
}

} // namespace
} // namespace mj
