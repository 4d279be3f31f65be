/*
 * Picks the time-out text for a web command in a single switch and keeps no state.
 */
#include "net/socket_tip.h"

namespace mj {

// The views point at string literals, which live as long as the program, so a caller may keep one
// without copying.
std::string_view SocketTip(WebCommand command) {
    switch (command) {
    case WebCommand::LOGIN_PHP_REQUEST: return "登录超时";
    case WebCommand::USERINFO_PHP_REQUEST: return "获取信息超时";
    case WebCommand::NOTICE_PHP_REQUEST: return "获取公告超时";
    case WebCommand::NEW_PAY_PHP_REQUEST: return "获取商品超时";
    case WebCommand::UPDATE_PHP_REQUEST: return "获取更新信息超时";
    case WebCommand::REGISTER_SECURITY_CODE_PHP_REQUEST: return "获取验证码超时";
    case WebCommand::RANK_DIANFENG_PHP_REQUEST:
    case WebCommand::RANK_ZHANSHEN_PHP_REQUEST:
    case WebCommand::RANK_TUHAO_PHP_REQUEST: return "获取排行信息超时";
    case WebCommand::SIGN_AWARD_PHP_REQUEST: return "获取签到信息超时";
    case WebCommand::FIRST_PAY_BAG_PHP_REQUEST: return "获取首充信息超时";
    case WebCommand::FORGOT_PASSWORD_PHP_REQUEST:
    case WebCommand::ANTI_ADDICTION_PHP_REQUEST:
    case WebCommand::SIGN_GETAWARD_PHP_REQUEST: return "请求超时";
    // Callers must expect an empty view here.
    default: return {};
    }
}

} // namespace mj
