#include "base/owner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mj {
namespace {

std::vector<std::unique_ptr<Owner>>& destroyed() {
    // Never destructed, so that owners with static storage can still be destroyed at exit.
    static auto& list = *new std::vector<std::unique_ptr<Owner>>;
    return list;
}

thread_local int runningCallbacks = 0;

/// What waits for the running callbacks to return; a plain pointer, so that owners ending at exit never meet a list
/// that is already destructed.
thread_local std::vector<std::weak_ptr<HeldCallback>>* releasedLater = nullptr;

void releaseNow(const std::vector<std::weak_ptr<HeldCallback>>& callbacks) {
    for (const auto& held : callbacks)
        if (const auto callback = held.lock()) callback->release();
}

} // namespace

void Life::hold(const std::shared_ptr<HeldCallback>& callback) const {
    if (!m_state || !m_state->alive) return;
    auto& held = m_state->held;
    // A long-lived owner connects to many short-lived signals: forget those already gone before the list grows.
    if (held.size() == held.capacity())
        std::erase_if(held, [](const std::weak_ptr<HeldCallback>& entry) { return entry.expired(); });
    held.push_back(callback);
}

void releaseCallbacks(std::vector<std::weak_ptr<HeldCallback>> callbacks) {
    if (callbacks.empty()) return;
    if (runningCallbacks > 0) {
        if (!releasedLater) releasedLater = new std::vector<std::weak_ptr<HeldCallback>>;
        releasedLater->insert(releasedLater->end(), callbacks.begin(), callbacks.end());
        return;
    }
    // Freeing a callback's captures may end further lives, whose callbacks then wait for this loop.
    RunningCallbacks running;
    releaseNow(callbacks);
}

RunningCallbacks::RunningCallbacks() {
    ++runningCallbacks;
}

RunningCallbacks::~RunningCallbacks() {
    if (runningCallbacks > 1) {
        --runningCallbacks;
        return;
    }
    while (releasedLater) {
        const std::unique_ptr<std::vector<std::weak_ptr<HeldCallback>>> waiting(std::exchange(releasedLater, nullptr));
        releaseNow(*waiting);
    }
    --runningCallbacks;
}

Owner::Owner() {
    m_life.m_state = std::make_shared<Life::State>();
}

Owner::~Owner() {
    // The derived parts are gone, so nothing may call back into them while the dependants go.
    m_ending = true;
    m_life.m_state->alive = false;
    leaveOwner();
    destroyDependants();
    releaseCallbacks(std::move(m_life.m_state->held));
}

void Owner::endLife() {
    m_life.m_state->alive = false;
    releaseCallbacks(std::move(m_life.m_state->held));
}

void Owner::destroy() {
    if (m_ending) return;
    m_ending = true;
    leaveOwner();
    if (m_storage) destroyed().push_back(std::move(m_storage));
    try {
        teardown();
        destroyDependants();
    } catch (...) {
        endLife();
        throw;
    }
    endLife();
}

void Owner::setOwner(Owner& owner) {
    if (m_ending || m_owner == &owner) return;
    leaveOwner();
    if (!owner.alive()) {
        // Too late to run a teardown on something that has not been set up.
        m_ending = true;
        endLife();
        if (m_storage) destroyed().push_back(std::move(m_storage));
        destroyDependants();
        return;
    }
    m_owner = &owner;
    owner.m_dependants.push_back(this);
}

void Owner::restart() {
    if (m_ending) return;
    endLife();
    m_life.m_state = std::make_shared<Life::State>();
    destroyDependants();
}

void Owner::destroyDependants() {
    while (!m_dependants.empty()) m_dependants.back()->destroy();
}

void Owner::leaveOwner() {
    if (!m_owner) return;
    auto& siblings = std::exchange(m_owner, nullptr)->m_dependants;
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
}

void freeDestroyed() {
    while (!destroyed().empty()) std::exchange(destroyed(), {});
}

void throwMissing(const char* what) {
    throw std::logic_error(std::string(what) + " does not exist");
}

} // namespace mj
