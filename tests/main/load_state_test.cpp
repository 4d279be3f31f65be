/*
 * Starts the game with the server configuration answered, unanswered or after a restart, and
 * checks when the lobby appears and that saved settings survive.
 */
#include "engine/state_machine.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "support/journey/game_test.h"

namespace mj {
namespace {

class LoadStateTest : public GameTest {
protected:
    static bool lobbyShown() { return isShown("LobbyLayout"); }
};

TEST_F(LoadStateTest, GoesOnAsSoonAsTheServerConfigurationArrives) {
    startGame();
    advance(100ms);
    EXPECT_EQ(StateChange::currentState(), States::Lobby);
    EXPECT_TRUE(lobbyShown());
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"127.0.0.1", kGatePort}));
}

TEST_F(LoadStateTest, GoesOnAfterThreeSecondsWithoutAnAnswer) {
    // Set before the start, so that the first request for the configuration already goes
    // unanswered.
    machine.http.neverAnswer("site.mobile.json");
    startGame();
    // The two steps close in on the limit: still waiting at 2.9 s, in the lobby by 3.1 s.
    advance(2900ms);
    EXPECT_FALSE(lobbyShown());
    advance(200ms);
    EXPECT_TRUE(lobbyShown());
}

TEST_F(LoadStateTest, SettingsComeBackAfterARestart) {
    startGame();
    advance(100ms);
    GameConfig::getInstance().setLastType(GameType::SCXZMJ);
    GameConfig::getInstance().save();
    restartGame();
    advance(100ms);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SCXZMJ);
    EXPECT_TRUE(lobbyShown());
}

} // namespace
} // namespace mj
