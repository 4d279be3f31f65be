#include "protocol/packets/lobby.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

namespace mj::standin {
namespace {

constexpr int kGuestUserType = 1;

Json loginData(const Account& account, int userType, bool isNew, std::string sessionId) {
    return Json::object({{"mid", account.id.value},
                         {"nick", account.nick},
                         {"money", account.money},
                         {"sex", account.sex},
                         {"level", account.level},
                         {"bimg", account.avatar},
                         {"simg", account.avatar},
                         {"wintimes", account.wins},
                         {"losetimes", account.losses},
                         {"drawtimes", account.draws},
                         {"regtime", account.registeredAt},
                         // Only for the client to carry: a player is known by the connection.
                         {"sess_id", std::move(sessionId)},
                         {"usertype", userType},
                         {"register", isNew ? 1 : 0},
                         {"status", 0},
                         {"isbound", 0},
                         {"boundmsg", ""},
                         {"area", ""},
                         {"game_id", static_cast<int>(GameType::GBMJ)}});
}

void logIn(const WebCall& call) {
    const std::string deviceId = call.params["sitemid"].asString();
    if (deviceId.empty()) return call.refuse("无法识别设备，登录失败");

    Account* account = call.server.accounts().findByDevice(deviceId);
    const bool isNew = !account;
    if (isNew) {
        account = &call.server.accounts().addGuest(deviceId);
        account->registeredAt = call.server.unixTime();
        account->addMail({.title = "欢迎来到麻将馆",
                          .summary = "送您三个喇叭",
                          .content = "欢迎！这三个喇叭送给您，可以在世界频道和大家打个招呼。祝您牌运亨通！",
                          .sender = "麻将馆",
                          .time = account->registeredAt,
                          .gift = {{ItemId::Trumpet, 3}}});
    }
    call.server.signIn(call.connection, *account);
    call.reply(loginData(*account, std::max(kGuestUserType, call.params["usertype"].asInt()), isNew,
                         call.server.newSessionId()));

    LoginLobbyRsp lobby;
    if (const Table* table = call.server.rooms().tableOf(account->id)) {
        lobby.reConnInfo = ReconnInfo{.iRoomId = table->id(), .iGameType = table->level().gameType};
    }
    call.connection.send(lobby);
}

} // namespace

void addLoginMethods(WebApi& api) {
    api.on("login#index", logIn, WebApi::Access::Anyone);
}

} // namespace mj::standin
