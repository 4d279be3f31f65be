/*
 * Keeps listeners in two lists, so that a callback may add or end some while an event is
 * delivered. New ones wait in `m_waiting`, ended ones only lose their life, and `settle` merges
 * and erases once no delivery is running.
 */
#include "engine/event_dispatcher.h"

#include <algorithm>
#include <iterator>

namespace mj {

void EventDispatcher::add(const Owner& owner, std::type_index type, std::type_index channel, Call call) {
    m_waiting.push_back({owner.life(), type, channel, std::move(call)});
}

void EventDispatcher::remove(const Owner& owner, std::type_index type) {
    for (auto* listeners : {&m_listeners, &m_waiting})
        for (Listener& listener : *listeners)
            if (listener.type == type && listener.life == owner.life()) listener.life = {};
}

bool EventDispatcher::deliver(std::type_index channel, const void* event) {
    if (m_depth == 0) settle();

    struct Depth {
        int& count;
        // Done in a destructor so that the count also falls when a listener throws.
        ~Depth() { --count; }
    } depth{++m_depth};

    return std::ranges::any_of(m_listeners, [&](const Listener& listener) {
        return listener.life && listener.channel == channel && listener.call(event);
    });
}

void EventDispatcher::settle() {
    std::ranges::move(m_waiting, std::back_inserter(m_listeners));
    m_waiting.clear();
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.life; });
}

} // namespace mj
