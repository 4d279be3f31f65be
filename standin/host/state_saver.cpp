#include "standin/host/state_saver.h"

#include "base/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace mj::standin {

StateSaver::StateSaver(std::string path, std::string written, std::function<void(const std::string&)> log)
    : m_path(std::move(path)), m_log(std::move(log)), m_written(std::move(written)), m_thread([this] { run(); }) {}

StateSaver::~StateSaver() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_thread.join();
}

void StateSaver::save(SavedState state) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = std::move(state);
    }
    m_changed.notify_one();
}

void StateSaver::run() {
    for (;;) {
        std::optional<SavedState> state;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_waiting || m_stopping; });
            if (!m_waiting) return;
            state = std::exchange(m_waiting, std::nullopt);
        }
        std::string text = state->encode();
        state.reset();
        if (text == m_written) continue;
        if (!writeFile(m_path, text)) {
            const int reason = errno;
            if (m_failures++ == 0 || reason != m_reason)
                m_log(fmt::format(
                    "cannot write {} ({}): it keeps what the last save wrote, and the next save tries again", m_path,
                    std::generic_category().message(reason)));
            m_reason = reason;
            continue;
        }
        if (m_failures > 0)
            m_log(fmt::format("wrote {} again, after {} {} that failed", m_path, m_failures,
                              m_failures == 1 ? "save" : "saves"));
        m_failures = 0;
        m_written = std::move(text);
    }
}

} // namespace mj::standin
