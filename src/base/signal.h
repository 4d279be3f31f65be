// A list of callbacks, each of which ends with its owner.
#pragma once

#include "base/owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace mj {

/// Callbacks run in the order of connection. One that is added during `emit` is not called by that emit; one whose
/// owner is destroyed during it is not called any more. A callback may even free the signal.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    void connect(const Owner& owner, Callback callback) {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->life; });
        m_slots.push_back(held(owner, std::move(callback)));
    }

    /// Like `connect`, in the place of the first callback that `owner` has, and ends its others.
    void replace(const Owner& owner, Callback callback) {
        bool placed = false;
        for (auto& slot : m_slots) {
            if (slot->life != owner.life()) continue;
            slot->life = {};
            releaseCallbacks({slot});
            if (!placed) slot = held(owner, std::move(callback));
            placed = true;
        }
        if (!placed) connect(owner, std::move(callback));
    }

    void disconnect(const Owner& owner) {
        for (auto& slot : m_slots) {
            if (slot->life != owner.life()) continue;
            slot->life = {};
            releaseCallbacks({slot});
        }
    }

    void emit(Args... args) const {
        const RunningCallbacks running;
        const auto slots = m_slots;
        for (const auto& slot : slots)
            if (slot->life) slot->callback(args...);
    }

private:
    struct Slot final : HeldCallback {
        Slot(Life life, Callback callback) : life(std::move(life)), callback(std::move(callback)) {}
        void release() override {
            // Out of the slot first: what the callback captured may hold the signal, and so this slot.
            Callback ending;
            ending.swap(callback);
        }

        Life life;
        Callback callback;
    };

    static std::shared_ptr<Slot> held(const Owner& owner, Callback callback) {
        auto slot = std::make_shared<Slot>(owner.life(), std::move(callback));
        owner.life().hold(slot);
        return slot;
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace mj
