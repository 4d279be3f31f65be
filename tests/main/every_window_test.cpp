#include "anim/anim_manager.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "support/every_window.h"
#include "support/journey/game_test.h"
#include "ui/windows/message_box.h"

namespace mj {
namespace {

// Every popup that the game registers, opened in the signed-in game with its sample data.
TEST_F(GameTest, EveryRegisteredPopupOpensAndCloses) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    for (GameWindow* open : WindowManager::getInstance().windows()) open->releaseWindow();
    EXPECT_EQ(openEveryWindow([this](Millis time) { advance(time); }),
              static_cast<int>(WindowConfigMap::getInstance().tags().size()));
}

TEST_F(GameTest, TheBackKeyClosesTheTopPopupUnlessARevealHoldsIt) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    for (GameWindow* open : WindowManager::getInstance().windows()) open->releaseWindow();
    WindowManager::getInstance().showWindow(WindowTag::MessageBox, MessageBoxData{.text = "确定要离开吗？"});
    advance(300ms);

    auto& reveal = root().add<AnimationBase>();
    AnimManager::getInstance().addRootAnim(reveal, AnimationTag::BoxAwardAnim);
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_TRUE(isShown("messageBox/img_bg"));

    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::BoxAwardAnim, true);
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox));
}

} // namespace
} // namespace mj
