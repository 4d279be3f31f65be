// The table of texts that the player sees, kept apart from the code in assets/text.
#pragma once

#include "base/global.h"
#include "base/json.h"

#include <string>
#include <vector>

namespace mj {

class GameString : public Singleton<GameString> {
public:
    /// Adds the table "<file>_<language>", or else "<file>"; throws `std::logic_error` when neither is there.
    /// The language defaults to the system's.
    static void load(const std::string& file, std::string_view language = {});

    /// Empty for a key that the table does not hold.
    static std::string get(std::string_view key) { return getInstance().m_entries[key].asString(); }
    /// The text with `values` in the places of its "%s".
    static std::string format(std::string_view key, const std::vector<std::string>& values);
    /// An entry that is a list, such as "SysChatArray", whose phrase at position k is spoken by the voice "Chat<k>".
    static std::vector<std::string> getList(std::string_view key);

private:
    Json m_entries;
};

} // namespace mj
