// What the player's own page asks of the server.
#pragma once

#include "base/json_fields.h"
#include "protocol/command.h"

#include <optional>
#include <string>

namespace mj {

struct UserInfoRequest {
    static constexpr auto command = WebCommand::USERINFO_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

/// Only what was changed is named.
struct ModifyUserInfoRequest {
    static constexpr auto command = WebCommand::MODIFY_USERINFO_PHP_REQUEST;
    std::optional<std::string> nick;
    std::optional<int> sex;
    std::optional<int> tid;
    void json(auto& io) { io("nick", nick)("sex", sex)("tid", tid); }

    bool empty() const { return !nick && !sex && !tid; }
};

struct UserBestDataRequest {
    static constexpr auto command = WebCommand::USER_BEST_DATA_REQUEST;
    int gid = 0;
    void json(auto& io) { io("gid", gid); }
};

/// A page of the log of packets received (`Get`) or sent, entries `pstart` to `pend` counted from 1.
template <WebCommand Command>
struct RedPacketLogRequest {
    static constexpr auto command = Command;
    int pstart = 1;
    int pend = 10;
    void json(auto& io) { io("pstart", pstart)("pend", pend); }
};

struct RedPacketSendDetailRequest {
    static constexpr auto command = WebCommand::RED_PACKET_SENDDETAIL_PHP_REQUEST;
    int id = 0;
    void json(auto& io) { io("id", id); }
};

} // namespace mj
