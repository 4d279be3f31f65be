// Private messages between friends. Times are seconds since 1970.
#pragma once

#include "protocol/command.h"
#include "protocol/wire.h"

namespace mj {

struct Friend_Chat_A_Send_B {
    static constexpr auto command = Command::FriendChatPacketBd;
    static constexpr auto subCommand = FriendChatCommand::Friend_Chat_A_Send_B;
    UserId iSenderId;
    UserId iReceiverId;
    std::int64_t iMsgTime = 0;
    std::string iMsgContent;

    void wire(auto& io) {
        io.int32(iSenderId).filler(Width::Int16, static_cast<int>(subCommand));
        io.int32(iReceiverId).int32(iMsgTime).string(iMsgContent);
    }
};

/// A message for the player.
struct Friend_Chat_A_Send_B_Rep_B {
    static constexpr auto command = Command::FriendChatPacketBd;
    static constexpr auto subCommand = FriendChatCommand::Friend_Chat_A_Send_B_Rep_B;
    UserId iSenderId;
    UserId iReceiverId;
    std::int64_t iMsgTime = 0;
    std::string iMsgContent;

    void wire(auto& io) {
        io.int32(iReceiverId).filler(Width::Int16, static_cast<int>(subCommand));
        io.int32(iSenderId).int32(iMsgTime, 0).string(iMsgContent);
    }
};

/// The receipt for the player's own message.
struct Friend_Chat_A_Send_B_Rep_A {
    static constexpr auto command = Command::FriendChatPacketBd;
    static constexpr auto subCommand = FriendChatCommand::Friend_Chat_A_Send_B_Rep_A;
    UserId iSenderId;
    UserId iReceiverId;
    std::int64_t iClientTime = 0; ///< the time that the message carried
    std::int64_t iMsgTime = 0;    ///< the server's
    std::string iMsgContent;
    int iStatus = 0;

    void wire(auto& io) {
        io.int32(iSenderId).filler(Width::Int16, static_cast<int>(subCommand)).int32(iReceiverId);
        io.int32(iClientTime, 0).int32(iMsgTime, 0).filler(Width::Int32).string(iMsgContent).int32(iStatus);
    }
};

/// A sub-command that this client does not know.
struct FriendChatPacketBd {
    static constexpr auto command = Command::FriendChatPacketBd;
    FriendChatCommand iCmd{};

    void wire(auto& io) { io.filler(Width::Int32).int16(iCmd, 0); }
};

} // namespace mj
