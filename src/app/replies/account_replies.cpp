// The login, which tells the client who the player is, and the account commands.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "base/enum_from.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"

namespace mj::replies {
namespace {

using enum WebCommand;

struct LoginData : LoginRecord {
    std::optional<int> game_id;
    /// Only when the answer names it.
    std::optional<int> givenUserType;

    void json(auto& io) {
        LoginRecord::json(io);
        io("game_id", game_id)("usertype", givenUserType);
    }
};

bool offered(GameType type) {
    return GameSupportStateMap->contains(type);
}

void onLoginResponse(const WebAnswer<LoginData>& reply) {
    if (!reply.ok()) {
        dispatch(LoginAnswered{.succeeded = false});
        return;
    }
    const LoginData& data = reply.data;
    UserData& user = *MyUserData;
    user.initUserInfo(data);

    GameConfig& config = GameConfig::getInstance();
    const std::optional<GameType> suggested = data.game_id ? knownEnum<GameType>(*data.game_id) : std::nullopt;
    if (user.isRegister.get()) {
        const GameType type = suggested && offered(*suggested) ? *suggested : kFirstGameType;
        dispatch(SelectGameType{type});
        config.setLastType(type);
        config.suggestGameType = type;
        config.save();
    } else if (const GameType type = suggested.value_or(kFirstGameType); offered(type)) {
        config.suggestGameType = type;
        config.save();
    }

    config.lastUserType =
        enumFrom(data.givenUserType.value_or(static_cast<int>(user.userType.get())), user.userType.get());
    config.registered = true;
    config.save();

    if (modelHost().isTestBuild() && user.userType.get() == UserType::Visitor) {
        config.addAccount(HallConfig::getInstance().serverType, user.id.get(), config.lastSuffix, user.nick.get());
        config.save();
    }
    dispatch(LoginAnswered{.succeeded = true});
}

void onSecurityCodeResponse(const WebAnswer<NoFields>& reply) {
    if (reply.succeeded()) return;
    reply.toast("获取验证码失败，请重新获取");
    dispatch(SecurityCodeRefused{});
}

void onForgotPasswordResponse(const WebAnswer<NoFields>& reply) {
    if (!reply.succeeded()) return reply.toast("找回密码失败");
    reply.toast();
    dispatch(PasswordReset{});
}

struct ProfileChange {
    std::optional<std::string> nick;
    std::optional<int> sex;
    std::optional<int> tid;
    void json(auto& io) { io("nick", nick)("sex", sex)("tid", tid); }
};

void onModifyUserInfoResponse(const WebAnswer<ProfileChange>& reply) {
    if (!reply.ok()) return;
    reply.toast();
    const ProfileChange& data = reply.data;
    UserData& user = *MyUserData;
    if (data.nick) user.nick.set(*data.nick);
    if (data.sex) user.setSex(sexOf(*data.sex));
    if (data.tid) {
        user.tid.set(*data.tid);
        // A title that the list does not hold leaves the shown one as it is.
        if (const auto title = user.tarr->find(*data.tid); title != user.tarr->end()) user.title.set(title->second);
    }
}

} // namespace

void addAccountReplies(ReplyTable& table) {
    table.on(LOGIN_PHP_REQUEST, onLoginResponse);
    table.on(MODIFY_USERINFO_PHP_REQUEST, onModifyUserInfoResponse);
    table.on(REGISTER_SECURITY_CODE_PHP_REQUEST, onSecurityCodeResponse);
    table.on(FORGOT_PASSWORD_PHP_REQUEST, onForgotPasswordResponse);
}

} // namespace mj::replies
