#include "model/player/user_data.h"
#include "support/every_window.h"
#include "support/journey/game_test.h"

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

} // namespace
} // namespace mj
