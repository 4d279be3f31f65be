// The account of falsely declared wins that Guobiao and Wuhan servers can give. No packet carries it at present.
#pragma once

#include "protocol/packets/hand_result.h"
#include "protocol/wire.h"

namespace mj {

struct CuoHuPlayer {
    UserId iUserId;
    Coins iCuoHuMoney = 0; ///< only in a snapshot
    bool iIsCuoHu = false; ///< the rest travels only when set
    Tiles iHuaCardTb;
    Tiles iHandCardTb;
    Tiles iChiCardTb;
    Tiles iPengCardTb;
    Tiles iMingCardTb; ///< exposed kongs
    Tiles iAnCardTb;   ///< concealed kongs
    std::vector<Fan> iFansTb;
    Tile iCuoHuCard;
    int iCuoHuFan = 0;
    int iQihuFan = 0; ///< the least fan that would have won
};

struct CuoHuInfo {
    bool iStandard = false; ///< the room punishes false wins; the list travels only when set
    std::vector<CuoHuPlayer> iCuoHuResult;

    void wire(Wire& io, bool isReconn);
};

} // namespace mj
