#include "engine/state_machine.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "support/journey/game_test.h"

namespace mj {
namespace {

class LoadStateTest : public GameTest {
protected:
    static bool titleShown() { return isShown("title/logo"); }
};

TEST_F(LoadStateTest, GoesOnAsSoonAsTheServerConfigurationArrives) {
    startGame();
    advance(100ms);
    EXPECT_EQ(StateChange::currentState(), States::Load);
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"127.0.0.1", kGatePort}));
}

TEST_F(LoadStateTest, GoesOnAfterThreeSecondsWithoutAnAnswer) {
    machine.http.neverAnswer("site.mobile.json");
    startGame();
    advance(2900ms);
    EXPECT_FALSE(titleShown());
    advance(200ms);
    EXPECT_TRUE(titleShown());
}

TEST_F(LoadStateTest, SettingsComeBackAfterARestart) {
    startGame();
    advance(100ms);
    GameConfig::getInstance().setLastType(GameType::SCXZMJ);
    GameConfig::getInstance().save();
    restartGame();
    advance(100ms);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SCXZMJ);
    EXPECT_TRUE(titleShown());
}

} // namespace
} // namespace mj
