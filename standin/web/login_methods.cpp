#include "protocol/packets/lobby.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <fmt/format.h>

namespace mj::standin {
namespace {

constexpr int kGuestUserType = 1;
constexpr int kPhoneUserType = 4;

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
                         {"isbound", account.phone.empty() ? 0 : 1},
                         {"boundmsg", ""},
                         {"area", ""},
                         {"game_id", static_cast<int>(GameType::GBMJ)}});
}

Account& addPlayer(Server& server, const std::string& deviceId) {
    Account& account = server.accounts().addGuest(deviceId);
    account.registeredAt = server.unixTime();
    server.accounts().sendMail(account,
                               {.title = "欢迎来到麻将馆",
                                .summary = "送您三个喇叭",
                                .content = "欢迎！这三个喇叭送给您，可以在世界频道和大家打个招呼。祝您牌运亨通！",
                                .sender = "麻将馆",
                                .time = account.registeredAt,
                                .gift = {{ItemId::Trumpet, 3}}});
    return account;
}

struct SignedIn {
    Account* account = nullptr;
    bool isNew = false;
};

/// Registration binds the device's guest to the number, or makes a new account for it if the device has none.
SignedIn registerPhone(const WebCall& call, const std::string& deviceId, const std::string& phone,
                       const std::string& password) {
    Accounts& accounts = call.server.accounts();
    if (accounts.findByPhone(phone)) {
        call.refuse("手机已注册");
        return {};
    }
    if (const std::string refused =
            checkCode(call.server, phone, CodeUse::Register, call.params["verifycode"].asString());
        !refused.empty()) {
        call.refuse(refused);
        return {};
    }
    Account* account = accounts.findByDevice(deviceId);
    const bool isNew = !account;
    if (isNew) account = &addPlayer(call.server, deviceId);
    account->phone = phone;
    account->passwordHash = hashPassword(password);
    call.server.log(fmt::format("{} is bound to account {}", phone, account->id.value));
    return {account, isNew};
}

SignedIn phoneLogIn(const WebCall& call, const std::string& deviceId) {
    const std::string phone = call.params["phoneno"].asString();
    const std::string password = call.params["pwd"].asString();
    if (!isPhoneNumber(phone)) {
        call.refuse("手机号格式不正确");
        return {};
    }
    if (!isGoodPassword(password)) {
        call.refuse("密码格式不正确");
        return {};
    }
    if (call.params["act"].asString() == "reg") return registerPhone(call, deviceId, phone, password);
    Account* account = call.server.accounts().findByPhone(phone);
    if (!account) {
        call.refuse("手机号尚未注册");
        return {};
    }
    if (!passwordMatches(account->passwordHash, password)) {
        call.refuse("密码不正确");
        return {};
    }
    return {account, false};
}

void logIn(const WebCall& call) {
    const std::string deviceId = call.params["sitemid"].asString();
    if (deviceId.empty()) return call.refuse("无法识别设备，登录失败");

    const bool byPhone = call.params.contains("phoneno");
    SignedIn in;
    if (byPhone) {
        in = phoneLogIn(call, deviceId);
        if (!in.account) return;
    } else {
        in.account = call.server.accounts().findByDevice(deviceId);
        in.isNew = !in.account;
        if (in.isNew) in.account = &addPlayer(call.server, deviceId);
    }
    Account* account = in.account;
    call.server.signIn(call.connection, *account);
    const int userType = byPhone ? kPhoneUserType : std::max(kGuestUserType, call.params["usertype"].asInt());
    call.reply(loginData(*account, userType, in.isNew, call.server.newSessionId(call.connection)));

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
