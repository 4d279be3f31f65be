// Breaking up a friend room: the request, the vote, the outcome and the final bill.
#pragma once

#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/wire.h"

#include <array>

namespace mj {

struct FriendLeaveRoomReq {
    static constexpr auto command = Command::FriendLeaveRoomReq;
    UserId iUserId;
    int iRoomId = 0;

    void wire(auto& io) { io.int32(iUserId).filler(Width::Int32, 0).int32(iRoomId); }
};

/// Answers the request, under the same command.
struct FriendLeaveRoomResp {
    static constexpr auto command = Command::FriendLeaveRoomReq;
    UserId iUserId;
    int iStatus = 0; ///< 1 asks for the message to be shown
    std::string iMessage;

    void wire(auto& io) { io.int32(iUserId).int32(iStatus, 0).string(iMessage); }
};

/// Another player asks to leave.
struct FriendLeaveRoomNoti {
    static constexpr auto command = Command::FriendLeaveRoomNotAndOpe;
    UserId iUserId;
    std::string iNick;

    void wire(auto& io) { io.int32(iUserId).string(iNick); }
};

/// The player's vote on that, under the same command.
struct FriendLeaveRoomOpe {
    static constexpr auto command = Command::FriendLeaveRoomNotAndOpe;
    UserId iUserId;
    UserId iOpId;      ///< who asked
    bool iOpt = false; ///< agreed
    int iRoomId = 0;

    void wire(auto& io) { io.int32(iUserId).int32(iOpId).int32(iOpt).int32(iRoomId); }
};

/// The room was dissolved.
struct FriendSureLeaveRoomNot {
    static constexpr auto command = Command::FriendSureLeaveRoomNot;
    UserId iUserId;
    std::string iNick;

    void wire(auto& io) { io.int32(iUserId).string(iNick); }
};

struct PlayerScore {
    UserId id;
    std::string nick;
    Coins battleScore = 0;
};

struct FriendRoomBillResultResp {
    static constexpr auto command = Command::FriendRoomBillResultResp;
    std::array<PlayerScore, PLAYER_COUNT> iPlayerScores; ///< four, however many played
    int iStatus = 0;
    int iRoundNum = 0;
    int iLevel = 0;
    std::int64_t iTime = 0; ///< seconds since 1970
    std::string iBattleId;

    void wire(auto& io) {
        for (PlayerScore& score : iPlayerScores) io.int32(score.id).string(score.nick).int32(score.battleScore, 0);
        io.int32(iStatus).int32(iRoundNum, 0).int32(iLevel, 0).int32(iTime, 0).string(iBattleId);
    }
};

} // namespace mj
