// Words, faces and props at the table. The server echoes each to its sender too.
#pragma once

#include "protocol/coins.h"
#include "protocol/command.h"
#include "protocol/wire.h"

namespace mj {

struct SendChat {
    static constexpr auto command = Command::SendChat;
    std::string iChatInfo;

    void wire(auto& io) { io.string(iChatInfo); }
};

struct UserChat {
    static constexpr auto command = Command::UserChat;
    UserId iUserId;
    std::string iChatInfo;

    void wire(auto& io) { io.int32(iUserId).string(iChatInfo); }
};

struct SendFace {
    static constexpr auto command = Command::SendFace;
    int iFaceType = 0;

    void wire(auto& io) { io.int32(iFaceType); }
};

struct UserFace {
    static constexpr auto command = Command::UserFace;
    UserId iUserId;
    int iFaceType = 0;

    void wire(auto& io) { io.int32(iUserId).int32(iFaceType); }
};

/// Throws a prop at one player. The answer, `UserProp`, comes under the same command.
struct SendProp {
    static constexpr auto command = Command::SendProp;
    UserId a_uid; ///< the sender
    int p_id = 0;
    UserId b_uid; ///< the target

    void wire(auto& io) { io.int32(a_uid).int32(p_id).filler(Width::Int32, 1).int32(b_uid); }
};

struct PropHit {
    UserId tagmid; ///< the target
    int pid = 0;
    int charm = 0;

    void wire(auto& io) { io.int32(tagmid).int32(pid).int32(charm); }
};

struct UserProp {
    static constexpr auto command = Command::UserProp;
    int flag = 1; ///< 0 is a refusal, which carries only `msg`
    std::string msg;
    UserId mid;            ///< the sender
    Coins changeMoney = 0; ///< what the prop cost the sender
    std::vector<PropHit> data;

    bool refused() const { return flag == 0; }

    void wire(auto& io) {
        io.int32(flag);
        if (refused()) {
            io.string(msg);
        } else {
            io.int32(mid).int32(changeMoney).list(Width::Int32, data);
        }
    }
};

} // namespace mj
