// Whole-file reading and safe writing. Paths and contents are plain strings.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mj {

std::optional<std::string> readFile(const std::string& path);

/// Writes to a temporary name, syncs and renames, so that `path` never holds half a file. Makes the folders it needs.
/// When it fails, errno says why.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content);
/// The same under a temporary name that the caller gives, as a child's under its parent's, which is gone once the
/// parent is.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content, const std::string& temporary);
/// How many times the calling thread has called `writeFile`, so that a check can tell a frame that waited for the disk.
int filesWrittenOnThisThread();

/// The name under which this process writes `path` before renaming it: `<path>.<id>-<start>.tmp`, of the process's id
/// and the time it started, which no other process shares with it even once the id is given again.
std::string temporaryName(const std::string& path);

/// Writes files as `writeFile` does, but on a thread of its own, so that the caller does not wait for the disk. Files
/// are written in the order given; one given again before it was written is written once, with what it was given last.
/// What is left is written before it goes.
class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write(std::string path, std::string content);
    /// Returns once everything given so far is written, or has failed.
    void flush();
    /// The writes that have failed so far.
    int failures() const;

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    /// Paths and their contents, oldest first.
    std::vector<std::pair<std::string, std::string>> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    int m_failures = 0;
    /// Started by the first write.
    std::thread m_thread;
};

/// Moves a damaged file out of the way beside itself, as `NAME.damaged`, or `NAME.2.damaged` and so on when an earlier
/// copy lies there, so that the player may have every one back. Gives the name it now has, or nothing when it could
/// not be moved.
std::optional<std::string> setAsideDamaged(const std::string& path);

/// Removes what writes that were cut short by the end of their process left under `folder`, and below it when
/// `below`: only files of `writeFile`'s temporary names, and only those whose writing process is no longer alive,
/// though another may have its id now. Tells how many it removed.
int removeAbandonedTemporaries(const std::string& folder, bool below = true);

/// Tells when a file has changed, by its time and size, for a tool that shows it again as someone edits it. It looks
/// at the file at most once an interval, so that it may be asked every frame.
class FileWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit FileWatch(std::string path, std::chrono::milliseconds interval = std::chrono::milliseconds(500));

    /// True once for each change seen since the last look, its coming and its going included.
    bool changed(Clock::time_point now = Clock::now());
    const std::string& path() const { return m_path; }

private:
    struct Seen {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Seen&) const = default;
    };
    Seen look() const;

    std::string m_path;
    std::chrono::milliseconds m_interval;
    Seen m_seen;
    Clock::time_point m_lookedAt;
};

/// The folder of the built assets, which lies beside the running program's folder. No trailing "/".
const std::string& assetDirectory();

} // namespace mj
