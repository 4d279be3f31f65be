#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace mj {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

/// Leaves errno as the call that failed set it.
bool writeAndSync(const std::string& path, std::string_view content) {
    File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    const int reason = errno;
    file.reset();
    errno = reason;
    return written;
}

/// A rename is lasting only once the folder that holds the name is written too: a machine that loses its power before
/// then may come back with the old file, whole, and lose what the new one held. Where a folder cannot be synced (some
/// file systems refuse it), the new file is in place all the same, so nothing is reported.
void syncFolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const int folder = open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

constexpr std::string_view kTemporaryEnd = ".tmp";

/// When the process of `pid` started, in the machine's clock ticks since it booted: with its id, this names one process
/// for as long as the machine runs, however soon the id is given again. Nothing when it cannot be read.
std::optional<std::uint64_t> startOf(pid_t pid) {
    const auto stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command's name, in parentheses, may hold spaces and parentheses itself: the fields follow its last one.
    const std::size_t close = stat ? stat->rfind(')') : std::string::npos;
    if (close == std::string::npos) return std::nullopt;
    // The start is the 22nd field, the 20th after the name.
    std::istringstream fields(stat->substr(close + 1));
    std::string skipped;
    for (int field = 0; field < 19; ++field) fields >> skipped;
    std::uint64_t start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

/// Who wrote a file of a temporary name: the process's id, and its start where the name holds it.
struct Writer {
    pid_t pid = 0;
    std::optional<std::uint64_t> start;
};

/// Nothing for a name that is not a temporary one.
std::optional<Writer> writerOf(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    const char* const last = digits.data() + digits.size();
    Writer writer;
    const auto [end, error] = std::from_chars(digits.data(), last, writer.pid);
    if (error != std::errc() || end == digits.data() || writer.pid <= 0) return std::nullopt;
    if (end == last) return writer;
    // Names of older runs hold only the id.
    if (*end != '-') return std::nullopt;
    std::uint64_t start = 0;
    const auto [startEnd, startError] = std::from_chars(end + 1, last, start);
    if (startError != std::errc() || startEnd != last || startEnd == end + 1) return std::nullopt;
    writer.start = start;
    return writer;
}

/// A process that exists, also one of another user's, may still be writing, unless it started at another time than the
/// writer did: then it was given the writer's id again. One whose start cannot be read is taken for the writer.
bool isGone(const Writer& writer) {
    if (::kill(writer.pid, 0) != 0 && errno == ESRCH) return true;
    if (!writer.start) return false;
    const auto start = startOf(writer.pid);
    return start && *start != *writer.start;
}

bool removeIfAbandoned(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    const auto writer = writerOf(entry.path().filename().native());
    return writer && isGone(*writer) && fs::remove(entry.path(), error);
}

} // namespace

std::string temporaryName(const std::string& path) {
    const pid_t pid = getpid();
    std::string name = path + "." + std::to_string(pid);
    // Read each time, for a process that forks writes under its child's id.
    if (const auto start = startOf(pid)) name += "-" + std::to_string(*start);
    return name + std::string(kTemporaryEnd);
}

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content;
    char block[1 << 16];
    while (const auto count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

namespace {
thread_local int t_filesWritten = 0;
} // namespace

int filesWrittenOnThisThread() {
    return t_filesWritten;
}

bool writeFile(const std::string& path, std::string_view content) {
    return writeFile(path, content, temporaryName(path));
}

bool writeFile(const std::string& path, std::string_view content, const std::string& temporary) {
    ++t_filesWritten;
    std::error_code ignored; // a folder that cannot be made fails the write below
    fs::create_directories(fs::path(path).parent_path(), ignored);
    if (writeAndSync(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    const int reason = errno;
    std::remove(temporary.c_str());
    errno = reason;
    return false;
}

FileWriter::~FileWriter() {
    if (!m_thread.joinable()) return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void FileWriter::write(std::string path, std::string content) {
    {
        const std::lock_guard lock(m_mutex);
        const auto same = std::ranges::find(m_waiting, path, &std::pair<std::string, std::string>::first);
        if (same != m_waiting.end())
            same->second = std::move(content);
        else
            m_waiting.emplace_back(std::move(path), std::move(content));
        if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
}

void FileWriter::flush() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

int FileWriter::failures() const {
    const std::lock_guard lock(m_mutex);
    return m_failures;
}

void FileWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
        if (m_waiting.empty()) return;
        auto [path, content] = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        m_writing = true;
        lock.unlock();
        const bool written = writeFile(path, content);
        lock.lock();
        m_writing = false;
        if (!written) ++m_failures;
        m_changed.notify_all();
    }
}

std::optional<std::string> setAsideDamaged(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = path + "." + std::to_string(number) + ".damaged";
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
}

int removeAbandonedTemporaries(const std::string& folder, bool below) {
    int removed = 0;
    std::error_code error;
    const auto tidy = [&](auto entries) {
        for (decltype(entries) end; !error && entries != end; entries.increment(error))
            removed += removeIfAbandoned(*entries) ? 1 : 0;
    };
    // Links to folders are not followed, so nothing outside `folder` is looked at.
    if (below)
        tidy(fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error));
    else
        tidy(fs::directory_iterator(folder, error));
    return removed;
}

const std::string& assetDirectory() {
    static const std::string directory = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return directory;
}

FileWatch::FileWatch(std::string path, std::chrono::milliseconds interval)
    : m_path(std::move(path)), m_interval(interval), m_seen(look()), m_lookedAt(Clock::now()) {}

FileWatch::Seen FileWatch::look() const {
    std::error_code error;
    const auto time = fs::last_write_time(m_path, error);
    if (error) return {};
    const auto size = fs::file_size(m_path, error);
    return {time, error ? 0 : size};
}

bool FileWatch::changed(Clock::time_point now) {
    if (now - m_lookedAt < m_interval) return false;
    m_lookedAt = now;
    const Seen seen = look();
    if (seen == m_seen) return false;
    m_seen = seen;
    return true;
}

} // namespace mj
