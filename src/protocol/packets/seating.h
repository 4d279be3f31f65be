// Players coming, going, getting ready and handing their seat to the server's care.
#pragma once

#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/json_text.h"
#include "protocol/packets/player_info.h"
#include "protocol/wire.h"

namespace mj {

struct SeatedPlayer {
    UserId iUserId;
    ServerSeat iSeatId;
    bool iIsReady = false;
    TablePlayerInfo iUserInfo; ///< what that player told of himself on entering
    Coins iMoney = 0;

    void wire(auto& io) {
        io.int32(iUserId).int32(iSeatId).int32(iIsReady);
        jsonText(io, iUserInfo).int32(iMoney);
    }
};

struct UserEnterBd {
    static constexpr auto command = Command::UserEnterBd;
    SeatedPlayer player;
    int iOriginApi = 0;

    void wire(auto& io) {
        player.wire(io);
        io.int32(iOriginApi, 0);
    }
};

struct UserExitBd {
    static constexpr auto command = Command::UserExitBd;
    UserId iUserId;

    void wire(auto& io) { io.int32(iUserId); }
};

struct ReadyReq {
    static constexpr auto command = Command::ReadyReq;
};

struct UserReadyBd {
    static constexpr auto command = Command::UserReadyBd;
    UserId iUserId;

    void wire(auto& io) { io.int32(iUserId); }
};

struct UserCancelReadyBd {
    static constexpr auto command = Command::UserCancelReadyBd;
    UserId iUserId;

    void wire(auto& io) { io.int32(iUserId); }
};

/// All four are ready; the deal follows.
struct GameReadyStartBd {
    static constexpr auto command = Command::GameReadyStartBd;
    ServerSeat iBankSeatId;
    int iFriendRoundCount = 0; ///< in a friend room, the number of this hand

    void wire(auto& io) { io.int32(iBankSeatId).int32(iFriendRoundCount, 0); }
};

/// The table fee was taken.
struct GameCostBd {
    static constexpr auto command = Command::GameCostBd;
    std::string iMessage;

    void wire(auto& io) { io.string(iMessage); }
};

struct RequestAi {
    static constexpr auto command = Command::RequestAi;
    bool iAiType = false; ///< true hands the seat to trusteeship, false takes it back

    void wire(auto& io) { io.int32(iAiType); }
};

struct UserAiBd {
    static constexpr auto command = Command::UserAiBd;
    UserId iUserId;
    bool iAiType = false; ///< the server plays for this player

    void wire(auto& io) { io.int32(iUserId).int32(iAiType); }
};

} // namespace mj
