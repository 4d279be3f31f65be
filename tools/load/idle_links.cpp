#include "tools/load/idle_links.h"

#include <CLI/CLI.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mj::load {
namespace {

/// The child's life: waits for the order, opens the links, tells how many, and holds them until the orders end.
[[noreturn]] void hold(const sockaddr_in& gate, int count, int orders, int answers) {
    char order = 0;
    int opened = 0;
    if (read(orders, &order, 1) == 1) {
        for (int index = 0; index < count; ++index) {
            const int link = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (link < 0) break;
            if (connect(link, reinterpret_cast<const sockaddr*>(&gate), sizeof gate) == 0 || errno == EINPROGRESS)
                ++opened;
            else
                ::close(link);
        }
        (void)!write(answers, &opened, sizeof opened);
        while (read(orders, &order, 1) > 0) {
        }
    }
    // The links close as the process ends.
    _exit(0);
}

} // namespace

void addIdleLinksOptions(CLI::App& app, IdleLinksOptions& options) {
    app.add_option("--idle-links", options.links,
                   "This many more connections, opened --idle-after seconds into the crowd, say nothing until it ends")
        ->check(CLI::Range(0, 28'000));
    app.add_option("--idle-after", options.after, "When the idle connections open")->check(CLI::NonNegativeNumber);
}

IdleLinks::IdleLinks(std::string gateHost, int gatePort, int links, int perChild) {
    sockaddr_in gate{};
    gate.sin_family = AF_INET;
    gate.sin_port = htons(static_cast<std::uint16_t>(gatePort));
    inet_pton(AF_INET, gateHost.c_str(), &gate.sin_addr);
    for (int left = links; left > 0; left -= perChild) {
        int orders[2], answers[2];
        if (pipe2(orders, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("no child for the idle links");
        if (pid == 0) {
            ::close(orders[1]);
            ::close(answers[0]);
            // An earlier child's orders would never end while this one held them too.
            for (const Child& earlier : m_children) {
                ::close(earlier.orders);
                ::close(earlier.answers);
            }
            hold(gate, std::min(left, perChild), orders[0], answers[1]);
        }
        ::close(orders[0]);
        ::close(answers[1]);
        m_children.push_back({pid, orders[1], answers[0]});
    }
}

IdleLinks::~IdleLinks() {
    close();
}

void IdleLinks::open() {
    for (const Child& child : m_children) (void)!write(child.orders, "o", 1);
}

int IdleLinks::close() {
    int opened = 0;
    for (Child& child : m_children) {
        ::close(child.orders);
        int count = 0;
        if (read(child.answers, &count, sizeof count) == sizeof count) opened += count;
        ::close(child.answers);
        waitpid(child.pid, nullptr, 0);
    }
    m_children.clear();
    return opened;
}

} // namespace mj::load
