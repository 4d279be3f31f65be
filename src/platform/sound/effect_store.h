// The files of the sound effects, held as they lie on the disk, within a number of bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mj {

/// An effect's file as it lies on the disk. A playing effect keeps its own share of it, so that letting go of a file
/// never cuts a sound short.
using EffectFile = std::shared_ptr<const std::string>;

/// A preloaded file is kept until it is unloaded. One that was only played is let go of, the least recently played
/// first, once all the files held together pass the bound.
class EffectStore {
public:
    /// The bytes of a file, or nothing when it cannot be played.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;

    EffectStore(std::size_t bound, Reader read);

    /// Reads the file unless it is held, and keeps it until `unload`; nothing when it cannot be read.
    EffectFile preload(const std::string& path);
    /// Reads the file unless it is held, and counts it as the most recently played; nothing when it cannot be read.
    EffectFile play(const std::string& path);
    void unload(const std::string& path);

    bool holds(const std::string& path) const { return m_files.contains(path); }
    std::size_t heldBytes() const { return m_heldBytes; }

private:
    struct Held {
        EffectFile file;
        bool kept = false;
        /// Its place among the files that were only played, the most recently played last.
        std::list<std::string>::iterator played;
    };

    EffectFile take(const std::string& path, bool keep);
    void letGo(std::map<std::string, Held>::iterator held);
    /// Lets go of files that were only played, the least recently played first, until the held ones fit the bound.
    void trim();

    std::size_t m_bound;
    Reader m_read;
    std::map<std::string, Held> m_files;
    std::list<std::string> m_played;
    std::size_t m_heldBytes = 0;
};

} // namespace mj
