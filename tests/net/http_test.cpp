/*
 * Drives the HTTP module on the fake machine: a test scripts an answer for part of an address,
 * executes a command, advances the clock, and then reads the recorded requests and the results
 * that came back. The fixture collects each HttpResult in order of arrival, so an empty list after
 * advancing means that nothing was reported. The signature is checked by rebuilding it from the
 * request's own decoded body. Two tests send nothing and call the encoder and the address builder
 * directly.
 */
#include "base/digest.h"
#include "engine/web_values.h"
#include "model/player/user_data.h"
#include "net_test.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using Http = NetTest;
using enum HttpCommand;

class HttpRequests : public NetTest {
protected:
    HttpRequests() {
        listen<HttpResult>(scope, [this](const HttpResult& result) { results.push_back(result); });
    }

    static HttpModule& module() { return HttpModule::getInstance(); }
    /// The form field "api", decoded.
    static Json bodyOf(const HttpRequest& request) {
        // Precondition: data begins with "api=" and holds that field alone, since four characters
        // are cut by length and the rest is decoded as one value. On a body shorter than that,
        // substr throws std::out_of_range.
        std::string text = request.data.substr(std::string_view("api=").size());
        std::string decoded;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                decoded += ' ';
            } else if (text[i] == '%') {
                // "%7B" gives 0x7B, the character "{". The two digits are skipped here and the
                // loop's own step passes the percent sign. Longer characters are put together byte
                // by byte.
                decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                decoded += text[i];
            }
        }
        return Json::decode(decoded);
    }

    std::vector<HttpResult> results;
};

TEST(DataEncode, KeepsLettersDigitsAndSpacesAsPlusAndEncodesTheRest) {
    EXPECT_EQ(dataEncode(R"({"a":"b c"})"), "%7B%22a%22%3A%22b+c%22%7D");
    // A bare line feed goes out as the pair CR LF, which is how form encoding writes a line break.
    EXPECT_EQ(dataEncode("x\ny"), "x%0D%0Ay");
    // Escapes go by UTF-8 byte, so this one character becomes three of them.
    EXPECT_EQ(dataEncode("中"), "%E4%B8%AD");
}

TEST_F(HttpRequests, AFeedbackRequestIsASignedFormPost) {
    MyUserData->id.set(UserId(77));
    MyUserData->sessionId.set("key");
    machine.http.answer("/api/api.php", R"({"ok":1})");
    module().execute(SendFeedback, Json::object({{"content", "卡了"}}));
    advance(50ms);
    ASSERT_EQ(machine.http.requests.size(), 1u);
    const HttpRequest& request = machine.http.requests[0];
    EXPECT_EQ(request.method, kHttpPost);
    EXPECT_EQ(request.url, Deployment::getInstance().feedbackUrl);
    EXPECT_THAT(request.headers, testing::Contains("Content-Type: application/x-www-form-urlencoded"));

    Json record = bodyOf(request);
    // The order counts as well: the fields stand alphabetically, and sig follows them because it
    // is made from the others.
    EXPECT_EQ(record.keys(), (std::vector<std::string>{"api", "appid", "appkey", "method", "mid", "mtkey", "param",
                                                       "time", "username", "usertype", "vkey", "sig"}));
    EXPECT_EQ(record["method"].asString(), "Feedback.sendFeedback");
    EXPECT_EQ(record["username"].asString(), "user_77");
    EXPECT_EQ(record["vkey"].asString(), "dev-1");
    EXPECT_EQ(record["param"]["content"].asString(), "卡了");
    const std::string sig = record["sig"].asString();
    // The signature does not cover itself, so sig must leave the record before the hash is made
    // again. The session id set above is the key, and the hash is compared in upper case.
    record.erase("sig");
    std::string expected = md5(Joins(record, "key"));
    for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(sig, expected);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].data["ok"].asInt(), 1);
}

TEST_F(HttpRequests, TheWeChatTokenRequestCarriesNoneOfOurKeys) {
    module().setUrl(WeChatAccessToken, "https://token.example/sns/oauth2/access_token?appid=a&secret=s&grant_type=g");
    machine.http.answer("token.example", R"({"access_token":"t"})");
    module().execute(WeChatAccessToken, Json::object(), true, true);
    advance(50ms);
    ASSERT_EQ(machine.http.requests.size(), 1u);
    // The body stays empty, so neither the signed record nor its "api" field goes to this other
    // server.
    EXPECT_EQ(machine.http.requests[0].data, "");
    EXPECT_EQ(log.find("secret=s"), std::string::npos);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].data["access_token"].asString(), "t");
}

TEST_F(HttpRequests, FailuresAreToldByKind) {
    // Pairs of body and status code. An empty array with 200 succeeds; an empty body and a bare
    // number fail despite their 200, and "{}" fails by its 500.
    const std::vector<std::pair<std::string, int>> answers{{"[]", 200}, {"", 200}, {"3", 200}, {"{}", 500}};
    std::vector<bool> successes;
    for (const auto& [body, code] : answers) {
        machine.http.answer("/api/api.php", body, code);
        module().execute(GetFeedbackList, {}, false);
        advance(50ms);
    }
    for (const HttpResult& result : results) successes.push_back(result.success);
    EXPECT_EQ(successes, (std::vector{true, false, false, false}));
    ASSERT_EQ(results.size(), 4u);
    // An answer that came but could not be used still brings its text, here an empty one, while a
    // bad status leaves the text unset. A caller can tell the two failures apart by this.
    EXPECT_EQ(results[1].text, "");
    EXPECT_EQ(results[3].text, std::nullopt);
}

TEST_F(HttpRequests, ALaterRequestReplacesAnEarlierOneUnlessAskedToKeepIt) {
    for (const bool keep : {false, true}) {
        results.clear();
        // Set again in each round, because the round before ended by giving this path an answer.
        machine.http.neverAnswer("/api/api.php");
        const std::uint64_t first = module().execute(VoteFeedback);
        const std::uint64_t second = module().execute(VoteFeedback, {}, true, keep);
        machine.http.answer("/api/api.php", "{}");
        advance(50ms);
        // Each result names its own request, so that a caller with two under way tells them apart.
        std::vector<std::uint64_t> answered;
        for (const HttpResult& result : results) answered.push_back(result.request);
        // Answers may come in either order. Expecting {first, second} after the sort also relies
        // on request numbers that grow from call to call.
        std::ranges::sort(answered);
        EXPECT_EQ(answered, (keep ? std::vector{first, second} : std::vector{second}));
        EXPECT_NE(first, second);
    }
}

TEST_F(HttpRequests, ARequestTimesOutOnceAndItsLateAnswerIsDropped) {
    machine.http.neverAnswer("/api/api.php");
    module().execute(SolveFeedback);
    // The two steps bracket the time limit: nothing is reported 17.9 s after the request, and one
    // failure is there by 18.1 s.
    advance(17900ms);
    EXPECT_TRUE(results.empty());
    advance(200ms);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success);
    machine.http.answer("/api/api.php", "{}");
    advance(50ms);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(isShown("toastShade"));
}

TEST_F(HttpRequests, ANewDomainForgetsPendingRequestsWhichGiveBackTheShade) {
    machine.http.neverAnswer("/api/api.php");
    module().execute(GetFeedbackList);
    module().execute(GetFeedbackList);
    module().execute(SendFeedback);
    advance(50ms);
    // Changing the domain drops what is pending without a result, so the answer scripted next
    // finds no taker.
    HallConfig::getInstance().setDomain("http://127.0.0.1:8080/other/");
    machine.http.answer("/api/api.php", "{}");
    advance(50ms);
    EXPECT_TRUE(results.empty());
    // Requests work as usual after the change. The check of the shade at the end covers this
    // request and the three before it: one that kept its hold would leave the shade on screen.
    module().execute(SendFeedback);
    advance(50ms);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(isShown("toastShade"));
}

TEST_F(Http, AnAddressGetsItsModuleAndMethodFromAMethodWithAHash) {
    // For a post, the part before the hash becomes m and the part after it p. An empty side is
    // left out and a lone part goes under m, so "a#" and "#b" both fill only m. A get, or a method
    // without a hash, leaves the address as it is.
    const std::vector<std::tuple<std::string, HttpMethod, std::string>> cases{
        {"a#b", kHttpPost, "u?m=a&p=b"}, {"a#", kHttpPost, "u?m=a"}, {"#b", kHttpPost, "u?m=b"},
        {"#", kHttpPost, "u"},           {"a#b", kHttpGet, "u"},     {"Feedback.x", kHttpPost, "u"},
    };
    for (const auto& [method, type, url] : cases) EXPECT_EQ(HttpManager::urlOrganizer("u", method, type), url);
}

} // namespace
} // namespace mj
