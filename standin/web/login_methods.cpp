/*
 * Answers login#index in its three forms: a guest known by the device, a registered phone number
 * with its password, and a registration that binds a number. Each successful form ends in
 * finishLogIn, which signs the account in on the call's connection, replies with its data and then
 * sends the lobby packet. The two phone forms hand the password work to Server::offload and go on
 * in its second callback, where a KeptCall carries the call across the wait. A device id is
 * required in every form, even where the account is then found by number.
 */
#include "protocol/packets/lobby.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <fmt/format.h>

namespace mj::standin {
namespace {

constexpr int kGuestUserType = 1;
constexpr int kPhoneUserType = 4;

// The isbound flag follows from the stored phone, not from how this login was made: a bound
// account that enters by its device has isbound 1 beside a guest's usertype.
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

/// Null when no id is left for a new account.
Account* addPlayer(Server& server, const std::string& deviceId) {
    // A null result goes up to the callers, which refuse the call with kNoNewAccount.
    Account* added = server.accounts().addGuest(deviceId);
    if (!added) {
        server.log("a new account was refused: every id has been given, or none could be kept");
        return nullptr;
    }
    Account& account = *added;
    // Set before the mail is sent, because the mail takes its time from this field.
    account.registeredAt = server.unixTime();
    // The three trumpets are only attached to the letter here. They reach the account when the
    // player collects them through mail#award.
    const Mail* welcome = server.accounts().sendMail(
        account, {.title = "欢迎来到麻将馆",
                  .summary = "送您三个喇叭",
                  .content = "欢迎！这三个喇叭送给您，可以在世界频道和大家打个招呼。祝您牌运亨通！",
                  .sender = "麻将馆",
                  .time = account.registeredAt,
                  .gift = {{ItemId::Trumpet, 3}}});
    // A missing letter is only logged: the account stands and the login goes on.
    if (!welcome) server.log("a new account got no welcome mail: every mail id has been given");
    return &account;
}

constexpr std::string_view kNoNewAccount = "无法创建新账号";

/// Signs the account in on the call's connection, and answers.
void finishLogIn(const WebCall& call, Account& account, bool byPhone, bool isNew) {
    call.server.signIn(call.connection, account);
    // A guest keeps the usertype that the client sent, raised to at least 1: 0 becomes 1, and 3
    // stays 3. A phone login reports 4 whatever was sent.
    const int userType = byPhone ? kPhoneUserType : std::max(kGuestUserType, call.params["usertype"].asInt());
    call.reply(loginData(account, userType, isNew, call.server.newSessionId(call.connection)));

    LoginLobbyRsp lobby;
    // A player who still has a seat is told the table's id and game type, so that the client can
    // return to it. Otherwise reConnInfo keeps its default.
    if (const Table* table = call.server.rooms().tableOf(account.id)) {
        lobby.reConnInfo = ReconnInfo{.iRoomId = table->id(), .iGameType = table->level().gameType};
    }
    call.connection.send(lobby);
}

/// Registration binds the device's guest to the number, or makes a new account for it if the device has none. The
/// password is hashed away from the server's thread; the binding holds even if the connection has gone meanwhile.
void registerPhone(const WebCall& call, const std::string& deviceId, const std::string& phone,
                   const std::string& password) {
    // A taken number is refused before its code is looked at. The same test runs again after the
    // hashing, since the number may be bound during the wait.
    if (call.server.accounts().findByPhone(phone)) return call.refuse("手机已注册");
    if (const std::string refused =
            checkCode(call.server, phone, CodeUse::Register, call.params["verifycode"].asString());
        !refused.empty())
        return call.refuse(refused);
    // Shared by both callbacks: the first writes the hash and the second reads it, so neither
    // depends on this function's locals.
    const auto hash = std::make_shared<std::string>();
    call.server.offload([hash, password] { *hash = hashPassword(password); },
                        [kept = KeptCall(call), &server = call.server, deviceId, phone, hash] {
                            // Another registration of the number may have got there first.
                            if (server.accounts().findByPhone(phone)) {
                                return kept.resume([](const WebCall& call) { call.refuse("手机已注册"); });
                            }
                            // The device is looked up only now, after the wait, so that an account
                            // made for it meanwhile is found and bound instead of a second one
                            // being added.
                            Account* account = server.accounts().findByDevice(deviceId);
                            const bool isNew = !account;
                            if (isNew) account = addPlayer(server, deviceId);
                            if (!account) return kept.resume([](const WebCall& call) { call.refuse(kNoNewAccount); });
                            // The number and the hash are stored outside resume, so they do not
                            // depend on the reply being possible.
                            server.accounts().bindPhone(*account, phone);
                            account->passwordHash = *hash;
                            server.log(fmt::format("{} is bound to account {}", phone, account->id.value));
                            // The lambda borrows account and isNew from this callback, so resume
                            // has to run it before the callback returns.
                            kept.resume([&](const WebCall& call) { finishLogIn(call, *account, true, isNew); });
                        });
}

/// The password is checked away from the server's thread. Wrong ones are limited by number and by connection.
void phoneLogIn(const WebCall& call, const std::string& deviceId) {
    const std::string phone = call.params["phoneno"].asString();
    const std::string password = call.params["pwd"].asString();
    if (!isPhoneNumber(phone)) return call.refuse("手机号格式不正确");
    if (!isGoodPassword(password)) return call.refuse("密码格式不正确");
    // Registration branches off after the format checks, so both forms hold the number and
    // password to the same rules.
    if (call.params["act"].asString() == "reg") return registerPhone(call, deviceId, phone, password);
    Account* account = call.server.accounts().findByPhone(phone);
    if (!account) return call.refuse("手机号尚未注册");

    const std::int64_t now = call.server.unixTime();
    PasswordTries& byNumber = call.server.passwordTriesOf(phone);
    PasswordTries& here = call.connection.passwordTries;
    // Both counters must allow the try. The refusal is built from the longer wait: with 30 left
    // for the number and 90 for the connection, it is 90.
    if (!byNumber.mayTry(now) || !here.mayTry(now)) {
        call.server.log(fmt::format("a password for {} was refused untried: too many wrong ones", phone));
        return call.refuse(tooManyWrongPasswords(std::max(byNumber.waitAt(now), here.waitAt(now))));
    }
    // Each begin is matched by an end that carries the result once the check is done: the number's
    // directly in the callback, the connection's inside resume, where the connection is at hand.
    byNumber.begin();
    here.begin();
    const auto right = std::make_shared<bool>(false);
    // The hash is copied into the job, so the work off the server's thread does not read the
    // account.
    call.server.offload([right, hash = account->passwordHash, password] { *right = passwordMatches(hash, password); },
                        [kept = KeptCall(call), &server = call.server, account, phone, right] {
                            // The time is read afresh, because the check itself took some.
                            const std::int64_t now = server.unixTime();
                            server.passwordTriesOf(phone).end(*right, now);
                            kept.resume([&](const WebCall& call) {
                                call.connection.passwordTries.end(*right, now);
                                if (!*right) return call.refuse("密码不正确");
                                finishLogIn(call, *account, true, false);
                            });
                        });
}

void logIn(const WebCall& call) {
    const std::string deviceId = call.params["sitemid"].asString();
    if (deviceId.empty()) return call.refuse("无法识别设备，登录失败");
    // The presence of the parameter chooses the phone form, not its value.
    if (call.params.contains("phoneno")) return phoneLogIn(call, deviceId);

    Account* account = call.server.accounts().findByDevice(deviceId);
    const bool isNew = !account;
    if (isNew) account = addPlayer(call.server, deviceId);
    if (!account) return call.refuse(kNoNewAccount);
    finishLogIn(call, *account, false, isNew);
}

void addLoginMethods(WebApi& api) {
    // Open to anyone, as a caller has no account on the connection before this call.
    api.on("login#index", logIn, WebApi::Access::Anyone);
}

} // namespace

const bool kLoginSubject = webSubject("login", addLoginMethods);

} // namespace mj::standin
