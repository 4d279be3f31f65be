// The packets that keep a connection alive and sign it in to the lobby.
#pragma once

#include "protocol/command.h"
#include "protocol/game_type.h"
#include "protocol/wire.h"

namespace mj {

struct HeatBeatReq {
    static constexpr auto command = Command::HeatBeatReq;
};

struct HeatBeatRsp {
    static constexpr auto command = Command::HeatBeatRsp;
};

/// Servers do not wait for this: the web-API login signs the connection in.
struct LoginLobbyReq {
    static constexpr auto command = Command::LoginLobbyReq;
    UserId iUserId;
    int iUserStatus = 0;
    int iOriginAPI = 0;
    std::string iVersionName;
    std::string iUserName;

    void wire(auto& io) {
        io.int32(iUserId).int16(iUserStatus).int32(iOriginAPI).string(iVersionName).string(iUserName);
    }
};

/// The table at which the player still has a seat.
struct ReconnInfo {
    int iRoomId = 0;
    int iSid = 0;
    std::string iRoomIp;
    int iRoomPort = 0;
    int iIsMatch = 0;
    std::string iMatchId;
    int iMatchType = 0;
    GameType iGameType{};

    void wire(auto& io) {
        io.int32(iRoomId).int32(iSid).string(iRoomIp).int32(iRoomPort);
        io.int32(iIsMatch).string(iMatchId).int32(iMatchType).int32(iGameType);
    }
};

/// Follows the web-API login's reply unprompted.
struct LoginLobbyRsp {
    static constexpr auto command = Command::LoginLobbyRsp;
    std::optional<ReconnInfo> reConnInfo;

    void wire(auto& io) {
        std::vector<UserId> unused;
        io.userIds(Width::Int32, unused).filler(Width::Int32).optional(Width::Int32, reConnInfo);
    }
};

struct LogoutLobbyReq {
    static constexpr auto command = Command::LogoutLobbyReq;
};

struct LobbyOnlineReq {
    static constexpr auto command = Command::LobbyOnlineReq;
};

struct LobbyOnlineRsp {
    static constexpr auto command = Command::LobbyOnlineRsp;
};

/// The account was put out of the lobby.
struct LobbyKickOutBd {
    static constexpr auto command = Command::LobbyKickOutBd;
};

} // namespace mj
