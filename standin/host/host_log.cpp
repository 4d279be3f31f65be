#include "standin/host/host_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>

namespace mj::standin {
namespace {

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

std::string stampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%F %T", &local);
    return stamp;
}

/// 12345 as "12,345".
std::string grouped(long long count) {
    std::string digits = std::to_string(count);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

int openToAdd(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

} // namespace

std::string LineThrottle::kindOf(const std::string& line) {
    std::string kind;
    kind.reserve(line.size());
    for (const char c : line) {
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (!digit)
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    }
    return kind;
}

void LineThrottle::sumUp(Clock::time_point now, std::vector<std::string>& summaries) {
    if (now < m_nextEnd) return;
    m_nextEnd = Clock::time_point::max();
    std::erase_if(m_windows, [&](const auto& entry) {
        const Window& window = entry.second;
        if (now < window.start + m_share.window) {
            m_nextEnd = std::min(m_nextEnd, window.start + m_share.window);
            return false;
        }
        if (window.held > 0)
            summaries.push_back(fmt::format("and {} more like it: {}", grouped(window.held), window.last));
        return true;
    });
}

bool LineThrottle::admit(const std::string& line, Clock::time_point now, std::vector<std::string>& summaries) {
    sumUp(now, summaries);
    std::string kind = kindOf(line);
    if (m_windows.size() >= m_share.kinds && !m_windows.contains(kind)) kind.clear();
    const auto [found, made] = m_windows.try_emplace(std::move(kind));
    Window& window = found->second;
    if (made) {
        window.start = now;
        m_nextEnd = std::min(m_nextEnd, now + m_share.window);
    }
    if (window.written < m_share.lines) {
        ++window.written;
        return true;
    }
    ++window.held;
    window.last = line;
    return false;
}

LogFile::LogFile(std::string path) : m_path(std::move(path)), m_file(m_path.empty() ? -1 : openToAdd(m_path)) {}

LogFile::~LogFile() {
    if (m_file >= 0) ::close(m_file);
}

int LogFile::reopenIfGone() {
    struct stat open {
    }, named{};
    if (m_file >= 0 && fstat(m_file, &open) == 0 && stat(m_path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
        open.st_ino == named.st_ino)
        return 0;
    // What would be written to a file that no name leads to is lost.
    if (m_file >= 0) ::close(m_file);
    m_file = openToAdd(m_path);
    m_cut = false;
    return m_file < 0 ? errno : 0;
}

int LogFile::add(const std::string& line) {
    if (const int error = reopenIfGone()) return error;
    // A line cut short by a full disk is ended before the next one starts.
    const std::string whole = m_cut ? '\n' + line : line;
    std::string_view rest = whole;
    const int error = writeOut(m_file, rest);
    if (const std::size_t done = whole.size() - rest.size(); done > 0) m_cut = whole[done - 1] != '\n';
    return error;
}

HostLog::HostLog(std::string path, int errors, LineThrottle::Share share, std::function<Clock::time_point()> now)
    : m_file(std::move(path)), m_errors(errors), m_throttle(share), m_now(std::move(now)) {}

void HostLog::add(const std::string& line) {
    std::vector<std::string> summaries;
    const std::lock_guard lock(m_mutex);
    const bool admitted = m_throttle.admit(line, m_now(), summaries);
    for (const std::string& summary : summaries) write(summary);
    if (admitted) write(line);
}

void HostLog::keep(const std::string& line) {
    std::vector<std::string> summaries;
    const std::lock_guard lock(m_mutex);
    m_throttle.sumUp(m_now(), summaries);
    for (const std::string& summary : summaries) write(summary);
    write(line);
}

void HostLog::sumUp(bool ending) {
    std::vector<std::string> summaries;
    const std::lock_guard lock(m_mutex);
    m_throttle.sumUp(ending ? Clock::time_point::max() : m_now(), summaries);
    for (const std::string& summary : summaries) write(summary);
}

void HostLog::write(const std::string& line) {
    const std::string stamp = stampNow();
    writeOut(m_errors, stamp + ' ' + line + '\n');
    if (!m_file.keeps()) return;
    std::string text;
    if (m_missed > 0)
        text = fmt::format("{} {} lines before this one could not be written here ({})\n", stamp, m_missed,
                           std::generic_category().message(m_reason));
    text += stamp + ' ' + line + '\n';
    const int error = m_file.add(text);
    if (error == 0) {
        m_missed = 0;
        return;
    }
    if (m_missed++ == 0)
        writeOut(m_errors, fmt::format("{} standin.log cannot be written ({}): its lines are only here until it can\n",
                                       stamp, std::generic_category().message(error)));
    m_reason = error;
}

} // namespace mj::standin
