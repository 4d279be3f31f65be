// The real transports, against a web server on the loopback interface.
#include "base/files.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <thread>

namespace mj {
namespace {

// The server sends these bytes and the TCP test posts them, so their count must stay equal to the
// Content-Length of 3000000 written out in that test.
const std::string kLarge(3'000'000, 'x');

// `done` runs once after every poll, so it may gather data as well as test a state. When 30
// seconds pass the answer is false, and a stuck transfer fails its test instead of hanging the
// run.
[[nodiscard]] bool pollUntil(auto& device, const std::function<bool()>& done) {
    for (const auto limit = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < limit;) {
        device.poll();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

class Loopback : public testing::Test {
protected:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    Loopback() {
        std::signal(SIGPIPE, SIG_IGN); // the server writes to clients that have given up
        server.Get("/large", [](Request, Response out) { out.set_content(kLarge, "application/zip"); });
        server.Get("/moved", [](Request, Response out) { out.set_redirect("/large"); });
        server.Get("/local", [](Request, Response out) { out.set_redirect("file:///etc/passwd"); });
        // The wait is ten times the 50 ms timeout that the failure test sets.
        server.Get("/slow", [](Request, Response) { std::this_thread::sleep_for(500ms); });
        // The provider never reports an end and the chunks announce no total, so a client learns
        // of the excess only by counting: a limit of 100,000 bytes is passed by the 101st chunk of
        // 999.
        server.Get("/endless", [](Request, Response out) {
            out.set_chunked_content_provider(
                "application/zip", [](std::size_t, httplib::DataSink& sink) { return sink.write(kLarge.data(), 999); });
        });
        // Header, form fields and raw body are joined in this order, and an absent one adds
        // nothing, so a single expected string checks them all.
        server.Post("/echo", [](Request in, Response out) {
            const std::string form = in.get_file_value("mid").content + in.get_file_value("picture").content;
            out.set_content(in.get_header_value("X-Note") + form + in.body, "application/zip");
        });
        // The constructor waits until the server runs, because a stop() that came earlier would
        // have no effect and the join in the destructor would never return.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Loopback() override {
        http.reset(); // or the server waits for its idle connections
        server.stop();
        thread.join();
    }

    /// A `url` that starts with "/" is on the server.
    HttpResponse fetch(HttpRequest request) {
        // Full URLs, such as those with the file scheme or a dead port, go through unchanged.
        if (request.url.starts_with("/")) request.url = "http://127.0.0.1:" + std::to_string(port) + request.url;
        const auto transfer = http->start(request);
        EXPECT_TRUE(pollUntil(*http, [&] { return transfer->response().has_value(); }));
        // The transfer ends with this call, so its last progress is kept in the fixture for the
        // test to read.
        progress = transfer->progress();
        return transfer->response().value();
    }

    FakeMachine machine;
    httplib::Server server;
    // Must be declared after `server`, which its initialiser calls. Binding here makes the port
    // known before the thread begins to listen.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread;
    std::unique_ptr<HttpTransport> http = openHttpTransport();
    std::unique_ptr<TcpNetwork> tcp = openTcpNetwork();
    HttpProgress progress;
};

TEST_F(Loopback, TcpCarriesLargeMessagesBothWaysAndReportsTheEnd) {
    const auto connection = tcp->connect("localhost", port);
    // Sent before the connection is open, so it must be lost: had it arrived, the request would
    // start with "droppedPOST" and not be answered with 200.
    connection->send("dropped");
    ASSERT_TRUE(pollUntil(*tcp, [&] { return connection->state() == TcpState::Open; }));
    // "Connection: close" makes the server hang up after its answer, which the wait for Closed
    // below depends on.
    connection->send("POST /echo HTTP/1.1\r\nConnection: close\r\nContent-Length: 3000000\r\n\r\n");
    connection->send(kLarge);
    std::string answer;
    ASSERT_TRUE(pollUntil(*tcp, [&] {
        // Received bytes are taken before the state is looked at, so those that arrive together
        // with the close are kept.
        answer += connection->receive();
        return connection->state() == TcpState::Closed;
    }));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200"));
    EXPECT_TRUE(answer.ends_with("\r\n" + kLarge));
}

TEST_F(Loopback, TcpFailsWhereNobodyListens) {
    tcp->connect("127.0.0.1", port).reset(); // abandoned while it connects
    // The last port would become the listening one if it were cut to 16 bits, and the connection
    // would then open instead of failing.
    for (const int deadPort : {1, 0, 65536 + port}) {
        const auto connection = tcp->connect("127.0.0.1", deadPort);
        EXPECT_TRUE(pollUntil(*tcp, [&] { return connection->state() == TcpState::Failed; })) << deadPort;
    }
}

TEST_F(Loopback, HttpPostsBodiesAndUploadsFiles) {
    EXPECT_EQ(fetch({.url = "/echo", .method = kHttpPost, .headers = {"X-Note: hi"}, .data = "api=1"}).body, "hiapi=1");
    const std::string picture = machine.dataDirectory + "/picture.png";
    ASSERT_TRUE(writeFile(picture, "pixels"));
    EXPECT_EQ(fetch({.url = "/echo", .form = {{"mid", "7"}, {.name = "picture", .file = picture}}}).body, "7pixels");
}

TEST_F(Loopback, DownloadTouchesItsFileOnlyOnSuccess) {
    const std::string file = machine.dataDirectory + "/packs/pack.zip";
    EXPECT_TRUE(fetch({.url = "/moved", .saveTo = file}).ok());
    EXPECT_EQ(progress, (HttpProgress{std::ssize(kLarge), std::ssize(kLarge)}));
    EXPECT_EQ(fetch({.url = "/absent", .saveTo = file}).code, 404);
    EXPECT_FALSE(fetch({.url = "/endless", .saveTo = file}).ok());
    // Two failed fetches later the file still holds the first download. Comparing inside
    // EXPECT_TRUE keeps three megabytes out of a failure message.
    EXPECT_TRUE(readFile(file) == kLarge);
}

TEST_F(Loopback, HttpFailuresAreToldApart) {
    const std::vector<std::pair<HttpRequest, HttpError>> cases{
        {{.url = "file:///etc/passwd"}, HttpError::BadUrl},
        {{.url = "/local"}, HttpError::BadUrl},
        {{.url = "http://127.0.0.1:1/"}, HttpError::Network},
        {{.url = "/large", .maxBytes = 1000}, HttpError::TooLarge},
        {{.url = "/endless", .maxBytes = 100'000}, HttpError::TooLarge},
        {{.url = "/slow", .timeout = 50ms}, HttpError::Timeout},
        {{.url = "/echo", .form = {{.name = "picture", .file = "/no/such/file"}}}, HttpError::File},
    };
    for (const auto& [request, error] : cases) EXPECT_EQ(fetch(request).error, error) << request.url;
}

} // namespace
} // namespace mj
