/*
 * Tests HTTP requests against the machine's simulated server, whose answers are set by path.
 * Requests belong to `scope`, and their responses are gathered in the order in which they arrive
 * while advance() moves time on. The tests cover the ways a request can end: an answer, an abort,
 * a timeout, or its destruction.
 */
#include "engine/http.h"

#include "support/scene_test.h"

namespace mj {
namespace {

class HttpRequests : public SceneTest {
protected:
    Http& get(const std::string& path) {
        return Http::execute(scope, {.url = "http://host/" + path, .timeout = 5s},
                             [this](const HttpResponse& response) { responses.push_back(response); });
    }

    std::vector<HttpResponse> responses;
};

TEST_F(HttpRequests, EachAnswerComesOnceLaterAndToItsOwnCaller) {
    machine.http.neverAnswer("/slow");
    machine.http.answer("/quick", "quick");
    HttpProgress progress;
    get("slow");
    get("quick").progressed.connect(scope, [&](HttpProgress now) { progress = now; });
    EXPECT_TRUE(responses.empty());
    advance(1s);
    // Set after one second, well within the timeout of 5 s, so the waiting request still gets it.
    machine.http.answer("/slow", "slow", 404);
    advance(10s);
    ASSERT_EQ(responses.size(), 2);
    EXPECT_TRUE(responses[0].ok());
    EXPECT_EQ(responses[0].body, "quick");
    // The body "quick" has five bytes, and the last progress reports all of them.
    EXPECT_EQ(progress, (HttpProgress{5, 5}));
    EXPECT_FALSE(responses[1].ok());
    EXPECT_EQ(responses[1].code, 404);
}

TEST_F(HttpRequests, AbortAndTimeOutAnswerButADestroyedRequestDoesNot) {
    // Covers the three requests below, so none of them can end by an answer.
    machine.http.neverAnswer("/");
    get("silent");
    get("aborted").abortRequest();
    get("dropped").destroy();
    advance(4900ms);
    // At 4.9 s only the abort has reported; the silent request has 0.1 s left and the destroyed
    // one reports nothing.
    ASSERT_EQ(responses.size(), 1);
    EXPECT_EQ(responses[0].error, HttpError::Aborted);
    advance(200ms);
    machine.http.answer("/", "late");
    advance(1s);
    // The answer was set after the timeout had been reported, so it adds no second response.
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[1].error, HttpError::Timeout);
}

TEST_F(HttpRequests, ProgressListenerMayEndTheOwner) {
    machine.http.answer("/", "body");
    get("pack").progressed.connect(scope, [this](HttpProgress) { scope.reset(); });
    advance(10s);
    EXPECT_TRUE(responses.empty());
}

} // namespace
} // namespace mj
