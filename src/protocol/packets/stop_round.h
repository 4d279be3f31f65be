// The packets that settle a hand and end a game.
#pragma once

#include "protocol/command.h"
#include "protocol/game_type.h"
#include "protocol/packets/hand_result.h"
#include "protocol/wire.h"

namespace mj {

/// The end of a hand everywhere but in Sichuan. It travels under one of three commands.
struct StopRoundBd {
    static constexpr Command commandFor(GameType rules) {
        switch (rules) {
        case GameType::GDMJ: return Command::GD_StopRoundBd;
        case GameType::SHMJ: return Command::SH_StopRoundBd;
        case GameType::GBMJ:
        case GameType::HBMJ:
        case GameType::WHMJ:
        case GameType::CSMJ:
        case GameType::SCXZMJ:
        case GameType::SCXLMJ: return Command::GB_StopRoundBd;
        }
        return Command::GB_StopRoundBd;
    }
    int iPlayType = 0; ///< in Guangdong it chooses the form of a won hand
    int iType = 0;     ///< 0 is a drawn hand; the players' `iHuType` travels only with 1 and 2
    HandResult iResult;

    bool isDrawn() const { return iType == 0; }

    void wire(Wire& io, GameType rules);
};

struct ScLoss {
    UserId iUserId;
    Coins iTurnMoney = 0; ///< negative
};

struct ScHuInfo {
    UserId iUserId;
    int iExp = 0;
    int iLevel = 0;
    ScHuType iHuType = ScHuType::OnDiscard;
    Tile iHuCard;
    std::vector<ScLoss> iLoseInfos;
    std::string iFanStr;
    int iFanNum = 0;
    std::vector<std::string> iFanExtra;
    int iFanAllNum = 0;
    bool iQiangGangHu = false;
    Coins iHjzyMoney = 0; ///< kong money passed on to the winner
    Coins iTurnMoney = 0; ///< without that

    void wire(Wire& io);
};

/// Sichuan: the wins on one tile are settled, and the hand goes on.
struct StopRoundScGameBd {
    static constexpr auto command = Command::SERVER_BROADCAST_STOP_ROUND_SC_GAME;
    std::vector<ScHuInfo> iHuInfos;

    void wire(auto& io) { io.list(Width::Int16, iHuInfos); }
};

/// Sichuan: the end of the hand.
struct StopRoundScEndBd {
    static constexpr auto command = Command::SERVER_BROADCAST_STOP_ROUND_SC_END;
    HandResult iResult;

    void wire(Wire& io);
};

struct FinalStanding {
    UserId iUserId;
    Coins iTurnMoney = 0;
    Coins iMoney = 0;
    int iStatus = 1;
};

/// The game is over. The client cares only that it came.
struct StopGameBd {
    static constexpr auto command = Command::StopGameBd;
    std::array<FinalStanding, PLAYER_COUNT> standings;

    void wire(auto& io) {
        for (auto& each : standings)
            io.int32(each.iUserId).int32(each.iTurnMoney).int32(each.iMoney).int16(each.iStatus);
    }
};

} // namespace mj
