#include "standin/host/save_plan.h"

#include <algorithm>

namespace mj::standin {

void SavePlan::began(Millis now) {
    m_changed = false;
    m_writing = true;
    m_began = now;
}

void SavePlan::ended(Millis now, bool failed) {
    m_writing = false;
    m_ended = now;
    m_failures = failed ? m_failures + 1 : 0;
}

std::optional<Millis> SavePlan::due() const {
    if (m_writing) return {};
    std::optional<Millis> at;
    if (m_changed) at = m_began + kSaveEvery;
    if (m_failures > 0) {
        // Doubled once for each failure before this one, and held at its most once it got there.
        Millis wait = kRetryFirst;
        for (int failure = 1; failure < m_failures && wait < kRetryAtMost; ++failure) wait *= 2;
        const Millis retry = m_ended + std::min(wait, kRetryAtMost);
        at = at ? std::min(*at, retry) : retry;
    }
    return at;
}

} // namespace mj::standin
