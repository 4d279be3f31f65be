#include "base/global.h"

#include <stdexcept>

namespace mj {

GlobalScope::~GlobalScope() {
    // What outlives the scope stays as it is: shown if the scope is entered, else hidden for good.
    for (const auto& service : m_services) service->scope = nullptr;
    if (isEntered()) s_entered = nullptr;
}

void GlobalScope::enter() {
    if (isEntered()) return;
    if (s_entered) throw std::logic_error("another scope of services is entered");
    s_entered = this;
    for (const auto& service : m_services) service->show(true);
}

void GlobalScope::leave() {
    if (!isEntered()) return;
    // What was let go in this scope is freed while its services are still there.
    freeDestroyed();
    for (const auto& service : m_services) service->show(false);
    s_entered = nullptr;
}

} // namespace mj
