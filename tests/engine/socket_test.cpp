/*
 * Drives a Socket over an in-memory network whose far end the test holds as a MemoryLink. The
 * fixture appends a word for each signal to one string, so a comparison checks which events came
 * and also their order. Time moves only when a test advances it, which makes it possible to say
 * what one poll delivers.
 */
#include "engine/socket.h"

#include "support/scene_test.h"

namespace mj {
namespace {

class SocketLink : public SceneTest {
protected:
    SocketLink() {
        socket.connected.connect(scope, [this] { events += "open "; });
        socket.connectFailed.connect(scope, [this] { events += "failed "; });
        socket.closed.connect(scope, [this] { events += "closed "; });
        socket.received.connect(scope, [this](const Frame& frame) { events += frame.body + " "; });
    }

    static Frame frame(std::string body) { return {Command::SendChat, std::move(body)}; }

    // Empties the record as it returns it, so each check sees only what happened since the last
    // one.
    std::string eventsWithin(Millis time = 200ms) {
        advance(time);
        return std::exchange(events, {});
    }

    // Expects "open " and nothing else, so events left from earlier must be cleared before
    // connecting again. The link returned is the server's end.
    MemoryLink& connect() {
        socket.open("gate", 7000);
        EXPECT_EQ(eventsWithin(), "open ");
        return machine.network.link();
    }

    Socket socket;
    std::string events;
};

TEST_F(SocketLink, RefusalIsReportedLaterAndSendsAreDroppedUntilOpen) {
    machine.network.answer = MemoryNetwork::Answer::Refuse;
    // Nothing is open yet, so this frame is dropped; the link opened later receives only "hello".
    socket.send(frame("closed"));
    socket.open("gate", 7000);
    // The refusal is not signalled from inside open(), only once time has advanced.
    EXPECT_EQ(events, "");
    EXPECT_EQ(eventsWithin(), "failed ");

    machine.network.answer = MemoryNetwork::Answer::Accept;
    MemoryLink& link = connect();
    socket.send(frame("hello"));
    advance(kFrame);
    EXPECT_EQ(link.takeFrames(), std::vector{frame("hello")});
    link.cut();
    EXPECT_EQ(eventsWithin(), "closed ");
}

TEST_F(SocketLink, WhatIsWaitingArrivesInOnePollAndTheEndComesAfterTheLastFrame) {
    MemoryLink& link = connect();
    // Each frame starts a 1ms timer. Both timers come after "closed" below, so the two frames and
    // the end were handed on together, before any timer ran.
    socket.received.connect(socket, [this](const Frame&) { runAfter(scope, 1ms, [this] { events += "timer "; }); });
    const std::string bytes = encodeFrame(frame("a")) + encodeFrame(frame("b"));
    link.send(bytes.substr(0, 4));
    EXPECT_EQ(eventsWithin(), "");
    link.send(bytes.substr(4));
    link.close();
    EXPECT_EQ(eventsWithin(kFrame), "a b closed timer timer ");
}

TEST_F(SocketLink, AFloodIsHandedOnWithinABudgetEachPoll) {
    struct Case {
        std::size_t bodyBytes;
        int frames;
        int perPoll;
    };
    // Two such bodies stay below the byte budget and three exceed it. Since three are expected per
    // poll, the frame that crosses the limit is still handed on.
    const std::size_t large = Socket::kBytesPerPoll / 3 + 1;
    // The first case meets the frame limit, the second the byte limit. In the last, a single frame
    // is twice the budget and must still get through, one per poll.
    for (const Case& flood : {Case{1, Socket::kFramesPerPoll * 2 + 5, Socket::kFramesPerPoll}, Case{large, 7, 3},
                              Case{Socket::kBytesPerPoll * 2, 2, 1}}) {
        SCOPED_TRACE(flood.bodyBytes);
        MemoryLink& link = connect();
        int received = 0;
        Scope counting;
        socket.received.connect(counting, [&received](const Frame&) { ++received; });
        for (int i = 0; i < flood.frames; ++i) link.send(frame(std::string(flood.bodyBytes, 'x')));
        std::vector<int> polls;
        for (int total = 0; total < flood.frames; total += polls.back()) {
            received = 0;
            advance(kFrame);
            polls.push_back(received);
            // A poll that delivers nothing would leave the total unchanged and the loop endless;
            // this ends it.
            ASSERT_LE(polls.size(), static_cast<std::size_t>(flood.frames)) << "the flood stopped";
        }
        EXPECT_EQ(polls.front(), flood.perPoll);
        // Division rounded up: 7 frames at 3 per poll give (7 + 3 - 1) / 3 = 3 polls, of 3, 3 and
        // 1.
        EXPECT_EQ(polls.size(), static_cast<std::size_t>((flood.frames + flood.perPoll - 1) / flood.perPoll));
        // The fixture's own handler has recorded every body, which would spoil the check in the
        // next connect().
        events.clear();
    }
}

TEST_F(SocketLink, AnEndedLinkLetsGoOfWhatTheServerHungOnItAndIsStillCounted) {
    MemoryLink& link = connect();
    auto serverSide = std::make_shared<int>();
    link.onBytes = [serverSide](std::string_view) {};
    link.onClosed = [this, serverSide] { events += "server heard "; };
    link.cut();
    EXPECT_EQ(eventsWithin(), "server heard closed ");
    // Both callbacks held a copy of the pointer; a count of 1 means that both were released.
    EXPECT_EQ(serverSide.use_count(), 1);
    EXPECT_EQ(machine.network.links().size(), 1u);
}

TEST_F(SocketLink, NothingOfALocallyClosedConnectionArrivesLater) {
    MemoryLink& link = connect();
    // Reopens from inside the handler for "a". The waiting "b" and the end belong to the old
    // connection and must not appear after it.
    socket.received.connect(socket, [this](const Frame&) { socket.open("gate", 7000); });
    link.send(frame("a"));
    link.send(frame("b"));
    link.close();
    EXPECT_EQ(eventsWithin(), "a open ");
    socket.close();
    EXPECT_EQ(eventsWithin(), "");
    EXPECT_FALSE(machine.network.link().isOpen());
}

TEST_F(SocketLink, WhatALinkHeldForTheGameIsGoneOnceTheGameLetsGoOfTheLinkOrItIsCut) {
    // One byte per read keeps most of the data waiting after three frames, so there is something
    // left to discard.
    machine.network.bytesPerRead = 1;
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "closed by the game");
        MemoryLink& link = connect();
        link.send(frame("a long frame that takes many reads"));
        link.send(frame("and another behind it"));
        advance(3 * kFrame);
        ASSERT_GT(link.unread(), 0u);
        cut ? link.cut() : socket.close();
        EXPECT_EQ(link.unread(), 0u) << "no one is left to read it";
        events.clear();
    }
}

TEST_F(SocketLink, OversizedFrameClosesLikeAnyOtherLoss) {
    MemoryLink& link = connect();
    link.send(frame("good"));
    // Only a header is sent and no body follows, so the header alone makes the socket give up the
    // link.
    link.send(std::string(kFrameHeaderSize, '\x7f'));
    EXPECT_EQ(eventsWithin(), "good closed ");
    EXPECT_FALSE(link.isOpen());
    connect().send(frame("fresh"));
    EXPECT_EQ(eventsWithin(), "fresh ");
}

} // namespace
} // namespace mj
