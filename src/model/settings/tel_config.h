// When a user's phone book was last searched for friends to suggest.
#pragma once

#include "model/constants.h"
#include "protocol/user_id.h"

namespace mj {

struct TelConfig {
    UserId id;
    /// 0 if never.
    Timestamp time = 0;

    static TelConfig load(UserId user);
    /// Stores the current time, whatever `time` holds.
    void save() const;
};

} // namespace mj
