// What the rank page and the player card ask of the server.
#pragma once

#include "protocol/command.h"
#include "protocol/user_id.h"

namespace mj {

/// Places `pstart` to `pend` of a board, counted from 1. Each board asks on a command of its own.
template <WebCommand Command>
struct RankListRequest {
    static constexpr auto command = Command;
    int type = 1;
    int pstart = 1;
    int pend = 10;
    void json(auto& io) { io("type", type)("pstart", pstart)("pend", pend); }
};

struct PeakAwardRequest {
    static constexpr auto command = WebCommand::RANK_DIANFENG_GET_AWARD_PHP_REQUEST;
    void json(auto& /*io*/) {}
};

/// Another player's profile; the id takes the place of the player's own in the request.
struct PlayerInfoRequest {
    static constexpr auto command = WebCommand::USERINFO_PHP_REQUEST;
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};

} // namespace mj
