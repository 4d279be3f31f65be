/*
 * Tests the event bus: the order of listeners, changes to them during a dispatch, exceptions, and
 * packets. Listeners are tied to an owner such as `scope`, which ends them, and most of them just
 * add a letter to `heard`. The final string therefore shows who ran and in what order.
 */
#include "engine/event_dispatcher.h"

#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/stop_round.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

struct Knock {
    int times = 0;
};

class EventBus : public testing::Test {
protected:
    // The listener returns nothing, which counts as not having answered, so the ones after it
    // still run.
    auto note(char mark) {
        return [this, mark] { heard += mark; };
    }

    EventDispatcher bus;
    Scope scope;
    std::string heard;
};

TEST_F(EventBus, ListenersRunInOrderUntilOneAnswersTrue) {
    EXPECT_FALSE(bus.dispatch(Knock{}));
    bus.on<Event::Back>(scope, note('x'));
    bus.on<Knock>(scope, note('a'));
    // Knock{1} passes through to 'b' and gives "ab"; Knock{2} stops here after a further 'a'.
    bus.on<Knock>(scope, [](const Knock& knock) { return knock.times == 2; });
    bus.on<Knock>(scope, note('b'));
    EXPECT_FALSE(bus.dispatch(Knock{1}));
    EXPECT_TRUE(bus.dispatch(Knock{2}));
    EXPECT_EQ(heard, "aba");
}

TEST_F(EventBus, ListenerAddedDuringADispatchWaitsForTheOutermostToEnd) {
    bus.on<Event::Pause>(scope, [this] { bus.on<Knock>(scope, note('a')); });
    bus.on<Event::Back>(scope, [this] {
        bus.dispatch(Event::Pause{});
        // The dispatch that added the listener is over, but the one around it is not, so the new
        // listener must stay silent.
        bus.dispatch(Knock{});
    });
    bus.dispatch(Event::Back{});
    EXPECT_EQ(heard, "");
    bus.dispatch(Knock{});
    EXPECT_EQ(heard, "a");
}

TEST_F(EventBus, ListenersMayEndThemselvesAndLaterOnes) {
    auto& doomed = create<Owner>(scope);
    // It ends its own owner, which takes 'b' along, and then the Knock listeners of `scope`, which
    // takes 'c'. The lines after that must still run, so the running listener has to stay intact
    // until it returns. The listener for Back is of another type and stays.
    bus.on<Knock>(doomed, [&] {
        doomed.destroy();
        bus.unregister<Knock>(scope);
        heard += 'a';
    });
    bus.on<Knock>(doomed, note('b'));
    bus.on<Knock>(scope, note('c'));
    bus.on<Event::Back>(scope, note('d'));
    bus.dispatch(Knock{});
    freeDestroyed();
    bus.dispatch(Knock{});
    bus.dispatch(Event::Back{});
    EXPECT_EQ(heard, "ad");
}

TEST_F(EventBus, ExceptionDoesNotHoldBackLaterListeners) {
    bus.on<Event::Back>(scope, [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(bus.dispatch(Event::Back{}), std::runtime_error);
    // If the exception had left the bus believing that a dispatch was still running, this listener
    // would be put off and not hear the next Knock.
    bus.on<Knock>(scope, note('a'));
    bus.dispatch(Knock{});
    EXPECT_EQ(heard, "a");
}

TEST_F(EventBus, PacketsReachTheListenersOfTheirRecord) {
    // Hears all four dispatches, whether a record or a whole packet was sent, and runs before the
    // record's own listener: ".o", ".2", ".1", ".l".
    bus.on<Packet>(scope, note('.'));
    bus.on<OutCardBd>(scope, note('o'));
    bus.on<StopRoundBd>(scope, [this](const StopRoundBd& end) { heard += std::to_string(end.iType); });
    bus.on<LogoutRoomRsp>(scope, note('l'));
    bus.dispatch(OutCardBd{});
    bus.dispatch(Packet(Command::SH_StopRoundBd, StopRoundBd{.iType = 2}));
    bus.dispatch(StopRoundBd{.iType = 1});
    // This packet has a command but no record, and still reaches the listener of that type.
    bus.dispatch(Packet(LogoutRoomRsp::command));
    EXPECT_EQ(heard, ".o.2.1.l");
}

} // namespace
} // namespace mj
