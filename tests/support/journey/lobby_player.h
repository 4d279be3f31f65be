// A journey of a player in the lobby against the real stand-in: he signs in and waits for what the lobby loads, his
// account is at hand on the stand-in's side, and he can be made broke as a lost hand would leave him.
#pragma once

#include "standin/accounts.h"
#include "support/journey/game_test.h"

namespace mj {

class LobbyPlayerTest : public GameTest {
protected:
    LobbyPlayerTest();

    /// Signs in, waits for the levels and the welfare list (and the goods list, when asked) and closes what the
    /// lobby opens by itself.
    void signIn(bool withGoods = false);
    /// The signed-in player's account as the stand-in keeps it.
    standin::Account& account();
    /// The player's coins go, as a hand lost at a table would take them.
    void loseEverything();

    /// How often the player asked to be seated.
    int joins = 0;
};

} // namespace mj
