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

} // namespace

Owner::Owner() {
    m_life.m_alive = std::make_shared<bool>(true);
}

Owner::~Owner() {
    // The derived parts are gone, so nothing may call back into them while the dependants go.
    m_ending = true;
    *m_life.m_alive = false;
    leaveOwner();
    destroyDependants();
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
        *m_life.m_alive = false;
        throw;
    }
    *m_life.m_alive = false;
}

void Owner::setOwner(Owner& owner) {
    if (m_ending || m_owner == &owner) return;
    leaveOwner();
    if (!owner.alive()) {
        // Too late to run a teardown on something that has not been set up.
        m_ending = true;
        *m_life.m_alive = false;
        if (m_storage) destroyed().push_back(std::move(m_storage));
        destroyDependants();
        return;
    }
    m_owner = &owner;
    owner.m_dependants.push_back(this);
}

void Owner::restart() {
    if (m_ending) return;
    *m_life.m_alive = false;
    m_life.m_alive = std::make_shared<bool>(true);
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
