#include "standin/host/state_saver.h"

#include "base/files.h"

#include <iostream>

namespace mj::standin {

StateSaver::StateSaver(std::string path, std::string written)
    : m_path(std::move(path)), m_written(std::move(written)), m_thread([this] { run(); }) {}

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
            std::cerr << "cannot write " << m_path << '\n';
            continue;
        }
        m_written = std::move(text);
    }
}

} // namespace mj::standin
