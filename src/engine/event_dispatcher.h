// The event bus. An event is a struct of any type, declared by whoever sends it:
//
//     EventDispatcher::getInstance().on<Event::Back>(*this, [this] { onBack(); });
//     EventDispatcher::getInstance().dispatch(ClosePopu{.popuId = tag});
//
// A received packet is an event too: listen to its record, `on<OutCardBd>`, or to all of them, `on<Packet>`.
#pragma once

#include "base/global.h"
#include "platform/input.h"
#include "protocol/packet.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace mj {

/// What the frame loop announces.
namespace Event {
struct Back {};
struct Pause {};
struct Resume {};
/// A key that nobody typing took, other than Back.
struct KeyDown {
    Key key = Key::Back;
};
} // namespace Event

template <class P>
concept PacketRecord = std::same_as<decltype(P::command), const Command> || requires {
    P::commandFor;
};

/// Listeners run in the order in which they were added. One that is added during a dispatch takes part only when the
/// outermost dispatch is over; one that ends during it is not called any more.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    /// `listener` takes the event or nothing. If it returns true, the listeners after it are skipped.
    template <class E, class F>
    void on(const Owner& owner, F listener) {
        add(owner, typeid(E), channelOf<E>(), [listener = std::move(listener)](const void* event) mutable {
            if constexpr (PacketRecord<E>) {
                const auto& packet = *static_cast<const Packet*>(event);
                if (const E* record = packet.as<E>()) return call(listener, *record);
                if constexpr (std::is_empty_v<E>)
                    if (!packet.hasRecord() && packet.command() == E::command) return call(listener, E{});
                return false;
            } else {
                return call(listener, *static_cast<const E*>(event));
            }
        });
    }

    /// Ends the listeners that `owner` has for `E`.
    template <class E>
    void unregister(const Owner& owner) {
        remove(owner, typeid(E));
    }

    /// True when a listener returned true.
    template <class E>
    bool dispatch(const E& event) {
        if constexpr (!PacketRecord<E>)
            return deliver(typeid(E), &event);
        else if constexpr (requires { E::command; })
            return dispatch(Packet(E::command, event));
        else
            return dispatch(Packet(E::commandFor({}), event));
    }

private:
    using Call = std::function<bool(const void*)>;

    struct Listener {
        Life life;
        std::type_index type;
        std::type_index channel;
        Call call;
    };

    template <class E>
    static std::type_index channelOf() {
        return typeid(std::conditional_t<PacketRecord<E>, Packet, E>);
    }

    template <class F, class E>
    static bool call(F& listener, const E& event) {
        const auto run = [&] {
            if constexpr (std::invocable<F&, const E&>)
                return listener(event);
            else
                return listener();
        };
        if constexpr (std::same_as<decltype(run()), bool>) {
            return run();
        } else {
            run();
            return false;
        }
    }

    void add(const Owner& owner, std::type_index type, std::type_index channel, Call call);
    void remove(const Owner& owner, std::type_index type);
    bool deliver(std::type_index channel, const void* event);
    void settle();

    std::vector<Listener> m_listeners; // keeps its shape while a dispatch runs
    std::vector<Listener> m_waiting;
    int m_depth = 0;
};

/// `listen<E>(owner, listener)` and `dispatch(event)` on the one bus.
template <class E, class F>
void listen(const Owner& owner, F listener) {
    EventDispatcher::getInstance().on<E>(owner, std::move(listener));
}

template <class E>
bool dispatch(const E& event) {
    return EventDispatcher::getInstance().dispatch(event);
}

} // namespace mj
