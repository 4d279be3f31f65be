// The start of a hand: the deal, the flowers, and the swap and suit choice that some rules hold before play.
#pragma once

#include "protocol/command.h"
#include "protocol/packets/table_config.h"

#include <map>

namespace mj {

struct DealCardBd {
    static constexpr auto command = Command::DealCardBd;
    int iShaiziNum = 0;          ///< the dice
    std::optional<int> iCurQuan; ///< the prevailing wind, 0 East to 3 North; Shanghai and Sichuan send none
    ServerSeat iBankSeatId;      ///< stays 0 in Guangdong, which names the banker by user id
    Tiles iHandCards;            ///< flowers included
    Tiles iBuhuaCards;           ///< the tiles that replace those flowers, in order

    // Guangdong
    std::map<UserId, int> iGD_FengInfos; ///< each player's wind
    int iGD_DicNum = 0;
    int iGD_DicFlag = 0;
    UserId iGD_BankUserId;
    int iGD_QuanNum = 0;

    // Shanghai
    ShanghaiStakes shanghai;
    int iSH_ShaiziNum1 = 0;
    int iSH_ShaiziNum2 = 0;

    // Wuhan
    Tile iLaiZi; ///< the wild tile

    // Sichuan
    Tile iAddFanCard;
    Coins iTai = 0;

    void wire(Wire& io, GameType rules);
};

struct HuaInfo {
    UserId iUserId;
    Tiles iHuaCards;
};

/// Follows the deal at once, with the flowers that each player was dealt.
struct GameStartBd {
    static constexpr auto command = Command::GameStartBd;
    std::array<HuaInfo, PLAYER_COUNT> iHuaInfos;

    void wire(auto& io) {
        for (HuaInfo& info : iHuaInfos) io.int32(info.iUserId).tiles(Width::Int32, info.iHuaCards);
    }
};

/// The time to look at the dealt tiles starts. Decodes to no record.
struct ObserverCardBd {
    static constexpr auto command = Command::ObserverCardBd;
};

struct SwapCardStartBd {
    static constexpr auto command = Command::SwapCardStartBd;
    int iHuanNum = 0; ///< how many tiles to swap
    std::chrono::seconds iHuanTime{};
    Tiles iHuanCards; ///< the server's suggestion, `iHuanNum` of them

    void wire(auto& io) {
        io.byte(iHuanNum).byte(iHuanTime).repeat(iHuanNum, iHuanCards, [&](Tile& tile) { io.byte(tile); });
    }
};

struct SwapCardReq {
    static constexpr auto command = Command::SwapCardReq;
    Tiles cards;

    void wire(auto& io) { io.hand(Width::Byte, cards); }
};

struct SwapCardRsp {
    static constexpr auto command = Command::SwapCardRsp;
    Tiles iHandCards;     ///< the hand after the swap
    Tiles iExchangeCards; ///< the tiles received

    void wire(auto& io) { io.hand(Width::Byte, iHandCards).hand(Width::Byte, iExchangeCards); }
};

struct DingQueStartBd {
    static constexpr auto command = Command::SERVER_CMD_DINGQUE_START;
    DingQueType iDingQueSuggest = DingQueType::WAN;

    void wire(auto& io) { io.byte(iDingQueSuggest, 0); }
};

struct DingQueSelectReq {
    static constexpr auto command = Command::CLIENT_CMD_DINGQUE_SELECT;
    DingQueType iQueType = DingQueType::NONE;

    void wire(auto& io) { io.byte(iQueType); }
};

struct QueInfo {
    UserId iUserId;
    DingQueType iQueType = DingQueType::NONE;

    void wire(auto& io) { io.int32(iUserId, 0).byte(iQueType); }
};

struct DingQueResultBd {
    static constexpr auto command = Command::SERVER_CMD_DINGQUE_RESULT;
    std::vector<QueInfo> iQueInfos;

    void wire(auto& io) { io.list(Width::Byte, iQueInfos); }
};

/// A tester asks the server to report every seat's hand at the player's table.
struct RobotCardsReq {
    static constexpr auto command = Command::RobotCardsBd;

    void wire(auto& /*io*/) {}
};

/// Everyone's hand, for test builds.
struct RobotCardsBd {
    static constexpr auto command = Command::RobotCardsBd;
    std::map<UserId, Tiles> iCardsInfo;

    void wire(Wire& io);
};

} // namespace mj
