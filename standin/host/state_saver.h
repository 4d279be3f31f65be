// Keeps the state file of a `Server` up to date without holding up its thread.
#pragma once

#include "standin/server.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace mj::standin {

/// Turns states into JSON and writes them whole, on a thread of its own. A state given while another waits takes its
/// place, and one that the file holds already is not written again.
class StateSaver {
public:
    /// `written` is what the file holds now. A save that fails is logged with its reason, once until the reason
    /// changes or a save succeeds again, which is logged too.
    StateSaver(std::string path, std::string written, std::function<void(const std::string&)> log);
    /// Writes what waits first.
    ~StateSaver();
    StateSaver(const StateSaver&) = delete;
    StateSaver& operator=(const StateSaver&) = delete;

    void save(SavedState state);

private:
    void run();

    std::string m_path;
    std::function<void(const std::string&)> m_log;
    // Only the thread's:
    std::string m_written;
    int m_failures = 0; ///< since the last save that was written
    int m_reason = 0;   ///< errno of the last that failed
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<SavedState> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace mj::standin
