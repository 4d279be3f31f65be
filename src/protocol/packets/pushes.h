// News that reaches the player anywhere: coin changes, web pushes, the marquee and red packets.
#pragma once

#include "base/json.h"
#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/wire.h"

namespace mj {

struct FreshMoneyReq {
    static constexpr auto command = Command::FreshMoneyReq;
    UserId iUserId;

    void wire(auto& io) { io.filler(Width::Int32, 1).filler(Width::Int16, 1).int32(iUserId); }
};

struct FreshMoneyRsp {
    static constexpr auto command = Command::FreshMoneyRsp;
    UserId iUserId;
    int iRet = 0; ///< the counters travel only with 0
    Coins iMoney = 0;
    int iExp = 0;
    int iLevel = 0;
    int iWintimes = 0;
    int iLosetimes = 0;
    int iDrawtimes = 0;

    void wire(auto& io) {
        io.int32(iUserId).filler(Width::Int16).byte(iRet);
        if (iRet != 0) return;
        io.int32(iMoney, 0)
            .int32(iExp, 0)
            .int32(iLevel, 0)
            .int32(iWintimes, 0)
            .int32(iLosetimes, 0)
            .int32(iDrawtimes, 0);
    }
};

/// The player's coins changed outside a hand.
struct FreshMoneyBd {
    static constexpr auto command = Command::FreshMoneyBd;
    UserId iUserId;
    Json iInfoTb; ///< an empty object when the text was no JSON

    void wire(Wire& io);
};

/// Asks the table to tell everyone the player's new coins.
struct NoticeMoneyChangeReq {
    static constexpr auto command = Command::NoticeMoneyChangeReq;
    UserId iUserId;

    void wire(auto& io) { io.int32(iUserId); }
};

struct NoticeMoneyChangeRsp {
    static constexpr auto command = Command::NoticeMoneyChangeRsp;
    /// One player's new amount.
    struct Entry {
        UserId iUserId;
        Coins iMoney = 0;
        bool operator==(const Entry&) const = default;
    };
    /// Each travels as a text with "UID" and "MONEY"; one that is no such text, or names no user id, is passed over.
    std::vector<Entry> iUserInfos;

    void wire(Wire& io);
};

/// A push from the web side.
struct TramissionBd {
    static constexpr auto command = Command::TramissionBd;
    int type = 0;
    Json iInfoTb; ///< its "act" says what happened; an empty object when the text was no JSON

    void wire(Wire& io);
};

struct GlobalNotice {
    static constexpr auto command = Command::GlobalNotice;
    int iType = 0;
    int iPlayTimes = 0;
    std::string iMsg;
    int iPriority = 0;
    std::string iJsonStr;

    void wire(auto& io) { io.int32(iType).int32(iPlayTimes).string(iMsg).int32(iPriority).string(iJsonStr); }
};

struct RedPacketGrabReq {
    static constexpr auto command = Command::RedPacketGrabReq;
    UserId iFromId;
    int iPacketId = 0;
    UserId iUserId;
    int iApi = 0;

    void wire(auto& io) { io.int32(iFromId).int32(iPacketId).int32(iUserId).int32(iApi); }
};

/// A new red packet, or how the player's grab for one came out.
struct RedPacketBd {
    static constexpr auto command = Command::RedPacketBd;
    UserId iUserId;
    RedPacketCommand iCmd{};
    UserId iFromId;
    int iPacketId = 0;
    std::string iJsonStr; ///< of a new one
    int iPacketType = 0;  ///< of a grab
    Coins iMoney = 0;     ///< of a grab

    void wire(auto& io) {
        io.int32(iUserId).int16(iCmd, 0);
        switch (iCmd) {
        case RedPacketCommand::RedPacketNew: io.int32(iFromId, 0).int32(iPacketId, 0).string(iJsonStr); break;
        case RedPacketCommand::RedPacketAwardSuccess:
        case RedPacketCommand::RedPacketAgain:
        case RedPacketCommand::RedPacketNotExist:
        case RedPacketCommand::RedPacketOver:
            io.int32(iPacketId, 0).int32(iPacketType, 0).int32(iFromId, 0).int32(iMoney, 0);
            break;
        }
    }
};

} // namespace mj
