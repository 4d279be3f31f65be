#include "protocol/packets/lobby.h"
#include "protocol/packets/web_tunnel.h"
#include "protocol/wire_writer.h"
#include "standin/server.h"

#include <gtest/gtest.h>

namespace mj::standin {
namespace {

/// The header of a frame that announces a body of `body` bytes, of a command that no handler takes.
std::string headerOf(std::size_t body) {
    auto length = static_cast<std::uint32_t>(body);
    Command command{0xFFFE};
    std::uint8_t version = 1, subVersion = 0, device = 4;
    WireWriter writer;
    writer.int32(length).int16(command).byte(version).byte(subVersion).byte(device);
    return writer.take();
}

/// The start of such a frame: its header and `sent` bytes of its body.
std::string startOf(std::size_t body, std::size_t sent) {
    return headerOf(body) + std::string(sent, 'b');
}

std::string beats(std::size_t count) {
    std::string stream;
    for (std::size_t each = 0; each < count; ++each) stream += encodeFrame(encode(HeatBeatReq{}));
    return stream;
}

std::shared_ptr<Connection> signedIn(Server& server, const std::string& device) {
    auto connection = server.connect();
    server.receive(*connection,
                   encodeFrame(encode(PhpRequest{
                       WebCommand::NOTICE_PHP_REQUEST,
                       Json::object({{"m", "login"}, {"p", "index"}, {"api", Json::object({{"sitemid", device}})}})})));
    EXPECT_NE(connection->account(), nullptr) << device;
    return connection;
}

TEST(PartialFrames, BeforeSigningInAConnectionMaySendLittleAndAnnounceNoLargeFrame) {
    const std::size_t most = kMostBeforeSignIn;
    struct Case {
        const char* what;
        std::string sent;
        bool stays;
    };
    const std::string aBeat = beats(1);
    const std::vector<Case> cases{
        {"a whole frame of the most that may come",
         headerOf(most - kFrameHeaderSize) + std::string(most - kFrameHeaderSize, 'b'), true},
        {"one byte more, in the start of another",
         headerOf(most - kFrameHeaderSize) + std::string(most - kFrameHeaderSize, 'b') + "x", false},
        {"the start of a frame as long as may come", startOf(most - kFrameHeaderSize, 100), true},
        {"the start of a frame one byte longer", startOf(most - kFrameHeaderSize + 1, 0), false},
        {"the header of a frame of the most that a frame may hold", headerOf(kMaxBodySize), false},
        {"beats up to the most", beats(most / aBeat.size()), true},
        {"beats past the most", beats(most / aBeat.size() + 1), false},
    };
    for (const Case& each : cases) {
        // A byte at a time as well as all at once, for the count of what was sent goes on across pieces.
        for (const bool trickled : {false, true}) {
            Server server;
            const auto connection = server.connect();
            if (trickled) {
                for (const char byte : each.sent) server.receive(*connection, std::string(1, byte));
            } else {
                server.receive(*connection, each.sent);
            }
            EXPECT_EQ(connection->alive(), each.stays) << each.what << (trickled ? ", a byte at a time" : "");
        }
    }

    // Signed in, it may send far more, and frames as large as the protocol allows.
    Server server;
    const auto player = signedIn(server, "player");
    server.receive(*player, beats(2 * most / aBeat.size()));
    server.receive(*player, startOf(kMaxBodySize, 100));
    EXPECT_TRUE(player->alive());
}

TEST(PartialFrames, WhatTheyHoldInAllIsBoundAndTheLargestHolderGoesFirst) {
    Server server;
    const std::size_t smallBody = 1000, smallSent = 600;
    FrameDecoder twin;
    twin.feed(startOf(smallBody, smallSent));
    ASSERT_FALSE(twin.next());
    const std::size_t smallHeld = twin.held();
    ASSERT_GE(smallHeld, kFrameHeaderSize + smallSent);

    std::vector<std::shared_ptr<Connection>> small;
    for (int index = 0; index < 8; ++index) {
        small.push_back(signedIn(server, "small " + std::to_string(index)));
        server.receive(*small.back(), startOf(smallBody, smallSent));
    }
    // The large ones fill what is left to the byte: fed at once, each holds just what it was given. The first holds
    // the most of all.
    std::vector<std::shared_ptr<Connection>> large;
    for (std::size_t room = kUnfinishedFramesMost - small.size() * smallHeld; room > 0;) {
        const std::size_t holds = std::min(room, kFrameHeaderSize + kMaxBodySize - (large.empty() ? 1 : 2));
        ASSERT_GT(holds, kFrameHeaderSize);
        large.push_back(signedIn(server, "large " + std::to_string(large.size())));
        server.receive(*large.back(), startOf(kMaxBodySize, holds - kFrameHeaderSize));
        room -= holds;
    }
    for (const auto& each : small) EXPECT_TRUE(each->alive());
    for (const auto& each : large) EXPECT_TRUE(each->alive()) << "cut at the bound, not past it";

    // One byte more, from one that holds little, cuts the largest holder, and only that one.
    server.receive(*small.front(), "b");
    for (const auto& each : small) EXPECT_TRUE(each->alive());
    EXPECT_FALSE(large.front()->alive());
    for (std::size_t index = 1; index < large.size(); ++index) EXPECT_TRUE(large[index]->alive()) << index;

    // A frame that ends gives back what it held: another as large fits in its place, and the honest go on.
    server.receive(*small.back(), std::string(smallBody - smallSent, 'b'));
    const auto another = signedIn(server, "another");
    server.receive(*another, startOf(kMaxBodySize, kMaxBodySize - 1));
    EXPECT_TRUE(another->alive());
    for (const auto& each : small) EXPECT_TRUE(each->alive());
    server.receive(*small.back(), beats(1));
    EXPECT_TRUE(small.back()->takeOutput().find(encodeFrame(encode(HeatBeatRsp{}))) != std::string::npos);
}

} // namespace
} // namespace mj::standin
