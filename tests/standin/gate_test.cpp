#include "standin/host/gate.h"

#include "protocol/packets/lobby.h"
#include "standin/peer.h"
#include "standin/server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace mj::standin {
namespace {

using namespace std::chrono_literals;

/// A gate on a server of its own, run from the test's thread.
struct GateFixture {
    asio::io_context io;
    Server server;
    Gate gate{io, 0};

    GateFixture() {
        gate.open(server, [this](const std::function<void()>& change) {
            change();
            gate.flush();
        });
    }

    int connectClient() {
        const int client = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(gate.port())), {inet_addr("127.0.0.1")}};
        EXPECT_EQ(connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return client;
    }
};

std::size_t descriptorsOpen() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(Gate, WaitsForDescriptorsToComeBackInsteadOfTryingToAcceptAgainAtOnce) {
    GateFixture fixture;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    // Every descriptor taken but the one that the client's socket needs; the gate has none for it.
    const rlimit low{.rlim_cur = descriptorsOpen() + 16, .rlim_max = before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(descriptor);
    close(taken.back());
    taken.pop_back();
    const int client = fixture.connectClient();

    // Trying again at once would run thousands of handlers in this time, whatever the machine.
    EXPECT_LT(fixture.io.run_for(500ms), 30u);

    close(taken.back());
    taken.pop_back();
    const std::string beat = encodeFrame(encode(HeatBeatReq{}));
    ASSERT_EQ(send(client, beat.data(), beat.size(), MSG_NOSIGNAL), static_cast<ssize_t>(beat.size()));
    // The client that waited is taken once there is a descriptor for it, and answered.
    std::string answered;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (answered.empty() && std::chrono::steady_clock::now() < deadline) {
        fixture.io.run_for(10ms);
        char bytes[64];
        const ssize_t got = recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
        if (got > 0) answered.assign(bytes, static_cast<std::size_t>(got));
    }
    FrameDecoder decoder;
    decoder.feed(answered);
    const auto frame = decoder.next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->command, HeatBeatRsp::command);

    close(client);
    for (const int descriptor : taken) close(descriptor);
    setrlimit(RLIMIT_NOFILE, &before);
}

} // namespace
} // namespace mj::standin
