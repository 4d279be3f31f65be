// The names of the scoring patterns, which the server sends and the device keeps.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "protocol/game_type.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mj {

/// The stored copy.
struct FanXingConfig {
    /// The server's time stamp of it.
    Timestamp time = 0;
    std::string jsonString;

    static FanXingConfig load();
    static void save(Timestamp time, std::string_view jsonString);
};

class FanXingNames {
public:
    /// Each game type's number, as a text, with its patterns' numbers, as texts, and their names, in the server's
    /// order.
    using Table = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

    /// What the table does not name stays.
    void fill(const Table& table);
    std::optional<std::string> getName(GameType type, int patternId) const;

private:
    std::map<std::pair<GameType, int>, std::string> m_names;
};

extern Global<FanXingNames> MyFanXingConfig;

} // namespace mj
