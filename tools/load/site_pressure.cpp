#include "tools/load/site_pressure.h"

#include "protocol/codec.h"
#include "protocol/packets/pushes.h"
#include "tools/load/crowd.h"
#include "tools/load/hostile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace mj::load {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void print(const std::string& name, double value, const char* unit) {
    std::cout << name << ' ' << value << ' ' << unit << std::endl;
}

std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

/// Each reader asks for the pack on a connection with a small window, reads a byte of it a second, and `every` closes
/// it and asks again; meanwhile a new client asks for the site list every 250 ms.
void readPacksSlowly(const SitePressureOptions& options, const std::string& site) {
    const auto [host, port] = hostAndPort(site);
    const std::string ask = "GET /mahjong/download/v1/" + options.pack + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n";
    struct Reader {
        int link = -1;
        Clock::time_point askAt, readAt;
    };
    std::vector<Reader> readers(static_cast<std::size_t>(options.packReaders));
    // Spread over the interval, as clients that came at different times.
    for (std::size_t index = 0; index < readers.size(); ++index)
        readers[index].askAt = Clock::now() + millis(options.packEvery) * index / readers.size();
    const auto end = Clock::now() + millis(options.packSeconds);
    int unanswered = 0;
    std::vector<double> times;
    std::jthread honest([&] { times = askSiteList(site, 250ms, end, unanswered); });
    int asked = 0, bytes = 0;
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        for (Reader& reader : readers) {
            if (now >= reader.askAt) {
                if (reader.link >= 0) close(reader.link);
                reader.link = connectTo(host, port, 4096);
                if (reader.link >= 0) sendAll(reader.link, ask);
                ++asked;
                reader.askAt = now + millis(options.packEvery);
                reader.readAt = now + 1s;
            }
            if (reader.link >= 0 && now >= reader.readAt) {
                char byte = 0;
                bytes += recv(reader.link, &byte, 1, MSG_DONTWAIT) == 1;
                reader.readAt = now + 1s;
            }
        }
        std::this_thread::sleep_for(20ms);
    }
    for (const Reader& reader : readers)
        if (reader.link >= 0) close(reader.link);
    honest.join();
    print("pack_readers", options.packReaders, "count");
    print("pack_asked", asked, "count");
    print("pack_bytes_read", bytes, "count");
    print("site_list_answered", static_cast<double>(times.size()), "count");
    print("site_list_unanswered", unanswered, "count");
    print("site_list_p50", percentile(times, 0.5) * 1000, "ms");
    print("site_list_p99", percentile(times, 0.99) * 1000, "ms");
    print("site_list_max", percentile(times, 1) * 1000, "ms");
}

/// A guest signs in and then, as fast as the stand-in takes them, grabs red packets in another account's name, each of
/// which is refused.
void sendRefusedGrabs(const SitePressureOptions& options, const std::string& gateHost, int gatePort,
                      const std::vector<std::string>& logs) {
    const int link = connectTo(gateHost, gatePort);
    if (link < 0 || !signIn(link, "load-refused-" + std::to_string(getpid()))) {
        if (link >= 0) close(link);
        throw std::runtime_error("the refused client could not sign in");
    }
    std::string grabs;
    for (int count = 0; count < 1000; ++count)
        grabs += encodeFrame(encode(RedPacketGrabReq{.iFromId = UserId{1}, .iPacketId = 1, .iUserId = UserId{1}}));
    const auto before = sizesOf(logs);
    std::size_t sent = 0;
    const auto end = Clock::now() + millis(options.refusedSeconds);
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        pollfd ready{link, POLLIN | POLLOUT, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        if (ready.revents & POLLIN) {
            char bytes[4096];
            if (recv(link, bytes, sizeof bytes, MSG_DONTWAIT) == 0) break;
        }
        if (ready.revents & POLLOUT) {
            const ssize_t put = send(link, grabs.data(), grabs.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
            if (put > 0) sent += static_cast<std::size_t>(put);
        }
        if (ready.revents & (POLLERR | POLLHUP)) break;
    }
    close(link);
    // What the stand-in read last is logged a moment later, and a summary once its window is over.
    std::this_thread::sleep_for(11s);
    print("refused_sent", static_cast<double>(sent) / 1048576.0, "MiB");
    printGrowth("refused", before);
}

} // namespace

LogSizes sizesOf(const std::vector<std::string>& logs) {
    LogSizes sizes;
    for (const std::string& log : logs) {
        std::error_code error;
        const auto size = std::filesystem::file_size(log, error);
        if (!error) sizes.emplace_back(log, size);
    }
    return sizes;
}

void printGrowth(const std::string& prefix, const LogSizes& before) {
    for (const auto& [log, size] : before) {
        std::error_code error;
        const auto now = std::filesystem::file_size(log, error);
        std::string name = std::filesystem::path(log).filename().string();
        std::ranges::replace(name, '.', '_');
        print(prefix + "_" + name + "_grew", error ? 0 : (now - size) / 1048576.0, "MiB");
    }
}

void addSitePressureOptions(CLI::App& app, SitePressureOptions& options) {
    app.add_option("--slow-pack-readers", options.packReaders,
                   "Before the crowd, this many clients ask for a pack every --pack-every seconds and read a byte of "
                   "it a second, while the site list is asked every 250 ms")
        ->check(CLI::Range(0, 1000));
    app.add_option("--pack", options.pack, "The pack that they ask for");
    app.add_option("--pack-every", options.packEvery, "How often each asks again")->check(CLI::PositiveNumber);
    app.add_option("--pack-seconds", options.packSeconds, "How long they go on")->check(CLI::PositiveNumber);
    app.add_option("--refused-seconds", options.refusedSeconds,
                   "Before the crowd, one signed-in client sends for this long what the stand-in refuses (grabs of "
                   "red packets in another's name), and the growth of the log is printed")
        ->check(CLI::NonNegativeNumber);
}

void runSitePressure(const SitePressureOptions& options, const std::string& site, const std::string& gateHost,
                     int gatePort, const std::vector<std::string>& logs) {
    if (options.packReaders > 0) readPacksSlowly(options, site);
    if (options.refusedSeconds > 0) sendRefusedGrabs(options, gateHost, gatePort, logs);
}

} // namespace mj::load
