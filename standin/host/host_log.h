// The stand-in's log: each line goes to the standard error and to "standin.log" in its data folder, and a flood of
// lines of one kind is summarised, so that a client that is refused again and again cannot fill the disk.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace mj::standin {

/// Lets through a share of the lines of each kind in a window of time and counts the rest, for a line that sums them
/// up once the window has ended. A line's kind is its text with every run of digits taken as one, so that lines that
/// differ only in an address, an id or a count are of one kind.
class LineThrottle {
public:
    using Clock = std::chrono::steady_clock;

    struct Share {
        int lines = 20;
        Clock::duration window = std::chrono::seconds(10);
        /// Kinds followed at once; the lines of any further kind share one window.
        std::size_t kinds = 256;
    };

    explicit LineThrottle(Share share) : m_share(share) {}

    /// Whether `line` is to be written at `now`. First adds to `summaries` the lines that sum up the windows that have
    /// ended by then.
    bool admit(const std::string& line, Clock::time_point now, std::vector<std::string>& summaries);
    /// Adds the lines that sum up the windows that have ended by `now`.
    void sumUp(Clock::time_point now, std::vector<std::string>& summaries);

    static std::string kindOf(const std::string& line);

private:
    struct Window {
        Clock::time_point start;
        int written = 0;
        long long held = 0;
        std::string last;
    };

    Share m_share;
    std::map<std::string, Window> m_windows;
    Clock::time_point m_nextEnd = Clock::time_point::max();
};

/// Adds lines to the end of a file, each with a write of its own, and keeps no state of a failure: a line that finds
/// the disk full is lost, and the next is written once there is room again. A file that was removed or put aside is
/// made again at the next line. Two programs that log to one file do not mix their lines.
class LogFile {
public:
    /// An empty path keeps nothing.
    explicit LogFile(std::string path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool keeps() const { return !m_path.empty(); }

    /// Gives the errno of a line that could not be added whole, or 0.
    int add(const std::string& line);

private:
    /// Opens the file again when it is no longer the one at the path; gives the errno of an open that failed, or 0.
    int reopenIfGone();

    std::string m_path;
    int m_file = -1;
    bool m_cut = false;
};

/// Each line goes to `errors` and, unless the path is empty, to the end of that file, from any thread, with the time.
/// While the file cannot be written its lines go only to `errors`, and the first line that it takes again says how
/// many it missed.
class HostLog {
public:
    using Clock = LineThrottle::Clock;

    explicit HostLog(std::string path, int errors = STDERR_FILENO, LineThrottle::Share share = {},
                     std::function<Clock::time_point()> now = Clock::now);

    /// A line summarised past its kind's share.
    void add(const std::string& line);
    /// A line that someone needs, such as a code that a player would have been texted: never summarised.
    void keep(const std::string& line);
    /// Writes the lines that sum up the windows that have ended, or at the end all of them.
    void sumUp(bool ending = false);

private:
    void write(const std::string& line);

    std::mutex m_mutex;
    LogFile m_file;
    int m_errors;
    LineThrottle m_throttle;
    std::function<Clock::time_point()> m_now;
    int m_missed = 0;
    int m_reason = 0;
};

} // namespace mj::standin
