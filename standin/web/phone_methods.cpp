// Phone accounts: the codes that registration and a new password need, and setting that new password.
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <fmt/format.h>

namespace mj::standin {
namespace {

std::string numberOf(const WebCall& call) {
    return call.params["phone"].asString();
}

/// Writes the code to the log in place of a text message.
void sendCode(const WebCall& call) {
    const std::string phone = numberOf(call);
    if (!isPhoneNumber(phone)) return call.refuse("手机号格式不正确");
    const std::string act = call.params["act"].asString();
    if (act != "reg" && act != "pwd") return call.refuse("获取验证码失败，请重新获取");
    const bool registering = act == "reg";
    // The two uses need opposite answers: registration wants a number that no account has, and a
    // new password wants one that an account has.
    const bool known = call.server.accounts().findByPhone(phone) != nullptr;
    if (registering && known) return call.refuse("手机已注册");
    if (!registering && !known) return call.refuse("手机号尚未注册");

    const CodeUse use = registering ? CodeUse::Register : CodeUse::ResetPassword;
    // The code is issued for one use, and checkCode is later asked about the same number and use.
    const auto [outcome, code] = call.server.phoneCodes().issue(phone, use, call.server.unixTime());
    if (outcome != CodeIssue::Given) {
        call.server.log(fmt::format("a verification code for {} was refused: {}", phone,
                                    outcome == CodeIssue::TooSoon ? "asked again within a minute"
                                                                  : "too many given in the last ten minutes"));
        // The player gets one general text for either refusal; only the log tells which limit was
        // met.
        return call.refuse("获取验证码失败，请重新获取");
    }
    // The lifetime is in seconds and is written in whole minutes: 300 would read as 5.
    call.server.keep(fmt::format("text message to {}: verification code {} ({}, valid for {} minutes)", phone, code,
                                 registering ? "registration" : "new password", PhoneCodes::kLifetime / 60));
    call.reply(Json::object(), "验证码已发送");
}

// The cheap checks and the account lookup come first, so a malformed request or an unknown number
// never reaches checkCode. Success does not sign the player in: the reply asks for a new login.
void setNewPassword(const WebCall& call) {
    const std::string phone = numberOf(call);
    const std::string password = call.params["pwd"].asString();
    if (!isPhoneNumber(phone)) return call.refuse("手机号格式不正确");
    if (!isGoodPassword(password)) return call.refuse("密码格式不正确");
    Account* account = call.server.accounts().findByPhone(phone);
    if (!account) return call.refuse("手机号尚未注册");
    if (const std::string refused =
            checkCode(call.server, phone, CodeUse::ResetPassword, call.params["verifycode"].asString());
        !refused.empty())
        return call.refuse(refused);
    // Hashed away from the server's thread; the new password holds even if the connection has gone meanwhile.
    const auto hash = std::make_shared<std::string>();
    // The account is carried across the hashing as a plain pointer, so accounts must neither move
    // nor be removed while a job is pending.
    call.server.offload([hash, password] { *hash = hashPassword(password); },
                        [kept = KeptCall(call), &server = call.server, account, phone, hash] {
                            account->passwordHash = *hash;
                            // Whoever has the code may try again at once.
                            server.passwordTriesOf(phone) = {};
                            server.log(fmt::format("a new password for {}", phone));
                            kept.resume(
                                [](const WebCall& call) { call.reply(Json::object(), "密码已重置，请重新登录"); });
                        });
}

} // namespace

// Gives an empty string for a right code and otherwise the refusal to show, so callers test for
// empty. It stands outside the unnamed namespace because registration in the login methods calls
// it too.
std::string checkCode(Server& server, const std::string& phone, CodeUse use, const std::string& code) {
    switch (server.phoneCodes().check(phone, use, code, server.unixTime())) {
    case CodeCheck::Right: return {};
    case CodeCheck::Wrong: return "验证码不正确";
    case CodeCheck::Expired: return "验证码已过期";
    }
    // Reached only with a value outside the three cases, which then counts as a wrong code.
    return "验证码不正确";
}

namespace {

// Both methods are open to anyone, since their callers cannot log in by phone yet: they lack
// either a bound number or a known password.
void addPhoneMethods(WebApi& api) {
    api.on("user#verifycode", sendCode, WebApi::Access::Anyone);
    api.on("user#findpwd", setNewPassword, WebApi::Access::Anyone);
}

} // namespace

const bool kPhoneSubject = webSubject("phone", addPhoneMethods);

} // namespace mj::standin
