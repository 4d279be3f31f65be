#include "standin/host/state_saver.h"

#include "base/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mj::standin {
namespace {

// How a child ends: 0 when it wrote the file, else one of these, or a failure's errno past kFailed.
constexpr int kHeldAlready = 1;
constexpr int kOrphan = 2;
constexpr int kFailed = 10;
/// A child that takes longer than this is stopped, as one caught on a lock that a thread of the parent held when it
/// forked would be; the next save tries again.
constexpr unsigned kChildSeconds = 120;

/// Writes `text` unless the file holds it already; what a child ends with.
int writeUnlessHeld(const std::string& path, const std::string& temporary, const std::string& text) {
    if (readFile(path) == text) return kHeldAlready;
    if (writeFile(path, text, temporary)) return 0;
    return kFailed + errno;
}

/// Why the child of `status` did not write, or nothing if it did or had nothing to write.
std::string reasonOf(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? fmt::format("its writer took longer than {} s", kChildSeconds)
                                           : fmt::format("its writer was ended by signal {}", WTERMSIG(status));
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
    if (code >= kFailed) return std::generic_category().message(code - kFailed);
    return "";
}

} // namespace

StateSaver::StateSaver(std::string path, std::function<void(const std::string&)> log)
    : m_path(std::move(path)), m_temporary(temporaryName(m_path)), m_log(std::move(log)) {}

StateSaver::~StateSaver() {
    stopChild();
}

void StateSaver::stopChild() {
    if (m_child <= 0) return;
    // What it writes is older than what the caller has now, and it may be caught on a lock for good.
    kill(m_child, SIGKILL);
    int status = 0;
    waitpid(m_child, &status, 0);
    m_child = 0;
}

bool StateSaver::writing() {
    if (m_child <= 0) return false;
    int status = 0;
    const pid_t ended = waitpid(m_child, &status, WNOHANG);
    if (ended == 0) return true;
    m_child = 0;
    take(ended > 0 ? status : (kFailed + ECHILD) << 8);
    return false;
}

bool StateSaver::save(const std::function<std::string()>& encode) {
    if (writing()) return false;
    if constexpr (!kWritesInAChild) {
        take(writeUnlessHeld(m_path, m_temporary, encode()) << 8);
        return true;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // It must not outlive the parent, or it could rename an old state over a newer stand-in's.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(kOrphan);
        // Nor hold the parent's sockets open once it closed them.
        close_range(3, ~0U, 0);
        // The parent's handlers would tell its loop of a signal meant for the child.
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        alarm(kChildSeconds);
        int code = kFailed + ENOMEM;
        try {
            code = writeUnlessHeld(m_path, m_temporary, encode());
        } catch (...) {
        }
        // Without the parent's exit handlers, which belong to the parent.
        _exit(code);
    }
    if (child < 0) {
        take((kFailed + errno) << 8);
        return true;
    }
    m_child = child;
    return true;
}

void StateSaver::saveLast(const std::function<std::string()>& encode) {
    // A child that has ended tells how it went; one still writing is stopped, as this writes what is newer.
    writing();
    stopChild();
    take(writeUnlessHeld(m_path, m_temporary, encode()) << 8);
}

void StateSaver::take(int status) {
    const std::string reason = reasonOf(status);
    const bool wrote = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    m_failing = !wrote && !reason.empty();
    if (!wrote && reason.empty()) return; // nothing new to write
    if (!wrote) {
        if (m_failures++ == 0 || reason != m_reason)
            m_log(fmt::format("cannot write {} ({}): it keeps what the last save wrote, and the next save tries again",
                              m_path, reason));
        m_reason = reason;
        return;
    }
    if (m_failures > 0)
        m_log(fmt::format("wrote {} again, after {} {} that failed", m_path, m_failures,
                          m_failures == 1 ? "save" : "saves"));
    m_failures = 0;
}

} // namespace mj::standin
