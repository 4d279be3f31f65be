// The stand-in that a load run starts, or one that runs already, and what the run reads of it.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace mj::load {

/// The resident memory of a process in MiB, from /proc; nothing once it is gone.
std::optional<double> residentMib(pid_t pid);

class StandinProcess {
public:
    /// Starts `program` on free loopback ports, with `dataDirectory` unless it is empty, and waits for its address.
    /// Its standard error goes to `logPath`. Throws std::runtime_error when it does not start.
    StandinProcess(const std::string& program, const std::string& dataDirectory, int speed, const std::string& logPath);
    ~StandinProcess();
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    const std::string& url() const { return m_url; }
    pid_t pid() const { return m_pid; }
    /// Asks it to end, as an interrupt does, and gives its exit code, or -1 when it had to be killed or crashed.
    int stop();

private:
    pid_t m_pid = -1;
    std::string m_url;
};

} // namespace mj::load
