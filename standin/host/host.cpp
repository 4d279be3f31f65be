#include "standin/host/host.h"

#include "base/files.h"
#include "standin/host/gate.h"
#include "standin/host/http_front.h"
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
/// The state is written at most this often, so that a busy server does not spend itself on its file; a kill loses
/// what changed within it.
constexpr auto kSaveEvery = 250ms;
constexpr auto kLookAtSaverEvery = 10ms;
/// Threads for the slow work of sign-ins, so that a burst of them costs the other players nothing.
constexpr int kWorkers = 2;

/// Adds what it can of `text` to the end of the file, and leaves in it what it could not. Gives the errno of the write
/// that failed, or 0.
int writeOut(int file, std::string_view& text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

void writeOut(int file, const std::string& text) {
    std::string_view rest = text;
    writeOut(file, rest);
}

/// A log file that takes each line with a write of its own at its end and keeps no state of a failure: a line that
/// finds the disk full is lost, and the next is written once there is room again. Two programs that log to one file
/// do not mix their lines.
class LogFile {
public:
    /// An empty path keeps nothing.
    explicit LogFile(const std::string& path)
        : m_file(path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {}
    ~LogFile() {
        if (m_file >= 0) ::close(m_file);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool isOpen() const { return m_file >= 0; }

    /// Gives the errno of a line that could not be added whole, or 0.
    int add(const std::string& line) {
        // A line cut short by a full disk is ended before the next one starts.
        const std::string whole = m_cut ? '\n' + line : line;
        std::string_view rest = whole;
        const int error = writeOut(m_file, rest);
        if (const std::size_t done = whole.size() - rest.size(); done > 0) m_cut = whole[done - 1] != '\n';
        return error;
    }

private:
    int m_file;
    bool m_cut = false;
};

std::string stampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%F %T", &local);
    return stamp;
}

/// Each line goes to the standard error and, with a data folder, to the end of its "standin.log", from any thread.
/// While the file cannot be written its lines go only to the standard error, and the first line that it takes again
/// says how many it missed.
std::function<void(const std::string&)> logTo(const std::string& dataDirectory) {
    if (!dataDirectory.empty()) {
        // A folder named for the first time is made here, before anything else needs it.
        std::error_code ignored;
        std::filesystem::create_directories(dataDirectory, ignored);
    }
    struct Log {
        explicit Log(const std::string& path) : file(path) {}
        std::mutex mutex;
        LogFile file;
        int missed = 0;
        int reason = 0;
    };
    auto log = std::make_shared<Log>(dataDirectory.empty() ? "" : dataDirectory + "/standin.log");
    return [log](const std::string& line) {
        const std::lock_guard lock(log->mutex);
        const std::string stamp = stampNow();
        writeOut(STDERR_FILENO, stamp + ' ' + line + '\n');
        if (!log->file.isOpen()) return;
        std::string text;
        if (log->missed > 0)
            text = fmt::format("{} {} lines before this one could not be written here ({})\n", stamp, log->missed,
                               std::generic_category().message(log->reason));
        text += stamp + ' ' + line + '\n';
        const int error = log->file.add(text);
        if (error == 0) {
            log->missed = 0;
            return;
        }
        if (log->missed++ == 0)
            writeOut(STDERR_FILENO, fmt::format("{} standin.log cannot be written ({}): its lines are only here "
                                                "until it can\n",
                                                stamp, std::generic_category().message(error)));
        log->reason = error;
    };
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
          m_log(logTo(options.dataDirectory)), m_gate(m_io, options.gatePort), m_http(options.httpPort) {
        if (!options.dataDirectory.empty()) removeAbandoned(options.dataDirectory);
        start({.seed = options.seed,
               .startTime = std::time(nullptr),
               .addresses = {.webHost = m_http.url(),
                             .gatePort = m_gate.port(),
                             .dumpDirectory = options.dataDirectory.empty() ? "" : options.dataDirectory + "/dumps"},
               .log = m_log,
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
        m_gate.open(*m_server, [this](const auto& change) { step(change); });
        m_http.open([this](const SiteRequest& request) { return answerOnGameThread(request); }, m_log,
                    [this] { m_io.stop(); });
        std::cout << m_http.url() << std::endl;
        m_io.run();
        // What changed since the last save, once the save that may be running has ended.
        if (m_saver) m_saver->saveLast([this] { return m_server->encodeSave(); });
        const auto ms = [](Clock::duration held) { return std::chrono::duration<double, std::milli>(held).count(); };
        m_log(fmt::format("the game's thread was held at most {:.1f} ms at once by requests, {:.1f} ms by timers and "
                          "{:.1f} ms by the start of a save",
                          ms(m_longest.requests), ms(m_longest.timers), ms(m_longest.save)));
    }

private:
    /// The server from the state file. A file that cannot be read whole is never written over: it is set aside, and
    /// the server starts afresh, or it does not start when the file cannot be moved.
    void start(ServerOptions options) {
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

    /// Any change may have touched what is saved; the saver's child finds out whether it did. A save that comes due
    /// while the last one is still being written waits for it.
    void saveSoon() {
        if (!m_saver || m_saveDue) return;
        m_saveDue = true;
        m_saveTimer.expires_at(std::max(Clock::now(), m_savedAt + kSaveEvery));
        m_saveTimer.async_wait([this](std::error_code cancelled) {
            if (cancelled) return;
            const auto began = Clock::now();
            if (!m_saver->save([this] { return m_server->encodeSave(); })) {
                m_saveTimer.expires_after(kLookAtSaverEvery);
                m_saveTimer.async_wait([this](std::error_code again) {
                    if (again) return;
                    m_saveDue = false;
                    saveSoon();
                });
                return;
            }
            m_saveDue = false;
            m_savedAt = began;
            m_longest.save = std::max(m_longest.save, Clock::now() - began);
            watchSaver();
        });
    }

    /// Reaps the saver's child soon after it ends, so that a failure is logged when it comes.
    void watchSaver() {
        m_saverWatch.expires_after(kLookAtSaverEvery);
        m_saverWatch.async_wait([this](std::error_code cancelled) {
            if (!cancelled && m_saver->writing()) watchSaver();
        });
    }

    SiteReply answerOnGameThread(const SiteRequest& request) {
        const auto promise = std::make_shared<std::promise<SiteReply>>();
        auto reply = promise->get_future();
        asio::post(m_io,
                   [this, request, promise] { step([&] { promise->set_value(m_server->site().answer(request)); }); });
        return reply.wait_for(kHttpPatience) == std::future_status::ready ? reply.get() : SiteReply{.status = 503};
    }

    int m_speed;
    std::string m_statePath;
    std::function<void(const std::string&)> m_log;
    Clock::time_point m_start = Clock::now();
    asio::io_context m_io;
    asio::signal_set m_signals{m_io, SIGINT, SIGTERM};
    asio::steady_timer m_alarm{m_io};
    asio::steady_timer m_saveTimer{m_io};
    asio::steady_timer m_saverWatch{m_io};
    bool m_saveDue = false;
    Clock::time_point m_savedAt;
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
