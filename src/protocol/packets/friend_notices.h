// What the server sends under `FriendPacketBd`: one type for each sub-command, named after it. Where a request has the
// same sub-command, the answer's name ends in "_Rsp".
//
// "From" is the user who acted first (A) and "User" the other (B); the "Str" fields are their friend info as JSON.
// An `iStatus` is 0 for success and negative for a refusal, unless it says otherwise.
#pragma once

#include "protocol/packets/friend_requests.h"

#include <set>

namespace mj {

/// Opens a body with the receiver's id and the sub-command.
template <class P>
Wire& wireFriendNotice(Wire& io, const P&, UserId& receiver) {
    return io.int32(receiver).filler(Width::Int16, static_cast<int>(P::subCommand));
}

/// The same, for a record that does not keep the receiver.
template <class P>
Wire& wireFriendNotice(Wire& io, const P& packet) {
    UserId receiver;
    return wireFriendNotice(io, packet, receiver);
}

/// A sub-command that this client does not know.
struct FriendPacketBd {
    static constexpr auto command = Command::FriendPacketBd;
    FriendCommand iCmd{};

    void wire(auto& io) { io.filler(Width::Int32).int16(iCmd, 0); }
};

/// Someone asks to add the player.
struct Friend_A_Add_B_Tell_B {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_A_Add_B_Tell_B;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;

    void wire(auto& io) { wireFriendNotice(io, *this, iUserId).int32(iFromId, 0).string(iFromStr).string(iUserStr); }
};

/// Which of the two users a packet goes to; that one's id leads the body.
enum class FriendSide { A, B };

/// How something between two users came out.
template <FriendCommand Sub, FriendSide Receiver>
struct FriendOutcome {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;
    int iStatus = 0;
    bool iIsOnline = false; ///< after adding: the new friend is online

    void wire(auto& io) {
        constexpr bool toA = Receiver == FriendSide::A;
        wireFriendNotice(io, *this, toA ? iFromId : iUserId).int32(toA ? iUserId : iFromId, 0);
        io.string(iFromStr).string(iUserStr);
        if (Sub == FriendCommand::Friend_A_Add_B_Rsp_A || Sub == FriendCommand::Friend_A_Add_B_Rsp_B) {
            io.int16(iStatus).int16(iIsOnline);
        } else {
            io.int16(iStatus, 0);
        }
    }
};
using Friend_A_Add_B_Rsp_A = FriendOutcome<FriendCommand::Friend_A_Add_B_Rsp_A, FriendSide::A>;
using Friend_A_Add_B_Rsp_B = FriendOutcome<FriendCommand::Friend_A_Add_B_Rsp_B, FriendSide::B>;
using Friend_A_Del_B_Rsp_A = FriendOutcome<FriendCommand::Friend_A_Del_B_Rsp_A, FriendSide::A>;
using Friend_A_Del_B_Tell_B = FriendOutcome<FriendCommand::Friend_A_Del_B_Tell_B, FriendSide::B>;
/// Its status is -1 for a refusal and -2 when the friend is playing.
using Friend_A_Invite_B_Rsp_A = FriendOutcome<FriendCommand::Friend_A_Invite_B_Rsp_A, FriendSide::A>;

template <FriendCommand Sub>
struct FriendInvitation {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;
    InvitedTable table;

    void wire(auto& io) {
        table.wire(wireFriendNotice(io, *this, iUserId).int32(iFromId, 0).string(iFromStr).string(iUserStr));
    }
};
using Friend_A_Invite_B_Tell_B = FriendInvitation<FriendCommand::Friend_A_Invite_B_Tell_B>;
using Friend_A_Invite_B_Friend_Room_Tell_B = FriendInvitation<FriendCommand::Friend_A_Invite_B_Friend_Room_Tell_B>;

struct Friend_Track_Friend_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Track_Friend;
    UserId iUserId;
    UserId iFriendId;
    std::string iServerIp;
    int iPort = 0;
    int iServerId = 0;
    int iTableId = 0; ///< 0 when the friend sits at no table
    int iPlayerNum = 0;
    int iServerType = 0;
    int iLevel = 0;

    void wire(auto& io) {
        wireFriendNotice(io, *this, iUserId).int32(iFriendId, 0).string(iServerIp).int32(iPort, 0).int32(iServerId, 0);
        io.int32(iTableId, 0).int32(iPlayerNum, 0).int32(iServerType, 0).int32(iLevel, 0);
    }
};

struct FriendRoomInviteBd {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendRoomInviteBd;
    UserId iFromId;
    UserId iUserId;
    std::string iFromStr;
    std::string iUserStr;
    int iRoomId = 0;
    int iRoundNum = 0;
    int iPlayType = 0;

    void wire(auto& io) {
        wireFriendNotice(io, *this, iFromId).int32(iUserId, 0).string(iFromStr).string(iUserStr);
        io.int32(iRoomId, 0).int32(iRoundNum, 0).int32(iPlayType, 0);
    }
};

/// Whom to invite: those who play at the same level or, when there are none, the rest.
struct FriendOnlineRsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendOnlineRsp;
    UserId iUserId;
    std::vector<UserId> iFriendList;
    std::vector<UserId> iPlayerList;

    void wire(auto& io) {
        wireFriendNotice(io, *this, iUserId);
        for (auto* sameLevel : {&iFriendList, &iPlayerList}) {
            std::vector<UserId> otherLevels;
            io.userIds(Width::Int32, *sameLevel).userIds(Width::Int32, otherLevels);
            if (sameLevel->empty()) *sameLevel = std::move(otherLevels);
        }
    }
};

struct Friend_Online_List_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Online_List_Req;
    std::set<UserId> iOnlineFriends;

    void wire(auto& io) {
        std::vector<UserId> ids(iOnlineFriends.begin(), iOnlineFriends.end());
        wireFriendNotice(io, *this).userIds(Width::Int32, ids);
        iOnlineFriends.insert(ids.begin(), ids.end());
    }
};

template <FriendCommand Sub>
struct FriendPresence {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = Sub;
    UserId id;
    std::string name;

    void wire(auto& io) { wireFriendNotice(io, *this).int32(id, 0).string(name); }
};
using Friend_Login = FriendPresence<FriendCommand::Friend_Login>;
using Friend_Logout = FriendPresence<FriendCommand::Friend_Logout>;

struct Friend_Enter_Friend_Channel_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Enter_Friend_Channel;
    std::vector<UserId> iMemberList;
    int iStatus = 0; ///< 1 when the channel is full
    int iRoomNum = 0;

    void wire(auto& io) {
        wireFriendNotice(io, *this).userIds(Width::Int32, iMemberList).int16(iStatus, 0).int32(iRoomNum, 0);
    }
};

struct Friend_Leave_Friend_Channel_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Leave_Friend_Channel;
    static constexpr int iStatus = 1;

    void wire(auto& io) { wireFriendNotice(io, *this); }
};

struct Friend_Add_Channel_Friend_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Add_Channel_Friend;
    std::vector<UserId> iSuccessList;
    std::vector<UserId> iFailList;
    int iStatus = 0; ///< 1 when the player's friend list is full

    void wire(auto& io) {
        wireFriendNotice(io, *this).userIds(Width::Int32, iSuccessList).userIds(Width::Int32, iFailList);
        io.int16(iStatus, 0);
    }
};

/// Someone else in the channel added the player, whose friend list has changed.
struct Friend_Add_Channel_Friend_Resp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Add_Channel_Friend_Resp;
    std::string iNick;

    void wire(auto& io) { wireFriendNotice(io, *this).string(iNick); }
};

/// Someone in the channel asks to add the player.
struct Friend_Face_Add_Notice {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Face_Add_Notice;
    UserId iFromId;
    std::string iFromNick;

    void wire(auto& io) { wireFriendNotice(io, *this).int32(iFromId).string(iFromNick); }
};

struct Friend_Add_Phone_Friend_Rsp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::Friend_Add_Phone_Friend;
    std::vector<UserId> iSuccessList;
    std::vector<UserId> iFailList;

    void wire(auto& io) {
        wireFriendNotice(io, *this).userIds(Width::Int32, iSuccessList).userIds(Width::Int32, iFailList);
    }
};

/// A player tipped the room master.
struct FriendRoomRewardMasterResp {
    static constexpr auto command = Command::FriendPacketBd;
    static constexpr auto subCommand = FriendCommand::FriendRoomRewardMasterResp;
    UserId iGiverId;
    UserId iMasterId;
    Coins iTaiFee = 0;
    int iRoomId = 0;
    std::optional<RewardNames> iInfo; ///< nothing when the names could not be read

    void wire(auto& io) {
        wireFriendNotice(io, *this).int32(iGiverId).int32(iMasterId).int32(iTaiFee, 0).int32(iRoomId, 0);
        jsonText(io, iInfo);
    }
};

} // namespace mj
