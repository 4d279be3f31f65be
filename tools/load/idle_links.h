// Connections to the gate that never say a word, as many as a process may not hold: they are opened by child processes,
// forked before the load tool starts any thread, and held until the end.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace CLI {
class App;
}

namespace mj::load {

struct IdleLinksOptions {
    int links = 0;
    /// Seconds into the crowd at which they open.
    double after = 3;
};

void addIdleLinksOptions(CLI::App& app, IdleLinksOptions& options);

class IdleLinks {
public:
    /// Forks the children, `perChild` links each, which wait for `open`. Call it while this process has one thread.
    IdleLinks(std::string gateHost, int gatePort, int links, int perChild = 5000);
    /// Closes them all, if `close` has not.
    ~IdleLinks();
    IdleLinks(const IdleLinks&) = delete;
    IdleLinks& operator=(const IdleLinks&) = delete;

    /// Every child connects its links at once, without waiting for the gate to accept them.
    void open();
    /// The children close their links and end; gives how many links they had opened.
    int close();

private:
    struct Child {
        pid_t pid;
        int orders;  ///< written to by this process: a byte to open, the end to close
        int answers; ///< where the child tells how many it opened
    };
    std::vector<Child> m_children;
};

} // namespace mj::load
