#include "tools/load/partial_frames.h"

#include "protocol/frame.h"
#include "tools/load/hostile.h"
#include "tools/load/standin_process.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace mj::load {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Sender {
    int link = -1;
    std::size_t sent = 0;
    bool cut = false;
};

/// Sends and reads on every link until each has sent `bytes` or been cut, and then for `holding`.
void sendAndWait(std::vector<Sender>& senders, const std::string& bytes, std::chrono::milliseconds holding) {
    std::optional<Clock::time_point> until;
    std::vector<pollfd> ready(senders.size());
    while (!until || Clock::now() < *until) {
        bool sending = false;
        for (std::size_t index = 0; index < senders.size(); ++index) {
            const Sender& each = senders[index];
            const bool more = !each.cut && each.sent < bytes.size();
            sending |= more;
            ready[index] = {each.cut ? -1 : each.link, static_cast<short>(POLLIN | (more ? POLLOUT : 0)), 0};
        }
        if (!sending && !until) until = Clock::now() + holding;
        if (poll(ready.data(), ready.size(), 50) <= 0) continue;
        for (std::size_t index = 0; index < senders.size(); ++index) {
            Sender& each = senders[index];
            if (ready[index].revents & POLLIN) {
                char answer[4096];
                const ssize_t got = recv(each.link, answer, sizeof answer, MSG_DONTWAIT);
                if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) each.cut = true;
            }
            if (!each.cut && (ready[index].revents & (POLLERR | POLLHUP))) each.cut = true;
            if (!each.cut && (ready[index].revents & POLLOUT)) {
                const ssize_t put =
                    send(each.link, bytes.data() + each.sent, bytes.size() - each.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (put > 0) each.sent += static_cast<std::size_t>(put);
                if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) each.cut = true;
            }
        }
    }
}

} // namespace

PartialFramesReport measurePartialFrames(const PartialFramesOptions& options, const std::string& gateHost, int gatePort,
                                         pid_t standinPid) {
    PartialFramesReport report;
    const pid_t pid = standinPid;
    const std::optional<int> socketsBefore = pid > 0 ? openSockets(pid) : std::nullopt;
    if (pid > 0) report.rssBeforeMib = residentMib(pid);
    std::atomic<bool> measuring = true;
    std::atomic<double> most = report.rssBeforeMib.value_or(0);
    std::jthread sampler([&] {
        while (pid > 0 && measuring) {
            most = std::max(most.load(), residentMib(pid).value_or(0));
            std::this_thread::sleep_for(20ms);
        }
    });

    std::vector<Sender> senders;
    for (int index = 0; index < options.clients; ++index) {
        const int link = connectTo(gateHost, gatePort);
        if (link < 0) continue;
        if (options.signIn && !signIn(link, "load-partial-" + std::to_string(getpid()) + "-" + std::to_string(index))) {
            close(link);
            continue;
        }
        report.signedIn += options.signIn;
        senders.push_back({link});
    }
    const std::string whole = encodeFrame({Command::SendChat, std::string(kMaxBodySize, 'p')});
    sendAndWait(senders, whole.substr(0, whole.size() - 1),
                std::chrono::milliseconds(static_cast<long>(options.holdSeconds * 1000)));
    std::size_t sent = 0;
    for (const Sender& each : senders) {
        sent += each.sent;
        report.cut += each.cut;
    }
    report.sentMib = static_cast<double>(sent) / (1 << 20);
    if (pid > 0) report.rssHeldMib = residentMib(pid);
    for (const Sender& each : senders) close(each.link);
    measuring = false;
    sampler.join();
    if (pid <= 0) return report;
    report.rssMostMib = most.load();

    for (const auto gone = Clock::now(); Clock::now() - gone < 10s; std::this_thread::sleep_for(100ms)) {
        const std::optional<int> sockets = openSockets(pid);
        if (!sockets || !socketsBefore || *sockets <= *socketsBefore) break;
    }
    report.rssAfterMib = residentMib(pid);
    return report;
}

void addPartialFramesOptions(CLI::App& app, PartialFramesOptions& options) {
    app.add_option("--partial-frames", options.clients,
                   "Before the crowd, this many clients each send all but the last byte of the longest frame and wait")
        ->check(CLI::Range(0, 1000));
    app.add_flag("--partial-signed-in", options.signIn, "They sign in first");
    app.add_option("--partial-seconds", options.holdSeconds, "How long they wait once they have sent")
        ->check(CLI::NonNegativeNumber);
}

void runPartialFrames(const PartialFramesOptions& options, const std::string& gateHost, int gatePort,
                      pid_t standinPid) {
    if (options.clients == 0) return;
    const PartialFramesReport report = measurePartialFrames(options, gateHost, gatePort, standinPid);
    const auto print = [](const char* name, double value, const char* unit) {
        std::cout << name << ' ' << value << ' ' << unit << std::endl;
    };
    print("partial_frames_clients", options.clients, "count");
    print("partial_frames_signed_in", report.signedIn, "count");
    print("partial_frames_cut", report.cut, "count");
    print("partial_frames_sent", report.sentMib, "MiB");
    const std::pair<const char*, std::optional<double>> memory[]{{"partial_frames_rss_before_mib", report.rssBeforeMib},
                                                                 {"partial_frames_rss_max_mib", report.rssMostMib},
                                                                 {"partial_frames_rss_held_mib", report.rssHeldMib},
                                                                 {"partial_frames_rss_after_mib", report.rssAfterMib}};
    for (const auto& [name, mib] : memory)
        if (mib) print(name, *mib, "MiB");
}

} // namespace mj::load
