// The login, which tells the client who the player is, and the account commands.
#include "app/app.h"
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

std::optional<GameType> suggestedType(const Json& data) {
    return knownEnum<GameType>(data["game_id"].asInt());
}

bool offered(GameType type) {
    return GameSupportStateMap->contains(type);
}

void onLoginResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    const Json& data = reply["data"];
    UserData& user = *MyUserData;
    user.initUserInfo(data);

    GameConfig& config = GameConfig::getInstance();
    const std::optional<GameType> suggested = suggestedType(data);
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

    config.lastUserType = enumFrom(data["usertype"].asInt(static_cast<int>(user.userType.get())), user.userType.get());
    config.registered = true;
    config.save();

    if (modelHost().isTestBuild() && user.userType.get() == UserType::Visitor) {
        config.addAccount(HallConfig::getInstance().serverType, user.id.get(), config.lastSuffix, user.nick.get());
        config.save();
    }
    publish(LOGIN_PHP_REQUEST, reply);
}

void onModifyUserInfoResponse(const Json& reply) {
    if (!App::checkResponseOk(reply)) return;
    toastMessage(reply);
    const Json& data = reply["data"];
    UserData& user = *MyUserData;
    if (data.contains("nick")) user.nick.set(data["nick"].asString());
    if (data.contains("sex")) user.setSex(sexOf(data["sex"].asInt(1)));
    if (data.contains("tid")) {
        const int tid = data["tid"].asInt();
        user.tid.set(tid);
        // A title that the list does not hold leaves the shown one as it is.
        if (const auto title = user.tarr->find(tid); title != user.tarr->end()) user.title.set(title->second);
    }
}

} // namespace

void addAccountReplies(ReplyTable& table) {
    table[LOGIN_PHP_REQUEST] = onLoginResponse;
    table[MODIFY_USERINFO_PHP_REQUEST] = onModifyUserInfoResponse;
    for (WebCommand passedOn : {USERINFO_PHP_REQUEST, USERINFO_FRIEND_PHP_REQUEST, BATCH_USERINFO_PHP_REQUEST,
                                REGISTER_SECURITY_CODE_PHP_REQUEST, FORGOT_PASSWORD_PHP_REQUEST,
                                ANTI_ADDICTION_PHP_REQUEST, USER_BEST_DATA_REQUEST, USER_INFO_BY_ID_REQUEST}) {
        table[passedOn] = publishOnly(passedOn);
    }
}

} // namespace mj::replies
