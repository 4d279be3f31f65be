/*
 * Exercises the feedback desk through the server's site. A player signs in, the session from the
 * login reply goes into a record, and the record is posted as the `api` parameter. The tests read
 * the HTTP status and the JSON body, and look at the desk's own tickets for what they do not take
 * from a reply.
 */
#include "standin/standin_test.h"
#include "standin/web/feedback_desk.h"

namespace mj::standin {
namespace {

class FeedbackDeskTest : public StandinTest {
protected:
    // A signed-in player with the session of that sign-in. A later sign-in from the same device
    // ends this session, so the pair must be replaced together.
    struct Player {
        Peer peer;
        std::string session;
    };

    Player player(const std::string& device) {
        Peer peer = signIn(device);
        const std::string session = peer.last<PhpResponse>().data["data"]["sess_id"].asString();
        return {std::move(peer), session};
    }

    /// Posts a signed record as the client's HTTP module does; the desk reads nothing but the session of its fields.
    SiteReply post(const std::string& session, const std::string& method, Json param, std::string picture = {}) {
        param.set("game", "rwtk");
        // Every record says mid 1, whoever posts it, so the tests pass only if the player is found
        // by `mtkey`.
        const Json record = Json::object({{"method", method}, {"mid", 1}, {"mtkey", session}, {"param", param}});
        SiteRequest request{.path = std::string(FeedbackDesk::kPath), .params = {{"api", record.encode()}}};
        // An empty picture means that no file is attached, not that an empty one is.
        if (!picture.empty()) request.files.emplace("upload", std::move(picture));
        return server.site().answer(request);
    }
    // For calls that should succeed: anything but status 200 fails the test. Calls that expect a
    // refusal use post() and read the status themselves.
    Json reply(const std::string& session, const std::string& method, Json param = Json::object()) {
        const SiteReply answered = post(session, method, std::move(param));
        EXPECT_EQ(answered.status, 200) << method << ": " << answered.body;
        return Json::decode(answered.body);
    }
    // Gives the new ticket's id. A refused question is still answered with status 200, but its id
    // is not above 0, which is how callers tell the two apart.
    std::int64_t send(const std::string& session, const std::string& question) {
        return reply(session, "Feedback.sendFeedback",
                     Json::object({{"fwords", question}, {"fcontact", "13800000000"}}))["ret"]["fid"]
            .asInt64();
    }
    // An ASCII letter is one byte in UTF-8, so `count` is the exact length the desk measures.
    static std::string bytes(std::size_t count) { return std::string(count, 'a'); }
};

TEST_F(FeedbackDeskTest, KeepsWhatEachPlayerSentAndListsItBackWithTheServicesWord) {
    Player mine = player("device-a");
    Player theirs = player("device-b");
    const std::int64_t first = send(mine.session, "打了三局都掉线了，请帮忙看看是怎么回事");
    const std::int64_t second = send(mine.session, bytes(20));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // Ids rise across all players, not for each one separately.
    EXPECT_GT(send(theirs.session, bytes(30)), second);
    ASSERT_TRUE(server.feedback().answer(first, "已为您修复，请重新登录"));

    const Json list = reply(mine.session, "Feedback.mGetFeedback")["ret"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["id"].asInt64(), first);
    EXPECT_EQ(list[0]["msgtitle"].asString(), "打了三局都掉线了，请帮忙看看是怎么回事");
    EXPECT_EQ(list[0]["rptitle"].asString(), "已为您修复，请重新登录");
    // Having an answer does not make a ticket read; it turns to 1 only after the player's calls
    // below.
    EXPECT_EQ(list[0]["readed"].asInt(), 0);
    EXPECT_EQ(list[1]["rptitle"].asString(), "");

    // The player says it is solved and rates the service; both come back in the list.
    reply(mine.session, "Feedback.mCloseTicket", Json::object({{"fid", first}, {"solved", "1"}}));
    reply(mine.session, "Feedback.mPostScore", Json::object({{"fid", first}, {"score", 5}}));
    const Json again = reply(mine.session, "Feedback.mGetFeedback")["ret"];
    EXPECT_EQ(again[0]["readed"].asInt(), 1);
    EXPECT_EQ(again[0]["votescore"].asInt(), 5);
    EXPECT_TRUE(server.feedback().ticketsOf(mine.peer.id).front().solved);
}

TEST_F(FeedbackDeskTest, KnowsThePlayerBySessionAlone) {
    Player mine = player("device-a");
    Player theirs = player("device-b");
    const std::int64_t fid = send(mine.session, bytes(25));

    // Another player cannot touch the ticket, and no session, or one that ended, reaches nobody's.
    EXPECT_EQ(post(theirs.session, "Feedback.mCloseTicket", Json::object({{"fid", fid}, {"solved", "1"}})).status, 404);
    EXPECT_EQ(reply(theirs.session, "Feedback.mGetFeedback")["ret"].size(), 0u);
    // A session that names nobody gives 403, while a known player reaching for another's ticket
    // gets 404.
    EXPECT_EQ(post("", "Feedback.mGetFeedback", Json::object()).status, 403);
    EXPECT_EQ(post("not-a-session", "Feedback.mGetFeedback", Json::object()).status, 403);
    const std::string oldSession = mine.session;
    // The same device signs in to the same account, so the ticket is still listed, but under the
    // new session only.
    Player again = player("device-a");
    EXPECT_EQ(post(oldSession, "Feedback.mGetFeedback", Json::object()).status, 403);
    EXPECT_EQ(reply(again.session, "Feedback.mGetFeedback")["ret"].size(), 1u);
    // The other player's refused call must have left the ticket as it was.
    EXPECT_FALSE(server.feedback().ticketsOf(mine.peer.id).front().closed);
}

TEST_F(FeedbackDeskTest, RefusesWhatBreaksItsRules) {
    Player mine = player("device-a");
    // A question of 20 to 200 bytes of UTF-8; anything else gets no ticket.
    const std::vector<std::pair<std::string, bool>> questions{
        {bytes(19), false},
        {bytes(20), true},
        {bytes(200), true},
        {bytes(201), false},
        {"七个字也就够了", true},
        // It may have several lines, but nothing that hides or turns what the service reads.
        {"第一行问题\n第二行", true},
        {"打了三局\xe2\x80\xae都掉线了", false},
        {"\x1b[2J打了三局都掉线了", false}};
    // Length is counted in bytes: seven Chinese characters of 3 bytes make 21, enough for the
    // least of 20. The last two questions are 27 and 28 bytes long, so it is their control
    // characters that get them refused, not their length.
    for (const auto& [question, kept] : questions) EXPECT_EQ(send(mine.session, question) > 0, kept) << question;
    ASSERT_EQ(server.feedback().ticketsOf(mine.peer.id).size(), 4u);
    // The first ticket kept is the player's own, so the 400s below are not about whose ticket it
    // is.
    const std::int64_t fid = server.feedback().ticketsOf(mine.peer.id).front().fid;

    EXPECT_EQ(post(mine.session, "Feedback.mPostScore", Json::object({{"fid", fid}, {"score", 4}})).status, 400);
    EXPECT_EQ(post(mine.session, "Feedback.mCloseTicket", Json::object({{"fid", fid}, {"solved", "2"}})).status, 400);
    EXPECT_EQ(post(mine.session, "Feedback.mSendFeedBackPicture", Json::object({{"fid", fid}}), "GIF89a").status, 400);
    EXPECT_EQ(post(mine.session, "Feedback.mSendFeedBackPicture", Json::object({{"fid", fid}}), "\x89PNG\r\n\x1a\n....")
                  .status,
              200);
    // The PNG signature's 8 bytes and 4 dots make 12: the picture is kept whole, and the refused
    // GIF is not what is stored.
    EXPECT_EQ(server.feedback().ticketsOf(mine.peer.id).front().picture.size(), 12u);
    EXPECT_EQ(post(mine.session, "Feedback.none", Json::object({{"fid", fid}})).status, 404);
    // The parameter decodes to a lone opening brace, which is not complete JSON.
    EXPECT_EQ(server.site().answer({.path = std::string(FeedbackDesk::kPath), .body = "api=%7B"}).status, 400);
}

} // namespace
} // namespace mj::standin
