// How a table is set up, as told on entering it and on coming back to it.
#pragma once

#include "protocol/coins.h"
#include "protocol/game_type.h"
#include "protocol/wire.h"

#include <array>
#include <optional>

namespace mj {

struct FriendRoomInfo {
    int iRoomId = 0; ///< the number that players type to join
    int iTableId = 0;
    UserId iUserId; ///< the room master
    int iMahjongCode = 0;
    int iRoundNum = 0; ///< the hands that the room was opened for
    int iPlayType = 0;
    Coins iDi = 0;
    bool iIsHuan3 = false;
    std::array<int, 10> iExtra{};
    int iRoundCount = 0;  ///< the hand in play, from 1
    Coins iRealMoney = 0; ///< the player's coins, since `iMyMoney` holds the score here
    /// Kept by the client once the series' bill has come, which counts the series as played through: the hands that
    /// were really played, as the server counted them last. Not on the wire; a new hand's start drops it.
    std::optional<int> iRealRoundCount;

    void wire(Wire& io);
};

/// One player's scores in the hands that a friend room has played so far.
struct FriendRoomBillEntry {
    UserId id;
    ServerSeat seatId;
    std::vector<Coins> battleScoreList;

    void wire(Wire& io);
};

/// What a Shanghai hand is played for. A value the server left out is −1, which the table does not show.
struct ShanghaiStakes {
    int iSH_LeZi = -1;        ///< the cap on points
    int iSH_DiFen = -1;       ///< base points
    int iSH_HuaZhi = -1;      ///< the value of a flower
    int iSH_HuangZhuang = -1; ///< drawn hands that still double a win
    int iSH_KaiBao = -1;      ///< 1 when the dice double this hand, any other value when they do not

    void wire(Wire& io);
};

struct TableConfig {
    GameType iGameType{};
    int iPlayType = 0;
    Coins iDi = 0;                   ///< base stake
    Coins iTai = 0;                  ///< table fee
    int iTotalQuan = 0;              ///< wind rounds in a game
    std::chrono::seconds iOutTime{}; ///< to discard
    std::chrono::seconds iOpTime{};  ///< to answer an offer
    int iStandard = 0;               ///< Guobiao
    int iRoomId = 0;
    std::optional<FriendRoomInfo> iFriendRoomInfo; ///< set in a friend room, and only there
    std::vector<FriendRoomBillEntry> iFriendRoomBillInfo;

    // Only in a snapshot
    int iCurQuan = 0;        ///< the prevailing wind, 0 East to 3 North
    int iLevel = 0;          ///< Guangdong
    ShanghaiStakes shanghai; ///< Shanghai

    bool isFriendRoom() const { return iFriendRoomInfo.has_value(); }

    /// The block that ends both `LoginRoomRsp` and `ReconnSuccess`.
    void wireFriendRoom(Wire& io);
};

/// What one of Sichuan's rule flags adds to the play type: 1 sets its bit, any other value is masked with it.
constexpr int scmjFlagBit(int flag, int bit) {
    return flag == 1 ? bit : flag & bit;
}

/// One bit of a Sichuan play type, which travels as a flag of its own. Gives the bit as written or read.
int wireScmjFlag(Wire& io, Width width, int playType, int bit);

} // namespace mj
