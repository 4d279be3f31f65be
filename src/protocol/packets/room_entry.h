// The ways into a room and out of it, and the server's answers.
#pragma once

#include "base/enum_from.h"
#include "protocol/command.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_config.h"

namespace mj {

/// Who is entering. Every way into a room carries it.
struct RoomLogin {
    std::string iUserInfoJson; ///< shown to the other players
    std::string iMtKey;        ///< the session key
    int iOriginAPI = 0;
    int iVersion = 0;
    std::string iVersionName;

    void wire(auto& io) { wireClient(io.string(iUserInfoJson).secret(iMtKey)); }
    void wireKeyFirst(auto& io) { wireClient(io.secret(iMtKey).string(iUserInfoJson)); }
    void wireClient(auto& io) { io.int32(iOriginAPI).int32(iVersion).string(iVersionName); }
};

/// Any table of a rule set.
struct JoinGameReq {
    static constexpr auto command = Command::JoinGameReq;
    GameType iGameType{};
    Coins iMoney = 0;
    RoomLogin login;
    bool iChangeDesk = false;
    bool iQuickStart = false;

    void wire(auto& io) {
        login.wire(io.int32(iGameType).int32(iMoney).filler(Width::Int32, 7).filler(Width::Int16, 3));
        io.int16(iChangeDesk).int16(iQuickStart);
    }
};

/// One particular table.
struct QuickLoginRoomByIdReq {
    static constexpr auto command = Command::QuickLoginRoomByIdReq;
    int iRoomId = 0;
    UserId iUserId;
    RoomLogin login;
    bool iQuickStart = false;

    void wire(auto& io) {
        login.wireKeyFirst(io.int32(iRoomId).int32(iUserId));
        io.int16(iQuickStart);
    }
};

/// Any table of a level, or a friend room by its number.
struct QuickLoginRoomByLevelReq {
    static constexpr auto command = Command::QuickLoginRoomByLevelReq;
    int iLevel = 0;
    Coins iMoney = 0;
    RoomLogin login;
    int iRoomId = 0; ///< the friend room's number, else 0

    void wire(auto& io) {
        login.wire(io.int16(iLevel).int32(iMoney).filler(Width::Int32, 0).filler(Width::Int16, 3));
        io.filler(Width::Int16).filler(Width::Int16).int32(iRoomId, 0);
    }
};

/// Opens a friend room and enters it.
struct FriendCreateRoomReq {
    static constexpr auto command = Command::FriendCreateRoomReq;
    int iLevel = 0;
    Coins iChip = 0;
    RoomLogin login;
    int iLoginWay = 0; ///< the account type
    bool iReady = false;
    int iRoundNum = 0;
    int iPlayType = 0;
    int iBasePoint = 0;
    bool iHuan3 = false;
    bool iDingQue = false;    ///< the piao flag outside Sichuan
    std::vector<int> iExtend; ///< the rule set's options

    void wire(auto& io) {
        login.wire(io.int16(iLevel).int32(iChip).filler(Width::Int32, 7).filler(Width::Int16, 0));
        io.int16(iLoginWay).int16(iReady).filler(Width::Int16, iLevel).int16(iRoundNum).int16(iPlayType);
        io.int16(iBasePoint).filler(Width::Int16).byte(iHuan3).byte(iDingQue);
        io.list(Width::Int16, iExtend, [&](int& option) { io.int32(option); });
    }
};

enum class ChangeDeskType { Change = 0, Down = 1, Up = 2 };

constexpr auto enumValues(ChangeDeskType) {
    return enumsFromTo<ChangeDeskType::Change, ChangeDeskType::Up>();
}

struct ChangeDeskReq {
    static constexpr auto command = Command::ChangeDeskReq;
    ChangeDeskType iChangeType = ChangeDeskType::Change;
    bool iQuickStart = true;

    void wire(auto& io) { io.int32(iChangeType, 0).int32(iQuickStart, 1); }
};

struct ChangeDeskErr {
    static constexpr auto command = Command::ChangeDeskErr;
    int iRect = 0; ///< -1 asks for the message to be shown
    std::string iMsg;

    void wire(auto& io) { io.int32(iRect, 0).string(iMsg); }
};

/// The player has a seat, and is not ready yet. `RoomInfoBd` follows.
struct LoginRoomRsp {
    static constexpr auto command = Command::LoginRoomRsp;
    TableConfig iConfig;
    ServerSeat iMySeatId;
    Coins iMyMoney = 0;
    std::vector<SeatedPlayer> iPlayersInfo;

    void wire(Wire& io);
};

struct RoomInfoBd {
    static constexpr auto command = Command::RoomInfoBd;
    GameType iGameType{};
    int iLevel = 0;
    int iTableType = 0; ///< the server's own code for the rules
    int iTableId = 0;
    std::string iRoomName;
    int iFanLeast = 0;
    int iUnknown = 0;
    std::chrono::seconds iObTime{}; ///< to look at the dealt tiles

    // All but Sichuan
    int iExtra1 = 0; ///< the red-dragon kong rule
    int iExtra2 = 0; ///< the open-hand fan rule

    // Sichuan
    int iDaoJu = 0;
    std::optional<int> iPlayType; ///< `ScmjPlayType` bits
    Tile iAddFanCard;
    std::optional<bool> iOpenBankrupt;

    /// The packet's own game type chooses the layout, so it reads right even before the table has plugged in its set.
    void wire(Wire& io);
};

struct LoginRoomErr {
    static constexpr auto command = Command::LoginRoomErr;
    LoginRoomErrType iErrType{};
    int iTableId = 0;             ///< with LOGIN_ROOM_ERROR
    GameType iGameType{};         ///< with NOT_ENOUGH_MONEY
    Coins iNeedMoney = 0;         ///< with NOT_ENOUGH_MONEY
    std::chrono::seconds iTime{}; ///< with FANG_CHEN_MI: until play is allowed again

    void wire(auto& io) {
        io.int32(iErrType, 0);
        if (iErrType == LoginRoomErrType::LOGIN_ROOM_ERROR) io.int32(iTableId);
        if (iErrType == LoginRoomErrType::NOT_ENOUGH_MONEY) io.int32(iGameType).int32(iNeedMoney);
        if (iErrType == LoginRoomErrType::FANG_CHEN_MI) io.int32(iTime);
    }
};

struct LoginRoomOtherErr {
    static constexpr auto command = Command::LoginRoomOtherErr;
    int iErrType = 0;

    void wire(auto& io) { io.int32(iErrType); }
};

/// No such room.
struct LoginRoomServerErr {
    static constexpr auto command = Command::LoginRoomServerErr;

    void wire(auto& io) {
        std::string unused;
        io.string(unused);
    }
};

struct LogoutRoomReq {
    static constexpr auto command = Command::LogoutRoomReq;
};

/// Decodes to no record: the command is all there is.
struct LogoutRoomRsp {
    static constexpr auto command = Command::LogoutRoomRsp;
};

} // namespace mj
