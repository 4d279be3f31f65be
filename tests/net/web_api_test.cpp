/*
 * Follows a web request from `sendMsg` to the wire, and its reply back to a handler, with the
 * loading shade showing what is still awaited. A request travels as a `PhpRequest` whose envelope
 * holds the two halves of its endpoint, split at `#`, as `m` and `p`, and its parameters under
 * `api`. The reply is a `PhpResponse` that finds its handler by the command. The tests either
 * decode the frames that were sent or answer as the server does, then look at the handler, the
 * toast and the shade.
 */
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "net_test.h"
#include "protocol/packets/web_tunnel.h"

namespace mj {
namespace {

using WebApi = NetTest;
using enum WebCommand;

// Connects before the body of each test, so it suits tests that begin with a request or a reply.
// Those that set user data before the connection opens use `WebApi` and call `connect` themselves.
class WebReplies : public NetTest {
protected:
    WebReplies() { connect(); }

    void reply(WebCommand command, Json envelope) {
        serverSends(PhpResponse{.cmd = command, .data = std::move(envelope)});
    }

    // Asks about one command, where `isPlaying` tells of the shade as a whole: one request can be
    // done while another still holds the shade up.
    static bool waitingFor(WebCommand command) { return GameLoading::getInstance().isCommandRequest(command); }
};

TEST_F(WebApi, ARequestCarriesItsEndpointTheDeviceBlockAndItsParameters) {
    MyUserData->id.set(UserId(4321));
    MyUserData->sessionId.set("session");
    connect();
    socket().sendMsg(BOX_INFO_PHP_REQUEST, Json::object({{"mid", 4321}, {"act", "detail"}, {"sid", 9}}));
    const std::vector<Frame> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, Command::PHP_CMD_REQUEST);
    const auto request = decode<PhpRequest>(frames[0].body);
    EXPECT_EQ(request.cmd, BOX_INFO_PHP_REQUEST);
    EXPECT_EQ(request.envelope["m"].asString(), "activity");
    EXPECT_EQ(request.envelope["p"].asString(), "taskbox");
    const Json& api = request.envelope["api"];
    // The keys are compared as a vector, so their order counts: `sid` stands before `act` although
    // the call gives them the other way round, and `cmd` comes last.
    EXPECT_EQ(api.keys(), (std::vector<std::string>{"sitemid", "device_id", "api", "version", "usertype", "sess_id",
                                                    "mid", "sid", "act", "cmd"}));
    EXPECT_EQ(api["sitemid"].asString(), "dev-1" + GameConfig::getInstance().lastSuffix);
    EXPECT_EQ(api["sess_id"].asString(), "session");
    EXPECT_EQ(api["mid"].asInt(), 4321);
    EXPECT_EQ(api["sid"].asInt(), 9);
    EXPECT_EQ(api["cmd"].asInt(), static_cast<int>(BOX_INFO_PHP_REQUEST));
    EXPECT_TRUE(GameLoading::getInstance().isCommandRequest(BOX_INFO_PHP_REQUEST));
}

TEST_F(WebApi, CommandsThatShareAnEndpointDifferInTheirId) {
    connect();
    socket().sendMsg(RANK_DIANFENG_PHP_REQUEST);
    // The third argument keeps this request off the shade, as the last check of the test confirms.
    socket().sendMsg(RANK_TUHAO_PHP_REQUEST, Json::object(), false);
    const std::vector<Frame> frames = sent();
    ASSERT_EQ(frames.size(), 2u);
    const auto first = decode<PhpRequest>(frames[0].body);
    const auto second = decode<PhpRequest>(frames[1].body);
    EXPECT_EQ(first.envelope["p"], second.envelope["p"]);
    EXPECT_NE(first.envelope["api"]["cmd"], second.envelope["api"]["cmd"]);
    EXPECT_FALSE(GameLoading::getInstance().isCommandRequest(RANK_TUHAO_PHP_REQUEST));
}

/// A request of a feature that names its own command and endpoint, as no row of the table does.
struct OpponentsRequest {
    // A scoped enumeration can be brace-initialised from an integer, so no enumerator has to exist
    // for this command.
    static constexpr WebCommand command{0x1F001};
    static constexpr std::string_view endpoint = "recent#opponents";
    int page = 1;
    // Gives the field its name on the wire: `page` set to 2 arrives as `api.page` with the value
    // 2.
    void json(auto& io) { io("page", page); }
};

TEST_F(WebApi, ARequestThatNamesItsEndpointIsSentThere) {
    // Asked before anything is sent: the endpoint named in the type can be found by its command
    // without a request having been made first.
    EXPECT_EQ(webEndpoint(OpponentsRequest::command), "recent#opponents");
    connect();
    socket().sendMsg(OpponentsRequest{.page = 2});
    const std::vector<Frame> frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    const auto request = decode<PhpRequest>(frames[0].body);
    EXPECT_EQ(request.cmd, OpponentsRequest::command);
    EXPECT_EQ(request.envelope["m"].asString(), "recent");
    EXPECT_EQ(request.envelope["p"].asString(), "opponents");
    EXPECT_EQ(request.envelope["api"]["page"].asInt(), 2);
}

TEST(WebEndpoints, ACommandWithTwoEndpointsOrAnEndpointOfNoMethodStopsTheStart) {
    // The program's own table goes through the same check as the made-up rows below, so a bad row
    // added to it fails here too.
    EXPECT_NO_THROW(checkWebEndpoints(webEndpointRows()));
    // Commands may share an endpoint, and a command may be named twice alike.
    const WebEndpointRow shared[] = {{RANK_DIANFENG_PHP_REQUEST, "ranking#getlist"},
                                     {RANK_TUHAO_PHP_REQUEST, "ranking#getlist"},
                                     {RANK_TUHAO_PHP_REQUEST, "ranking#getlist"}};
    EXPECT_NO_THROW(checkWebEndpoints(shared));
    // One command with two different endpoints leaves open where it should go, while the same pair
    // given twice, as above, is no conflict.
    const WebEndpointRow twice[] = {{MAIL_LIST_PHP_REQUEST, "mail#getlist"}, {MAIL_LIST_PHP_REQUEST, "mail#list"}};
    EXPECT_THROW(checkWebEndpoints(twice), std::logic_error);
    // The envelope needs text on both sides of `#`: `mail` has no separator, `#getlist` nothing
    // before it and `mail#` nothing after it.
    for (const char* odd : {"mail", "#getlist", "mail#", ""}) {
        const WebEndpointRow row[] = {{MAIL_LIST_PHP_REQUEST, odd}};
        EXPECT_THROW(checkWebEndpoints(row), std::logic_error) << odd;
    }
}

TEST_F(WebApi, ACommandWithoutAnEndpointIsNotSent) {
    connect();
    expectError("no endpoint");
    EXPECT_FALSE(socket().sendMsg(ORDER_PHP_REQUEST));
    EXPECT_TRUE(sent().empty());
    // The refusal must not raise the shade, since no reply would ever come to take it down again.
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(WebReplies, AReplyRunsItsHandlerThenLeavesTheShade) {
    std::vector<std::string> seen;
    socket().phpProcesser().onWeb(scope, USERINFO_PHP_REQUEST, [&](const Json& reply) {
        seen.push_back(reply["msg"].asString());
        // Looked at inside the handler, because the request has to count as awaited until its
        // handler has returned; the follow-up test below depends on this order.
        EXPECT_TRUE(waitingFor(USERINFO_PHP_REQUEST));
    });
    socket().sendMsg(USERINFO_PHP_REQUEST);
    reply(USERINFO_PHP_REQUEST, Json::object({{"status", 1}, {"msg", "好"}, {"data", Json::object()}}));
    EXPECT_EQ(seen, std::vector<std::string>{"好"});
    EXPECT_FALSE(waitingFor(USERINFO_PHP_REQUEST));
    EXPECT_FALSE(GameLoading::getInstance().isPlaying());
}

TEST_F(WebReplies, AnEnvelopeWithoutDataStillReachesItsHandler) {
    int handled = 0;
    socket().phpProcesser().onWeb(scope, SIGN_AWARD_PHP_REQUEST, [&](const Json&) { ++handled; });
    // Neither status 0 nor the missing `data` holds the reply back, so a handler has to look at
    // both itself.
    reply(SIGN_AWARD_PHP_REQUEST, Json::object({{"status", 0}, {"msg", "失败"}}));
    EXPECT_EQ(handled, 1);
}

TEST_F(WebReplies, AReplyThatIsNoJsonIsToldAndStillLeavesTheShade) {
    int handled = 0;
    socket().phpProcesser().onWeb(scope, LOGIN_PHP_REQUEST, [&](const Json&) { ++handled; });
    socket().sendMsg(LOGIN_PHP_REQUEST);
    // An empty `Json` cannot be given to the handler, yet it is the reply to this request, so the
    // wait ends with it and a toast tells the player.
    reply(LOGIN_PHP_REQUEST, Json());
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(toast(), "0x10001数据异常, 请稍后重试");
    EXPECT_FALSE(waitingFor(LOGIN_PHP_REQUEST));
}

TEST_F(WebReplies, AnUnreachableWebServiceLeavesTheRequestToItsTimeOut) {
    int handled = 0;
    socket().phpProcesser().onWeb(scope, LOGIN_PHP_REQUEST, [&](const Json&) { ++handled; });
    socket().sendMsg(LOGIN_PHP_REQUEST);
    // Here the envelope can be read but reports that the service was not reached. Its `msg`
    // becomes the toast, the handler is passed over and, unlike after the empty reply above, the
    // request stays on the shade.
    reply(LOGIN_PHP_REQUEST, Json::object({{"status", "404"}, {"msg", "服务暂不可用"}}));
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(toast(), "服务暂不可用");
    EXPECT_TRUE(waitingFor(LOGIN_PHP_REQUEST));
    serverSends(PhpTimeout{});
    // The server's notice of a time-out changes nothing; the request is given up by the client's
    // own clock.
    EXPECT_TRUE(waitingFor(LOGIN_PHP_REQUEST));
    advance(11s);
    EXPECT_TRUE(waitingFor(LOGIN_PHP_REQUEST));
    // The two steps bracket the limit: the request is still awaited after 11 s and given up once
    // 13 s have passed.
    advance(2s);
    EXPECT_FALSE(waitingFor(LOGIN_PHP_REQUEST));
    EXPECT_EQ(toast(), "登录超时");
}

TEST_F(WebReplies, AReplyWithoutAHandlerIsAcknowledgedSilently) {
    socket().sendMsg(FRIEND_ROOM_INVITE_STATISTICS);
    int heard = 0;
    // Listens for the packet itself and not for the command, which shows that a reply without a
    // web handler still reaches the packet's listeners.
    listen<PhpResponse>(scope, [&] { ++heard; });
    reply(FRIEND_ROOM_INVITE_STATISTICS, Json::object({{"status", 1}}));
    EXPECT_FALSE(waitingFor(FRIEND_ROOM_INVITE_STATISTICS));
    EXPECT_EQ(heard, 1);
}

TEST_F(WebReplies, AFollowUpRequestKeepsTheShadeUp) {
    // A request leaves the shade only after its handler has run, so one sent from inside the
    // handler joins before the first leaves, and the shade does not drop between the two.
    socket().phpProcesser().onWeb(scope, GET_BASEINFO_PHP_REQUEST,
                                  [](const Json&) { socket().sendMsg(NEW_GIFT_INFO_PHP_REQUEST); });
    socket().sendMsg(GET_BASEINFO_PHP_REQUEST);
    reply(GET_BASEINFO_PHP_REQUEST, Json::object({{"status", 1}, {"data", Json::object()}}));
    EXPECT_TRUE(GameLoading::getInstance().isPlaying());
    EXPECT_TRUE(waitingFor(NEW_GIFT_INFO_PHP_REQUEST));
}

TEST_F(WebApi, TheLogCarriesNoSessionKeyOrDeviceId) {
    MyUserData->sessionId.set("s3cr3t-session");
    connect();
    socket().sendMsg(LOGIN_PHP_REQUEST, Json::object({{"pwd", "pa55word"}}));
    link().send(encode(PhpResponse{.cmd = LOGIN_PHP_REQUEST,
                                   .data = Json::object({{"status", 1}, {"data", Json::object({{"mtkey", "k"}})}})}));
    advance(50ms);
    // An empty log would pass the search below without having shown anything.
    EXPECT_FALSE(log.empty());
    for (const char* secret : {"s3cr3t-session", "pa55word", "dev-1"}) EXPECT_EQ(log.find(secret), std::string::npos);
}

} // namespace
} // namespace mj
