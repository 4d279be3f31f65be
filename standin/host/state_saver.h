// Keeps the state file of a `Server` up to date without holding up its thread.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace mj::standin {

/// Turns the state into text and writes it whole in a child process, which sees the state as it stood when it was
/// forked while the parent goes on changing its own: the parent's thread copies nothing. One child writes at a time.
/// A state that the file holds already is not written again.
class StateSaver {
public:
    /// Whether the child makes the text. The address sanitizer's allocator, in the runtime of the compiler we build
    /// with, takes no lock for a fork, so a child forked while another thread allocated waits for that lock for good:
    /// a build under it makes the text and writes it on the caller's thread, as it saves.
#ifdef __SANITIZE_ADDRESS__
    static constexpr bool kWritesInAChild = false;
#else
    static constexpr bool kWritesInAChild = true;
#endif

    /// A save that fails is logged with its reason, once until the reason changes or a save succeeds again, which is
    /// logged too.
    StateSaver(std::string path, std::function<void(const std::string&)> log);
    /// Stops the child that is writing.
    ~StateSaver();
    StateSaver(const StateSaver&) = delete;
    StateSaver& operator=(const StateSaver&) = delete;

    /// Whether a child is still writing; one that ended is reaped here, and a failure it tells of is logged. No other
    /// save starts until it ends.
    bool writing();
    /// Has a child write what `encode` gives there, unless one is still writing: then it is false, and the caller
    /// tries again once it ended. `encode` must take no lock that another thread may hold, and log nothing.
    bool save(const std::function<std::string()>& encode);
    /// Stops the child that is writing, if one still is, then writes what `encode` gives here, for the end of a run.
    void saveLast(const std::function<std::string()>& encode);
    /// Whether the last save that ended failed, so that the file holds what an earlier one wrote. One that found the
    /// file holding what it would write did not.
    bool failing() const {
        return m_failing;
    }

private:
    /// Ends the child that is writing, without a word of it.
    void stopChild();
    /// Logs what the child of `status`, as `waitpid` gives it, tells.
    void take(int status);

    std::string m_path;
    std::string m_temporary; ///< the parent's, which a child writes under too: it is gone once the parent is
    std::function<void(const std::string&)> m_log;
    pid_t m_child = 0;
    int m_failures = 0;   ///< since the last save that was written
    std::string m_reason; ///< of the last that failed
    bool m_failing = false;
};

} // namespace mj::standin
