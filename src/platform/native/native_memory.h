// The named dictionaries through which the game and the device side of the bridge hand each other calls and answers.
#pragma once

#include "base/json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

/// In memory only: nothing here is ever saved. A dictionary comes into being with its first value.
class NativeMemory {
public:
    void setString(std::string_view dictionary, std::string_view key, std::string_view value);
    void setInt(std::string_view dictionary, std::string_view key, std::int64_t value);
    /// Nothing for a missing dictionary or key; a number is read as its text.
    std::optional<std::string> getString(std::string_view dictionary, std::string_view key) const;
    std::int64_t getInt(std::string_view dictionary, std::string_view key, std::int64_t fallback) const;
    bool contains(std::string_view dictionary, std::string_view key = {}) const;
    /// Drops the whole dictionary.
    void erase(std::string_view dictionary);

private:
    const Json& value(std::string_view dictionary, std::string_view key) const;

    std::map<std::string, Json, std::less<>> m_dictionaries;
};

} // namespace mj
