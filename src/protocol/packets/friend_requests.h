// What the client sends under `FriendPacketBd`: one type for each sub-command, named after it.
//
// "From" is the user who acted first (A) and "User" the other (B); the "Str" fields are their friend info as JSON.
#pragma once

#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/game_type.h"
#include "protocol/json_text.h"
#include "protocol/wire.h"

namespace mj {

/// Opens the body of a request with its sub-command.
template <class P>
Wire& wireFriendRequest(Wire& io, const P&) {
    return io.filler(Width::Int16, static_cast<int>(P::subCommand));
}

/// A request whose sub-command has no body.
struct FriendPacketReq {
    static constexpr auto command = Command::FriendPacketBd;
    FriendCommand iSubCmd{};

    void wire(auto& io) { io.int16(iSubCmd, 0); }
};

template <FriendCommand Sub>
struct FriendAsk {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iFromId).int32(iUserId).string(iFromStr).string(iUserStr);
    }
};
using Friend_A_Add_B_A_Req = FriendAsk<FriendCommand::Friend_A_Add_B_A_Req>;
using Friend_A_Del_B_A_Req = FriendAsk<FriendCommand::Friend_A_Del_B_A_Req>;

template <FriendCommand Sub>
struct FriendAnswer {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;
    int iStatus = 0; ///< 0 accepts, -1 refuses

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iFromId).int32(iUserId).string(iFromStr).string(iUserStr).int16(iStatus);
    }
};
using Friend_A_Add_B_B_Req = FriendAnswer<FriendCommand::Friend_A_Add_B_B_Req>;
using Friend_A_Invite_B_B_Req = FriendAnswer<FriendCommand::Friend_A_Invite_B_B_Req>;

/// The table that an invitation is to.
struct InvitedTable {
    GameType iGameType{};
    int iPlayType = 0;
    int iRoomId = 0;
    int iLevel = 0;
    std::string iGameName;
    int iFriendRoomId = 0; ///< the friend room's number, else 0

    void wire(auto& io) {
        io.int32(iGameType, 0).int32(iPlayType, 0).int32(iRoomId, 0).int32(iLevel, 0);
        io.string(iGameName).int32(iFriendRoomId, 0);
    }
};

struct Friend_A_Invite_B_A_Req {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_A_Invite_B_A_Req;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;
    InvitedTable table;

    void wire(auto& io) {
        table.wire(wireFriendRequest(io, *this).int32(iFromId).int32(iUserId).string(iFromStr).string(iUserStr));
    }
};

/// Asks where a friend plays.
struct Friend_Track_Friend {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Track_Friend;
    UserId iUserId;
    UserId iFriendId;

    void wire(auto& io) { wireFriendRequest(io, *this).int32(iUserId).int32(iFriendId); }
};

/// Asks whom to invite to a table of this level.
struct FriendOnlineReq {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendOnlineReq;
    UserId iUserId;
    int iLevel = 0;

    void wire(auto& io) { wireFriendRequest(io, *this).int32(iUserId).int32(iLevel); }
};

/// Asks which friends are online.
struct Friend_Online_List_Req {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Online_List_Req;
    UserId iUserId;

    void wire(auto& io) { wireFriendRequest(io, *this).int32(iUserId); }
};

/// A channel is where people who sit together meet, by a number they agree on, to add each other.
template <FriendCommand Sub>
struct FriendChannelMove {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId iUserId;
    int iRoomNum = 0;

    void wire(auto& io) { wireFriendRequest(io, *this).int32(iUserId).int32(iRoomNum); }
};
using Friend_Enter_Friend_Channel = FriendChannelMove<FriendCommand::Friend_Enter_Friend_Channel>;
using Friend_Leave_Friend_Channel = FriendChannelMove<FriendCommand::Friend_Leave_Friend_Channel>;

struct Friend_Add_Channel_Friend {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Add_Channel_Friend;
    UserId iUserId;
    std::string iNick;
    std::vector<UserId> iMemberList;

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iUserId).string(iNick).userIds(Width::Int32, iMemberList);
    }
};

struct Friend_Add_Phone_Friend {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Add_Phone_Friend;
    UserId iUserId;
    std::string iNick;
    std::vector<UserId> iContactList;

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iUserId).string(iNick).userIds(Width::Int32, iContactList);
    }
};

struct FriendRoomInvitee {
    UserId iUserId;
    std::string iUserStr;

    void wire(auto& io) { io.int32(iUserId).string(iUserStr); }
};

struct FriendRoomInviteReq {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendRoomInviteReq;
    UserId iFromId;
    std::string iFromStr;
    int iRoomId = 0;
    int iRoundNum = 0;
    int iPlayType = 0;
    std::vector<FriendRoomInvitee> iPlayers;

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iFromId).string(iFromStr).int32(iRoomId).int32(iRoundNum).int32(iPlayType);
        io.list(Width::Int32, iPlayers);
    }
};

/// Who tipped the room master, and the master, by their nicknames.
struct RewardNames {
    std::string giverName;
    std::string receiverName;

    void json(auto& io) { io("giverName", giverName)("receiverName", receiverName); }
    bool operator==(const RewardNames&) const = default;
};

/// Tells the table of a tip to the room master.
struct FriendRoomRewardMasterReq {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendRoomRewardMasterReq;
    UserId iGiverId;
    UserId iReceiverId;
    Coins iTaiFee = 0;
    int iRoomId = 0;
    std::vector<UserId> iIdList; ///< the other players to tell
    RewardNames iInfo;

    void wire(auto& io) {
        wireFriendRequest(io, *this).int32(iGiverId).int32(iReceiverId).int32(iTaiFee).int32(iRoomId);
        jsonText(io.userIds(Width::Int32, iIdList), iInfo);
    }
};

} // namespace mj
