#include "standin/host/host.h"

#include "base/files.h"
#include "standin/host/gate.h"
#include "standin/host/guest_id_file.h"
#include "standin/host/host_log.h"
#include "standin/host/http_front.h"
#include "standin/host/save_plan.h"
#include "standin/host/state_saver.h"
#include "standin/server.h"
#include "standin/stored.h"

#include <fmt/format.h>

#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <iostream>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace mj::standin {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest that an HTTP thread waits for the game's thread, which is gone if it failed.
constexpr auto kHttpPatience = 5s;
constexpr auto kLookAtSaverEvery = 10ms;
/// Threads for the slow work of sign-ins, so that a burst of them costs the other players nothing.
constexpr int kWorkers = 2;
constexpr auto kSumUpTheLogEvery = 1s;

/// The host's log, in "standin.log" of the data folder when there is one, which is made here if it is new.
std::shared_ptr<HostLog> logIn(const std::string& dataDirectory) {
    if (dataDirectory.empty()) return std::make_shared<HostLog>("");
    // A folder named for the first time is made here, before anything else needs it.
    std::error_code ignored;
    std::filesystem::create_directories(dataDirectory, ignored);
    return std::make_shared<HostLog>(dataDirectory + "/standin.log");
}

/// What the state file holds, null when there is none. One that cannot be read, or holds no JSON object, is damage.
Json loadState(const std::string& path) {
    std::error_code error;
    if (path.empty() || (!std::filesystem::exists(path, error) && !error)) return {};
    const auto text = readFile(path);
    if (!text) throw DamagedState("cannot be read");
    return decodeStored(*text);
}

/// Threads for slow work that needs nothing of the server's, such as hashing passwords. What waits when they go is
/// dropped.
class Workers {
public:
    explicit Workers(int count) {
        for (int index = 0; index < count; ++index) m_threads.emplace_back([this] { run(); });
    }
    ~Workers() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void add(std::function<void()> job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_changed.notify_one();
    }

private:
    void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

class Host {
public:
    explicit Host(const HostOptions& options)
        : m_speed(options.speed),
          m_statePath(options.dataDirectory.empty() ? "" : options.dataDirectory + "/standin.json"),
          m_hostLog(logIn(options.dataDirectory)),
          m_log([log = m_hostLog](const std::string& line) { log->add(line); }), m_gate(m_io, options.gatePort),
          m_http(options.httpPort) {
        if (!options.dataDirectory.empty()) removeAbandoned(options.dataDirectory);
        start({.seed = options.seed,
               .startTime = std::time(nullptr),
               .addresses = {.webHost = m_http.url(),
                             .gatePort = m_gate.port(),
                             .dumpDirectory = options.dataDirectory.empty() ? "" : options.dataDirectory + "/dumps"},
               .log = m_log,
               .keep = [log = m_hostLog](const std::string& line) { log->keep(line); },
               .offload =
                   [this](std::function<void()> work, std::function<void()> done) {
                       m_workers.add([this, work = std::move(work), done = std::move(done)] {
                           work();
                           asio::post(m_io, [this, done] { step(done); });
                       });
                   },
               .speed = options.speed});
        if (!m_statePath.empty()) m_saver.emplace(m_statePath, m_log);
    }

    void run() {
        m_signals.async_wait([this](std::error_code, int) { m_http.close(); });
        sumUpTheLog();
        m_gate.open(*m_server, [this](const auto& change) { step(change); });
        m_http.open(
            [this](const SiteRequest& request) {
                // A pack is only read from its file: it need not wait for the game's thread, nor hold it up.
                return Site::isDownload(request.path) ? m_server->site().answer(request) : answerOnGameThread(request);
            },
            m_log, [this] { m_io.stop(); }, Site::isDownload);
        std::cout << m_http.url() << std::endl;
        m_io.run();
        // What changed since the last save, once the save that may be running has ended.
        if (m_saver) m_saver->saveLast([this] { return m_server->encodeSave(); });
        const auto ms = [](Clock::duration held) { return std::chrono::duration<double, std::milli>(held).count(); };
        m_hostLog->sumUp(true);
        m_hostLog->keep(
            fmt::format("the game's thread was held at most {:.1f} ms at once by requests, {:.1f} ms by timers and "
                        "{:.1f} ms by the start of a save",
                        ms(m_longest.requests), ms(m_longest.timers), ms(m_longest.save)));
    }

private:
    /// The server from the state file. A file that cannot be read whole is never written over: it is set aside, and
    /// the server starts afresh, or it does not start when the file cannot be moved.
    void start(ServerOptions options) {
        GuestIdFile ids(m_statePath, options.log);
        if (!m_statePath.empty()) {
            options.guestIds = ids.load();
            options.guestIds.keep = [ids](std::int64_t end) mutable { return ids.keep(end); };
        }
        try {
            options.saved = loadState(m_statePath);
            m_server.emplace(options);
            return;
        } catch (const DamagedState& damage) {
            const auto aside = setAsideDamaged(m_statePath);
            if (!aside) {
                const std::string refusal = fmt::format(
                    "{} cannot be read whole ({}), nor be moved aside: mend or remove it", m_statePath, damage.what());
                options.log(refusal);
                throw std::runtime_error(refusal);
            }
            options.log(fmt::format("{} cannot be read whole ({}): it is kept as {}, and the stand-in starts afresh "
                                    "without the accounts it held",
                                    m_statePath, damage.what(), *aside));
            ids.addSetAside(options.guestIds, *aside);
        }
        options.saved = {};
        m_server.emplace(options);
    }

    /// A write that a kill cut short leaves its copy under a temporary name for good; those of a stand-in that still
    /// runs on the same folder are its own, and stay.
    void removeAbandoned(const std::string& dataDirectory) {
        if (const int removed = removeAbandonedTemporaries(dataDirectory))
            m_log(fmt::format("removed {} unfinished {} that writes cut short by an earlier end left in {}", removed,
                              removed == 1 ? "copy" : "copies", dataDirectory));
    }

    /// A flood of lines of one kind that has ended is summed up soon after, even when nothing more is logged.
    void sumUpTheLog() {
        m_logTimer.expires_after(kSumUpTheLogEvery);
        m_logTimer.async_wait([this](std::error_code cancelled) {
            if (cancelled) return;
            m_hostLog->sumUp();
            sumUpTheLog();
        });
    }

    /// Every change to the server goes through here.
    void step(const std::function<void()>& change) {
        const auto began = Clock::now();
        const auto now = std::chrono::duration_cast<Millis>((began - m_start) * m_speed);
        m_server->advance(now - m_server->timeline().now());
        const auto advanced = Clock::now();
        change();
        m_longest.timers = std::max(m_longest.timers, advanced - began);
        m_longest.requests = std::max(m_longest.requests, Clock::now() - advanced);
        saveSoon();
        m_gate.flush();

        const auto idle = m_server->timeline().untilNext();
        if (!idle) return;
        m_alarm.expires_after(Clock::duration(*idle) / m_speed);
        m_alarm.async_wait([this](std::error_code cancelled) {
            if (!cancelled) step([] {});
        });
    }

    /// Any change may have touched what is saved; the saver's child finds out whether it did.
    void saveSoon() {
        if (!m_saver) return;
        m_savePlan.changed();
        planSave();
    }

    /// Sets the save's timer for when `m_savePlan` has it due, unless it is set for then already.
    void planSave() {
        const auto due = m_savePlan.due();
        if (!due || due == m_saveSetFor) return;
        m_saveSetFor = due;
        m_saveTimer.expires_at(m_start + *due);
        // One that came due as it was set anew runs all the same, though not as cancelled.
        m_saveTimer.async_wait([this, at = *due](std::error_code cancelled) {
            if (cancelled || m_saveSetFor != at) return;
            m_saveSetFor.reset();
            const auto began = Clock::now();
            m_savePlan.began(sinceStart(began));
            m_saver->save([this] { return m_server->encodeSave(); });
            m_longest.save = std::max(m_longest.save, Clock::now() - began);
            watchSaver();
        });
    }

    /// Reaps the saver's child soon after it ends, so that a failure is logged when it comes, and plans the next save.
    void watchSaver() {
        m_saverWatch.expires_after(kLookAtSaverEvery);
        m_saverWatch.async_wait([this](std::error_code cancelled) {
            if (cancelled) return;
            if (m_saver->writing()) return watchSaver();
            m_savePlan.ended(sinceStart(Clock::now()), m_saver->failing());
            planSave();
        });
    }

    Millis sinceStart(Clock::time_point at) const { return std::chrono::duration_cast<Millis>(at - m_start); }

    SiteReply answerOnGameThread(const SiteRequest& request) {
        const auto promise = std::make_shared<std::promise<SiteReply>>();
        auto reply = promise->get_future();
        asio::post(m_io,
                   [this, request, promise] { step([&] { promise->set_value(m_server->site().answer(request)); }); });
        return reply.wait_for(kHttpPatience) == std::future_status::ready ? reply.get() : SiteReply{.status = 503};
    }

    int m_speed;
    std::string m_statePath;
    std::shared_ptr<HostLog> m_hostLog;
    std::function<void(const std::string&)> m_log;
    Clock::time_point m_start = Clock::now();
    asio::io_context m_io;
    asio::signal_set m_signals{m_io, SIGINT, SIGTERM};
    asio::steady_timer m_alarm{m_io};
    asio::steady_timer m_saveTimer{m_io};
    asio::steady_timer m_saverWatch{m_io};
    asio::steady_timer m_logTimer{m_io};
    SavePlan m_savePlan;
    std::optional<Millis> m_saveSetFor; ///< when the save's timer is set for
    Gate m_gate;
    HttpFront m_http;
    Workers m_workers{kWorkers};
    std::optional<Server> m_server;
    std::optional<StateSaver> m_saver;
    /// The longest that the game's thread was held at once, by what held it, for the log at the end.
    struct {
        Clock::duration requests{}, timers{}, save{};
    } m_longest;
};

} // namespace

void serve(const HostOptions& options) {
    Host(options).run();
}

} // namespace mj::standin
