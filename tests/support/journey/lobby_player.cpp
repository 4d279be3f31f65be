/*
 * Brings the first game to a bare, loaded lobby and reaches into the server for the same player's
 * account. `signIn` has to come first, because the other methods find the account by the id of the
 * signed-in user.
 */
#include "support/journey/lobby_player.h"

#include "model/economy/shop_data.h"
#include "model/player/user_data.h"
#include "model/table/level_config_data.h"
#include "model/welfare/welfare_info_data.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/room_entry.h"

namespace mj {

using namespace std::chrono_literals;

LobbyPlayerTest::LobbyPlayerTest() {
    server.requested.connect(scope, [this](const Packet& packet) {
        if (packet.as<JoinGameReq>()) ++joins;
    });
}

void LobbyPlayerTest::signIn(bool withGoods) {
    startGame();
    ASSERT_TRUE(advanceUntil([withGoods] {
        return MyUserData->isLogin.get() && MyLevelConfigData->init.get() && (!withGoods || MyPayData->init.get()) &&
               WelfareInfoData::getInstance().inited.get();
    }));
    advance(1s);
    closeLobbyPopups();
    advance(1s);
}

standin::Account& LobbyPlayerTest::account() {
    return *server.accounts().find(MyUserData->id.get());
}

void LobbyPlayerTest::loseEverything() {
    // The account and the game each keep the amount, so the server's side is set first, the push
    // tells the game, and the wait ends once both read 0.
    account().money = 0;
    server.push(MyUserData->id.get(),
                FreshMoneyBd{.iUserId = MyUserData->id.get(), .iInfoTb = Json::object({{"money", 0}})});
    ASSERT_TRUE(advanceUntil([] { return MyUserData->money.get() == 0; }));
}

} // namespace mj
