/*
 * Drives the server's phone accounts as a client does: it asks for a code, reads it from the log,
 * registers, signs in or resets a password with it, then looks at the answers, the stored accounts
 * and the saved state. The fixture hands the server two callbacks, one collecting log lines and
 * one that runs password work at once or queues it. Tests and callbacks share that state through
 * pointers, so a test can start holding work in mid-run. Waits and lifetimes are crossed by
 * advancing the server's clock, not by sleeping.
 */
#include "protocol/packets/lobby.h"
#include "standin/standin_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace mj::standin {
namespace {

/// Holds the server's log lines, and the slow work of sign-ins while `holding`; a base, so that it is there before
/// the server is made.
struct LogLines {
    using Work = std::pair<std::function<void()>, std::function<void()>>;
    // These are shared pointers because the callbacks made by `options` keep their own copies, so
    // what the server logs or queues lands where the tests look.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<bool> holding = std::make_shared<bool>(false);
    std::shared_ptr<std::vector<Work>> held = std::make_shared<std::vector<Work>>();

    ServerOptions options() const {
        return {.log = [lines = lines](const std::string& line) { lines->push_back(line); },
                .offload =
                    [holding = holding, held = held](std::function<void()> work, std::function<void()> done) {
                        if (*holding) {
                            held->emplace_back(std::move(work), std::move(done));
                            return;
                        }
                        // Both run before the server's call returns, which is why `logIn` can read
                        // its answer straight after sending the request.
                        work();
                        done();
                    }};
    }
    /// Does the work held so far, as the program's threads would, and then what follows it.
    void finishHeldWork() {
        // The queue is emptied before anything runs: a `done` that hands over further work while
        // `holding` is on then adds to the new queue instead of growing the vector being walked.
        // Such work waits for the next call.
        for (auto& [work, done] : std::exchange(*held, {})) {
            work();
            done();
        }
    }
};

// The order of the bases matters. They are constructed from left to right, so the pointers of
// `LogLines` exist when the constructor below calls `options`; the other way round it would copy
// pointers not yet made.
class PhoneAccounts : protected LogLines, public StandinTest {
protected:
    PhoneAccounts() : StandinTest(options()) {}

    /// The code that the server would have texted, read from its log.
    std::string codeFor(const std::string& phone, const std::string& act = "reg") {
        // Expects the request to be granted, so refusals are asked for with `call` directly. The
        // act "reg" is for registering a number, "pwd" for setting a new password.
        EXPECT_EQ(call("user", "verifycode", Json::object({{"phone", phone}, {"act", act}}))["status"].asInt(), 1);
        const std::regex sent("text message to " + phone + ": verification code ([0-9]{6})");
        std::smatch found;
        // Looks at the last line alone, so the text message must be the latest thing logged.
        if (lines->empty() || !std::regex_search(lines->back(), found, sent)) return "";
        return found[1];
    }

    /// A login from a new connection of `device`, as the client's automatic login sends it.
    Json logIn(const std::string& device, Json fields) {
        // A connection of its own for each login keeps wrong passwords from adding up on one
        // connection, which the server counts apart from those for a number.
        Peer peer = connect();
        fields.set("sitemid", device);
        peer.request("login", "index", fields);
        return peer.last<PhpResponse>().data;
    }

    Json registerPhone(const std::string& phone, const std::string& password, const std::string& code,
                       const std::string& device = "my device") {
        return logIn(device,
                     Json::object({{"phoneno", phone}, {"pwd", password}, {"verifycode", code}, {"act", "reg"}}));
    }
};

TEST_F(PhoneAccounts, RegisteringBindsTheDevicesGuestWhoThenSignsInByNumberAlone) {
    account().money = 4321;
    const std::string code = codeFor("13800138000");
    ASSERT_EQ(code.size(), 6u);

    const Json registered = registerPhone("13800138000", "secret12", code);
    ASSERT_EQ(registered["status"].asInt(), 1) << registered.encode();
    EXPECT_EQ(registered["data"]["mid"].asInt(), me.id.value);
    EXPECT_EQ(registered["data"]["usertype"].asInt(), 4);
    EXPECT_EQ(registered["data"]["isbound"].asInt(), 1);
    EXPECT_EQ(registered["data"]["money"].asInt(), 4321);

    // The device's guest login now makes a new guest; the number signs in to the bound account from anywhere.
    EXPECT_NE(logIn("my device", Json::object())["data"]["mid"].asInt(), me.id.value);
    // `register` tells an existing account, 0, from one just made, 1.
    const Json byNumber = logIn("another device", Json::object({{"phoneno", "13800138000"}, {"pwd", "secret12"}}));
    EXPECT_EQ(byNumber["data"]["mid"].asInt(), me.id.value);
    EXPECT_EQ(byNumber["data"]["register"].asInt(), 0);

    // A device without a guest gets a new account for its number.
    const Json fresh = registerPhone("13900139000", "another1", codeFor("13900139000"), "new device");
    EXPECT_EQ(fresh["data"]["register"].asInt(), 1);
    EXPECT_NE(fresh["data"]["mid"].asInt(), me.id.value);
}

TEST_F(PhoneAccounts, TheSavedStateHoldsASaltedHashAndOutlastsTheRun) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    ASSERT_EQ(registerPhone("13900139000", "secret12", codeFor("13900139000"), "new device")["status"].asInt(), 1);
    const std::string saved = server.save().encode();
    EXPECT_EQ(saved.find("secret12"), std::string::npos);
    const Account* first = server.accounts().findByPhone("13800138000");
    const Account* second = server.accounts().findByPhone("13900139000");
    EXPECT_TRUE(first->passwordHash.starts_with("pbkdf2-sha256$"));
    EXPECT_NE(first->passwordHash, second->passwordHash) << "the same password, salted apart";
    for (const std::string& line : *lines) EXPECT_EQ(line.find("secret12"), std::string::npos) << line;

    // Built from the decoded text rather than from the running server's objects, so the accounts
    // pass through both encoding and decoding.
    Server later({.saved = Json::decode(saved)});
    const Account* kept = later.accounts().findByPhone("13800138000");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->id, me.id);
    EXPECT_TRUE(passwordMatches(kept->passwordHash, "secret12"));
    EXPECT_FALSE(passwordMatches(kept->passwordHash, "secret13"));
}

TEST_F(PhoneAccounts, RefusalsNameWhatIsWrong) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    const std::string code = codeFor("13700137000");
    // A well-formed code that differs from the real one: 482913 gives 000000, and only a real
    // 000000 gives 111111.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    struct Case {
        const char* what;
        Json params;
        const char* message;
    };
    // The cases stay within the limits on tries: one wrong password for 13800138000 and one wrong
    // code for 13700137000, so that code can still register at the end. The taken number comes
    // with a code issued to another number, yet the answer names the number as the fault.
    const std::vector<Case> cases{
        {"wrong password", Json::object({{"phoneno", "13800138000"}, {"pwd", "secret13"}}), "密码不正确"},
        {"unknown number", Json::object({{"phoneno", "13600136000"}, {"pwd", "secret12"}}), "手机号尚未注册"},
        {"ten digits", Json::object({{"phoneno", "1380013800"}, {"pwd", "secret12"}}), "手机号格式不正确"},
        {"short password", Json::object({{"phoneno", "13800138000"}, {"pwd", "12345"}}), "密码格式不正确"},
        {"taken number",
         Json::object({{"phoneno", "13800138000"}, {"pwd", "secret12"}, {"verifycode", code}, {"act", "reg"}}),
         "手机已注册"},
        {"wrong code",
         Json::object({{"phoneno", "13700137000"}, {"pwd", "secret12"}, {"verifycode", wrong}, {"act", "reg"}}),
         "验证码不正确"},
        {"code of another number",
         Json::object({{"phoneno", "13500135000"}, {"pwd", "secret12"}, {"verifycode", code}, {"act", "reg"}}),
         "验证码不正确"},
    };
    for (const Case& each : cases) {
        const Json answer = logIn("some device", each.params);
        EXPECT_EQ(answer["status"].asInt(), 0) << each.what;
        EXPECT_EQ(answer["msg"].asString(), each.message) << each.what;
    }
    // The two uses of a code need opposite things: registering a number that is still free, a new
    // password one that is bound.
    EXPECT_EQ(call("user", "verifycode", Json::object({{"phone", "13800138000"}, {"act", "reg"}}))["msg"].asString(),
              "手机已注册");
    EXPECT_EQ(call("user", "verifycode", Json::object({{"phone", "13600136000"}, {"act", "pwd"}}))["msg"].asString(),
              "手机号尚未注册");
    // The right code still works after a wrong try; it is used up by its use.
    EXPECT_EQ(registerPhone("13700137000", "secret12", code, "some device")["status"].asInt(), 1);
}

TEST_F(PhoneAccounts, ACodeExpiresAfterTenMinutesAndFiveWrongTriesUseItUp) {
    const std::string late = codeFor("13800138000");
    // One minute past a code's life. The answer then says expired, while a code used up by wrong
    // tries is answered like any wrong code.
    server.advance(11min);
    const Json expired = registerPhone("13800138000", "secret12", late);
    EXPECT_EQ(expired["msg"].asString(), "验证码已过期");

    const std::string code = codeFor("13800138000");
    const std::string wrong = code == "000000" ? "111111" : "000000";
    // Each try comes from a new connection, so the count belongs to the code and not to whoever
    // tries it.
    for (int tries = 0; tries < PhoneCodes::kMostTries; ++tries) registerPhone("13800138000", "secret12", wrong);
    EXPECT_EQ(registerPhone("13800138000", "secret12", code)["msg"].asString(), "验证码不正确");
}

TEST_F(PhoneAccounts, ANumberHasAnotherCodeAMinuteAfterTheLastAndNoLineIsKeptForARefusal) {
    const auto texted = [&] {
        return std::ranges::count_if(*lines, [](const std::string& line) { return line.starts_with("text message"); });
    };
    const auto ask = [&] {
        return call("user", "verifycode", Json::object({{"phone", "13800138000"}, {"act", "reg"}}));
    };
    const std::string first = codeFor("13800138000");
    // With a wait of 60 seconds this stops at 59, where asking again is still refused. The one
    // second added further down makes exactly 60, so a new code is due at the boundary itself.
    server.advance(PhoneCodes::kAskAgainAfter * 1s - 1s);
    const Json refused = ask();
    EXPECT_EQ(refused["status"].asInt(), 0);
    EXPECT_EQ(refused["msg"].asString(), "获取验证码失败，请重新获取");
    EXPECT_EQ(texted(), 1);

    // Five wrong tries give the code up, but the number still waits out its minute.
    const std::string wrong = first == "000000" ? "111111" : "000000";
    for (int tries = 0; tries < PhoneCodes::kMostTries; ++tries) registerPhone("13800138000", "secret12", wrong);
    EXPECT_EQ(ask()["status"].asInt(), 0);
    EXPECT_EQ(texted(), 1);

    server.advance(1s);
    const std::string second = codeFor("13800138000");
    EXPECT_EQ(texted(), 2);
    EXPECT_EQ(registerPhone("13800138000", "secret12", second)["status"].asInt(), 1);
}

TEST_F(PhoneAccounts, CodesBeyondTheBoundOfALifetimeAreRefusedUntilTheOldestExpire) {
    PhoneCodes& codes = server.phoneCodes();
    // Leaves room for two codes. Were the bound 10, the loop would give 8, `again` would be the
    // ninth, the code for 13800138000 the tenth, and the one for 13900139000 would be refused.
    // Adding 2 to `given` instead of subtracting it from the bound avoids wrapping below zero in
    // unsigned arithmetic.
    for (std::size_t given = 0; given + 2 < PhoneCodes::kMostCodes; ++given)
        ASSERT_EQ(codes.issue(fmt::format("{:011}", given), CodeUse::Register, server.unixTime()).outcome,
                  CodeIssue::Given);
    // Exactly one lifetime: the codes of the loop still count here, and one more second ends them.
    server.advance(PhoneCodes::kLifetime * 1s);
    // A code that takes the place of another counts too.
    const auto again = codes.issue("00000000000", CodeUse::Register, server.unixTime());
    ASSERT_EQ(again.outcome, CodeIssue::Given);
    // The last within the bound is texted and works; the next is refused and texted to no one.
    const std::string last = codeFor("13800138000");
    ASSERT_EQ(last.size(), 6u);
    const std::size_t logged = lines->size();
    const Json refused = call("user", "verifycode", Json::object({{"phone", "13900139000"}, {"act", "reg"}}));
    EXPECT_EQ(refused["msg"].asString(), "获取验证码失败，请重新获取");
    ASSERT_EQ(lines->size(), logged + 1);
    EXPECT_FALSE(lines->back().starts_with("text message")) << lines->back();

    // A second later the first ones have expired and are swept; the codes still within their lifetime stay.
    server.advance(1s);
    EXPECT_EQ(codeFor("13900139000").size(), 6u);
    EXPECT_EQ(registerPhone("13800138000", "secret12", last)["status"].asInt(), 1);
    // This number never registered, so its code is checked directly. It replaced a code from the
    // loop a lifetime later, and must outlive the sweep of the old ones.
    EXPECT_EQ(codes.check("00000000000", CodeUse::Register, again.code, server.unixTime()), CodeCheck::Right);
}

TEST_F(PhoneAccounts, ANewPasswordTakesTheOldOnesPlace) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    const std::string code = codeFor("13800138000", "pwd");
    const auto reset = [&](const std::string& password, const std::string& given) {
        return call("user", "findpwd",
                    Json::object({{"phone", "13800138000"}, {"pwd", password}, {"verifycode", given}}));
    };
    EXPECT_EQ(reset("new-secret", code == "000000" ? "111111" : "000000")["msg"].asString(), "验证码不正确");
    // Neither refusal uses the code up: the same code sets the password in the next call.
    EXPECT_EQ(reset("short", code)["msg"].asString(), "密码格式不正确");
    const Json done = reset("new-secret", code);
    EXPECT_EQ(done["status"].asInt(), 1);
    EXPECT_FALSE(done["msg"].asString().empty());
    EXPECT_EQ(reset("again-secret", code)["status"].asInt(), 0) << "a code serves once";

    EXPECT_EQ(logIn("d", Json::object({{"phoneno", "13800138000"}, {"pwd", "secret12"}}))["msg"].asString(),
              "密码不正确");
    EXPECT_EQ(logIn("d", Json::object({{"phoneno", "13800138000"}, {"pwd", "new-secret"}}))["data"]["mid"].asInt(),
              me.id.value);
    for (const std::string& line : *lines) EXPECT_EQ(line.find("new-secret"), std::string::npos) << line;
}

TEST_F(PhoneAccounts, WrongPasswordsForANumberWaitLongerAndLongerAndTheRefusalSaysHowLong) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    const auto tryWith = [&](const char* password) {
        return logIn("any device", Json::object({{"phoneno", "13800138000"}, {"pwd", password}}))["msg"].asString();
    };
    // The fifth wrong password sets a wait of 30 seconds, and each wrong one after it doubles the
    // wait: guess-2 at 30 seconds sets 60, guess-3 at 90 sets 120, and the right password is
    // accepted at 210. A login during a wait does not lengthen it: after 20 seconds, 10 are left.
    for (int tries = 0; tries < PasswordTries::kFreeTries; ++tries) EXPECT_EQ(tryWith("guess-1"), "密码不正确");
    // From every connection, and even with the right password.
    EXPECT_EQ(tryWith("secret12"), "密码错误次数过多，请30秒后再试");
    server.advance(20s);
    EXPECT_EQ(tryWith("secret12"), "密码错误次数过多，请10秒后再试");
    server.advance(10s);
    EXPECT_EQ(tryWith("guess-2"), "密码不正确");
    EXPECT_EQ(tryWith("secret12"), "密码错误次数过多，请1分钟后再试");
    server.advance(60s);
    EXPECT_EQ(tryWith("guess-3"), "密码不正确");
    EXPECT_EQ(tryWith("secret12"), "密码错误次数过多，请2分钟后再试");
    server.advance(120s);
    EXPECT_EQ(tryWith("secret12"), "");
    // The right one starts the count afresh.
    for (int tries = 0; tries < PasswordTries::kFreeTries; ++tries) EXPECT_EQ(tryWith("guess-4"), "密码不正确");
}

TEST_F(PhoneAccounts, AConnectionThatGuessesAtManyNumbersIsHeldBackWhateverTheNumber) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    ASSERT_EQ(registerPhone("13900139000", "secret12", codeFor("13900139000"), "new device")["status"].asInt(), 1);
    Peer guesser = connect();
    // Unlike `logIn`, it keeps to the connection given, and drops old answers so that the one read
    // belongs to this request. Both peers send the same device name, so the hold cannot hang on
    // that.
    const auto guess = [&](Peer& peer, const char* phone, const char* password) {
        peer.forget();
        peer.request("login", "index", Json::object({{"sitemid", "guesser"}, {"phoneno", phone}, {"pwd", password}}));
        return peer.last<PhpResponse>().data["msg"].asString();
    };
    // Three wrong passwords for one number and two for the other make five on this connection.
    for (const char* phone : {"13800138000", "13800138000", "13800138000", "13900139000", "13900139000"})
        EXPECT_EQ(guess(guesser, phone, "guess-1"), "密码不正确");
    EXPECT_EQ(guess(guesser, "13900139000", "secret12"), "密码错误次数过多，请30秒后再试");
    // Neither number has had five wrong tries, so another connection signs in.
    Peer owner = connect();
    EXPECT_EQ(guess(owner, "13900139000", "secret12"), "");
}

TEST_F(PhoneAccounts, PasswordsAreCheckedWhileTheOthersAreServedAndABurstIsCheckedFiveAtMost) {
    ASSERT_EQ(registerPhone("13800138000", "secret12", codeFor("13800138000"))["status"].asInt(), 1);
    *holding = true;
    std::vector<Peer> burst;
    for (int tries = 0; tries < 40; ++tries) {
        // A connection for each try, so that what refuses the others is the count for the number
        // and not the one for a connection.
        burst.push_back(connect());
        burst.back().request("login", "index",
                             Json::object({{"sitemid", "guesser"}, {"phoneno", "13800138000"}, {"pwd", "guess-1"}}));
    }
    // Only five are being checked; the others are refused at once, with the wait that the five set if they are wrong,
    // and no one else waits meanwhile.
    EXPECT_EQ(held->size(), static_cast<std::size_t>(PasswordTries::kFreeTries));
    int refusedAtOnce = 0;
    for (Peer& peer : burst) {
        if (peer.has<PhpResponse>()) {
            EXPECT_EQ(peer.last<PhpResponse>().data["msg"].asString(), "密码错误次数过多，请30秒后再试");
            ++refusedAtOnce;
        }
    }
    EXPECT_EQ(refusedAtOnce, 40 - PasswordTries::kFreeTries);
    me.forget();
    me.send(HeatBeatReq{});
    EXPECT_TRUE(me.has<HeatBeatRsp>());

    // A connection that goes before its answer leaves nothing behind for the answer to reach.
    const auto leaving = server.connect();
    // The code inside is asked for while work is held and still comes at once, so texting a code
    // is not part of the held work.
    server.receive(*leaving, encodeFrame(encode(
                                 PhpRequest{WebCommand::LOGIN_PHP_REQUEST,
                                            Json::object({{"m", "login"},
                                                          {"p", "index"},
                                                          {"api", Json::object({{"sitemid", "gone"},
                                                                                {"phoneno", "13900139000"},
                                                                                {"pwd", "secret12"},
                                                                                {"verifycode", codeFor("13900139000")},
                                                                                {"act", "reg"}})}})})));
    // Must come before the held work is finished, so that the `done` of this registration runs
    // when its connection is already closed.
    server.close(*leaving);
    finishHeldWork();
    for (Peer& peer : burst) EXPECT_EQ(peer.last<PhpResponse>().data["status"].asInt(), 0);
    // The number was bound all the same: its code is used up.
    ASSERT_NE(server.accounts().findByPhone("13900139000"), nullptr);
    EXPECT_EQ(server.accounts().findByPhone("13900139000")->deviceId, "gone");
    // `holding` is still on, so this answer arrives only because a login during a wait is refused
    // without checking its password. The five wrong ones, now finished, have set the wait that the
    // others were told of.
    EXPECT_EQ(logIn("any device", Json::object({{"phoneno", "13800138000"}, {"pwd", "secret12"}}))["msg"].asString(),
              "密码错误次数过多，请30秒后再试");
}

TEST(PasswordHash, DamagedHashesMatchNothing) {
    const std::string hash = hashPassword("secret12");
    EXPECT_TRUE(passwordMatches(hash, "secret12"));
    // In turn: nothing at all, a password without any fields, a true hash short of its last two
    // characters, the right name with zeros in its fields, and another name.
    for (const std::string& damaged : {std::string(), std::string("secret12"), hash.substr(0, hash.size() - 2),
                                       std::string("pbkdf2-sha256$0$00$00"), std::string("md5$1$00$00")})
        EXPECT_FALSE(passwordMatches(damaged, "secret12")) << damaged;
}

} // namespace
} // namespace mj::standin
