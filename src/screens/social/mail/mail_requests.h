// What the mail box and the letter ask of the server. A list and a friend's gift name the player as the server
// expects; the letters' own requests nest their id.
#pragma once

#include "model/constants.h"
#include "protocol/command.h"
#include "protocol/user_id.h"

namespace mj {

struct FriendAwardListRequest {
    static constexpr auto command = WebCommand::GET_FRIEND_AWARD_PHP_REQUEST;
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};

struct MailListRequest {
    static constexpr auto command = WebCommand::MAIL_LIST_PHP_REQUEST;
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};

struct AwardFriendGiftRequest {
    static constexpr auto command = WebCommand::AWARD_FRIEND_GIFT_MONEY_REQUEST;
    UserId mid;
    UserId fmid;
    Timestamp sendtime = 0;
    void json(auto& io) { io("mid", mid.value)("fmid", fmid.value)("sendtime", sendtime); }
};

struct MailIdParam {
    int id = 0;
    void json(auto& io) { io("id", id); }
};

/// Opens a letter: the answer fills it and shows it.
struct MailViewRequest {
    static constexpr auto command = WebCommand::MAIL_VIEW_PHP_REQUEST;
    MailIdParam param;
    void json(auto& io) { io("param", param); }
};

struct MailDelRequest {
    static constexpr auto command = WebCommand::MAIL_DEL_PHP_REQUEST;
    MailIdParam param;
    void json(auto& io) { io("param", param); }
};

/// Collects what a letter carries.
struct MailAwardRequest {
    static constexpr auto command = WebCommand::MAIL_AWARD_PHP_REQUEST;
    MailIdParam param;
    void json(auto& io) { io("param", param); }
};

} // namespace mj
