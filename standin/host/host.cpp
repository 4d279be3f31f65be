#include "standin/host/host.h"

#include "base/files.h"
#include "standin/host/gate.h"
#include "standin/host/http_front.h"
#include "standin/server.h"

#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

namespace mj::standin {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest that an HTTP thread waits for the game's thread, which is gone if it failed.
constexpr auto kHttpPatience = 5s;

/// Each line goes to the standard error and, with a data folder, to the end of its "standin.log".
std::function<void(const std::string&)> logTo(const std::string& dataDirectory) {
    auto file = std::make_shared<std::ofstream>();
    if (!dataDirectory.empty()) {
        // A folder named for the first time is made here, before anything else needs it.
        std::error_code ignored;
        std::filesystem::create_directories(dataDirectory, ignored);
        file->open(dataDirectory + "/standin.log", std::ios::app);
    }
    return [file](const std::string& line) {
        const std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%F %T", std::localtime(&now));
        std::cerr << stamp << ' ' << line << std::endl;
        if (*file) *file << stamp << ' ' << line << std::endl;
    };
}

Json loadState(const std::string& path) {
    const auto text = path.empty() ? std::nullopt : readFile(path);
    if (!text) return {};
    Json state = Json::decode(*text);
    // Going on would overwrite it.
    if (!state.isObject()) throw std::runtime_error(path + " is damaged; mend or remove it");
    return state;
}

class Host {
public:
    explicit Host(const HostOptions& options)
        : m_speed(options.speed),
          m_statePath(options.dataDirectory.empty() ? "" : options.dataDirectory + "/standin.json"),
          m_gate(m_io, options.gatePort), m_http(options.httpPort),
          m_server(
              {.seed = options.seed,
               .startTime = std::time(nullptr),
               .saved = loadState(m_statePath),
               .addresses = {.webHost = m_http.url(),
                             .gatePort = m_gate.port(),
                             .dumpDirectory = options.dataDirectory.empty() ? "" : options.dataDirectory + "/dumps"},
               .log = logTo(options.dataDirectory)}),
          m_saved(m_server.save()) {}

    void run() {
        m_signals.async_wait([this](std::error_code, int) { m_http.close(); });
        m_gate.open(m_server, [this](const auto& change) { step(change); });
        m_http.open([this](const SiteRequest& request) { return answerOnGameThread(request); },
                    [this] { m_io.stop(); });
        std::cout << m_http.url() << std::endl;
        m_io.run();
    }

private:
    /// Every change to the server goes through here.
    void step(const std::function<void()>& change) {
        const auto now = std::chrono::duration_cast<Millis>((Clock::now() - m_start) * m_speed);
        m_server.advance(now - m_server.timeline().now());
        change();
        save();
        m_gate.flush();

        const auto idle = m_server.timeline().untilNext();
        if (!idle) return;
        m_alarm.expires_after(Clock::duration(*idle) / m_speed);
        m_alarm.async_wait([this](std::error_code cancelled) {
            if (!cancelled) step([] {});
        });
    }

    void save() {
        if (m_statePath.empty()) return;
        Json state = m_server.save();
        if (state == m_saved) return;
        m_saved = std::move(state);
        if (!writeFile(m_statePath, m_saved.encode(2))) std::cerr << "cannot write " << m_statePath << '\n';
    }

    SiteReply answerOnGameThread(const SiteRequest& request) {
        const auto promise = std::make_shared<std::promise<SiteReply>>();
        auto reply = promise->get_future();
        asio::post(m_io,
                   [this, request, promise] { step([&] { promise->set_value(m_server.site().answer(request)); }); });
        return reply.wait_for(kHttpPatience) == std::future_status::ready ? reply.get() : SiteReply{.status = 503};
    }

    int m_speed;
    std::string m_statePath;
    Clock::time_point m_start = Clock::now();
    asio::io_context m_io;
    asio::signal_set m_signals{m_io, SIGINT, SIGTERM};
    asio::steady_timer m_alarm{m_io};
    Gate m_gate;
    HttpFront m_http;
    Server m_server;
    Json m_saved;
};

} // namespace

void serve(const HostOptions& options) {
    Host(options).run();
}

} // namespace mj::standin
