// Named dictionaries of numbers and texts that outlast the run. Every setting lives in one.
#pragma once

#include "base/global.h"
#include "base/json.h"

#include <map>
#include <string>

namespace mj {

class FileWriter;

/// A handle: all that bear one name see the same values. A dictionary starts from its stored copy.
class Dict {
public:
    explicit Dict(std::string name) : m_name(std::move(name)) {}

    /// Goes back to the stored copy. Without one, or with a damaged one, which is set aside, it is empty and false.
    bool load();
    /// Stores all of it, or leaves the former copy.
    bool save() const;
    /// Stores all of it as it is now on the writer's thread, which a frame need not wait for.
    void saveLater(FileWriter& writer) const;
    /// Deletes the values and the stored copy.
    bool remove();
    /// For a stored copy that reads well but holds a value that only damage makes: moves it aside as `load` does a
    /// copy that cannot be read, and says so. The values in memory stay, and the next save stores them anew.
    void setStoredAside() const;

    bool contains(std::string_view key) const { return values().contains(key); }

    void setBoolean(std::string_view key, bool value) { setInt(key, value ? kTrue : kFalse); }
    bool getBoolean(std::string_view key, bool fallback = false) const {
        return getInt(key, fallback ? kTrue : kFalse) == kTrue;
    }
    void setInt(std::string_view key, std::int64_t value) { values().set(key, value); }
    int getInt(std::string_view key, int fallback = 0) const { return values()[key].asInt(fallback); }
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const {
        return values()[key].asInt64(fallback);
    }
    void setDouble(std::string_view key, double value) { values().set(key, value); }
    double getDouble(std::string_view key, double fallback = 0) const { return values()[key].asDouble(fallback); }
    void setString(std::string_view key, std::string_view value) { values().set(key, value); }
    /// Empty for a missing key.
    std::string getString(std::string_view key) const { return values()[key].asString(); }

private:
    static constexpr int kTrue = 1;
    static constexpr int kFalse = 0;

    Json& values() const;
    /// The text of the stored copy.
    std::string stored() const;

    std::string m_name;
};

/// The dictionaries in memory.
class DictStore : public Singleton<DictStore> {
    friend class Dict;

    std::map<std::string, Json> m_dictionaries;
};

} // namespace mj
