#include "standin/host/gate.h"

#include "protocol/packets/lobby.h"
#include "standin/peer.h"
#include "standin/server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace mj::standin {
namespace {

using namespace std::chrono_literals;

/// A gate on a server of its own, run from the test's thread.
struct GateFixture {
    asio::io_context io;
    Server server;
    Gate gate{io, 0};
    int changes = 0;

    GateFixture() {
        gate.open(server, [this](const std::function<void()>& change) {
            ++changes;
            change();
            looked += gate.flush();
        });
    }

    /// Runs the gate until `done`, for a minute at most.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline) io.run_for(1ms);
        return done();
    }

    /// Whether what `client` reads next, within a minute, is the answer to a heartbeat.
    bool answersBeat(int client) {
        std::string answer;
        runUntil([&] {
            char bytes[64];
            const ssize_t got = recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got > 0) answer.append(bytes, static_cast<std::size_t>(got));
            return !answer.empty();
        });
        FrameDecoder decoder;
        decoder.feed(answer);
        const auto frame = decoder.next();
        return frame && frame->command == HeatBeatRsp::command;
    }

    /// The links that the flushes after each step looked at, in all.
    std::size_t looked = 0;

    /// Clients that the gate has taken, each with a connection of its own.
    std::vector<int> connectClients(std::size_t count) {
        const std::size_t before = server.connections().size();
        std::vector<int> clients;
        for (std::size_t index = 0; index < count; ++index) {
            clients.push_back(connectClient());
            io.poll();
        }
        EXPECT_TRUE(runUntil([&] { return server.connections().size() == before + count; }));
        return clients;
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

/// The room of this process's table of descriptors, as the kernel tells it.
int descriptorTable() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("FDSize:")) return std::stoi(line.substr(7));
    return -1;
}

TEST(Gate, ReservesTheTableOfDescriptorsForItsLimitButNoFurtherThanItsMost) {
    struct Case {
        rlim_t limit;
        int most;
        int atLeast, below;
    };
    // The kernel rounds a table's room up to a power of two times 128.
    for (const Case& reserve : {Case{5000, kDescriptorsReservedMost, 5000, 8193}, Case{5000, 3000, 3000, 4097},
                                Case{5000, 5001, 5000, 8193}}) {
        // In a child of its own, whose table is as small as the test's was.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = std::min(reserve.limit, limit.rlim_max);
            if (limit.rlim_cur != reserve.limit || setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
            if (descriptorTable() >= reserve.atLeast) _exit(3);
            const std::size_t open = descriptorsOpen();
            reserveDescriptors(reserve.most);
            const int room = descriptorTable();
            // And every descriptor that it took for it is closed again.
            _exit(room >= reserve.atLeast && room < reserve.below && descriptorsOpen() == open ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "the hard limit is below " << reserve.limit;
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << reserve.limit << " at most " << reserve.most;
    }
}

TEST(Gate, WaitsForDescriptorsToComeBackInsteadOfTryingToAcceptAgainAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
    // The undefined-behaviour checker opens a pipe to look at the object behind a call through a base the first time
    // it meets its type; with no descriptor left it reports every such call as a fault. The optimised build holds this.
    GTEST_SKIP() << "needs descriptors that the sanitizer's checks would take";
#endif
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
    EXPECT_TRUE(fixture.answersBeat(client));

    close(client);
    for (const int descriptor : taken) close(descriptor);
    setrlimit(RLIMIT_NOFILE, &before);
}

// What a step of the gate sends costs what the connections that it reached hold: a client that trickles a frame in a
// byte at a time, or many that say nothing, make no step look through every link.
TEST(Gate, AStepLooksOnlyAtTheLinksThatItSentSomethingToOrClosed) {
    GateFixture fixture;
    std::vector<int> clients;
    for (int count = 0; count < 100; ++count) clients.push_back(fixture.connectClient());
    ASSERT_TRUE(fixture.runUntil([&] { return fixture.server.connections().size() == clients.size(); }));
    EXPECT_EQ(fixture.looked, 0u);

    const std::string beat = encodeFrame(encode(HeatBeatReq{}));
    const int beating = clients.front();
    for (std::size_t at = 0; at < beat.size(); ++at) {
        ASSERT_EQ(send(beating, &beat[at], 1, MSG_NOSIGNAL), 1);
        if (at + 1 == beat.size()) break;
        fixture.io.run_for(5ms);
        EXPECT_EQ(fixture.looked, 0u) << "after byte " << at;
    }
    ASSERT_TRUE(fixture.answersBeat(beating));
    EXPECT_EQ(fixture.looked, 1u);

    // A client that goes is let go, and each later beat looks at its own link alone.
    close(clients.back());
    clients.pop_back();
    std::size_t beats = 1;
    do {
        ASSERT_EQ(send(clients[1], beat.data(), beat.size(), MSG_NOSIGNAL), static_cast<ssize_t>(beat.size()));
        ASSERT_TRUE(fixture.answersBeat(clients[1]));
        ++beats;
    } while (fixture.server.connections().size() != clients.size() && beats < 1000);
    EXPECT_EQ(fixture.server.connections().size(), clients.size());
    EXPECT_EQ(fixture.looked, beats);
    for (const int client : clients) close(client);
}

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

TEST(Gate, AConnectionThatWaitsHoldsNoBufferOfItsOwn) {
    GateFixture fixture;
    // The first few grow what the gate and the server keep for all.
    std::vector<int> clients = fixture.connectClients(64);
    const std::size_t before = heapInUse();
    const std::vector<int> more = fixture.connectClients(512);
    const std::size_t each = (heapInUse() - before) / more.size();
    // Its connection, its socket's state and the timer of its sign-in; a buffer for reads would add 4 KiB or more.
    EXPECT_LT(each, 2048u);
    // And each is still read.
    const std::string beat = encodeFrame(encode(HeatBeatReq{}));
    ASSERT_EQ(send(more.back(), beat.data(), beat.size(), MSG_NOSIGNAL), static_cast<ssize_t>(beat.size()));
    EXPECT_TRUE(fixture.answersBeat(more.back()));
    for (const int client : clients) close(client);
    for (const int client : more) close(client);
}

TEST(Gate, ConnectionsThatTheServerCutsAtOnceCostOneChangeNotOneEach) {
    GateFixture fixture;
    const std::vector<int> clients = fixture.connectClients(200);
    const int before = fixture.changes;
    // None signs in: all are cut in the one change in which their time runs out.
    fixture.server.advance(Millis(kSignInWithin));
    fixture.gate.flush();
    // Each client is told, and the gate has nothing left to do for any.
    std::size_t told = 0;
    EXPECT_TRUE(fixture.runUntil([&] {
        for (; told < clients.size(); ++told) {
            char byte;
            if (recv(clients[told], &byte, 1, MSG_DONTWAIT) != 0) return false;
        }
        return true;
    }));
    fixture.io.poll();
    EXPECT_LT(fixture.changes - before, 10);
    for (const int client : clients) close(client);
}

} // namespace
} // namespace mj::standin
