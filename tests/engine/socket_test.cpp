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

    std::string eventsWithin(Millis time = 200ms) {
        advance(time);
        return std::exchange(events, {});
    }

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
    socket.send(frame("closed"));
    socket.open("gate", 7000);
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

TEST_F(SocketLink, TimersRunBetweenFramesAndTheEndComesLast) {
    MemoryLink& link = connect();
    socket.received.connect(socket, [this](const Frame&) { runAfter(scope, 1ms, [this] { events += "timer "; }); });
    const std::string bytes = encodeFrame(frame("a")) + encodeFrame(frame("b"));
    link.send(bytes.substr(0, 4));
    EXPECT_EQ(eventsWithin(), "");
    machine.network.latency = 300ms;
    link.send(bytes.substr(4));
    link.close();
    EXPECT_EQ(eventsWithin(), "");
    EXPECT_EQ(eventsWithin(), "a timer b timer closed ");
}

TEST_F(SocketLink, NothingOfALocallyClosedConnectionArrivesLater) {
    MemoryLink& link = connect();
    socket.received.connect(socket, [this](const Frame&) { socket.open("gate", 7000); });
    link.send(frame("a"));
    link.send(frame("b"));
    link.close();
    EXPECT_EQ(eventsWithin(), "a open ");
    socket.close();
    EXPECT_EQ(eventsWithin(), "");
    EXPECT_FALSE(machine.network.link().isOpen());
}

TEST_F(SocketLink, OversizedFrameClosesLikeAnyOtherLoss) {
    MemoryLink& link = connect();
    link.send(frame("good"));
    link.send(std::string(kFrameHeaderSize, '\x7f'));
    EXPECT_EQ(eventsWithin(), "good closed ");
    EXPECT_FALSE(link.isOpen());
    connect().send(frame("fresh"));
    EXPECT_EQ(eventsWithin(), "fresh ");
}

} // namespace
} // namespace mj
