// Where a purchase was started, for the server's report of the scene of each order.
#pragma once

#include "base/json.h"
#include "model/constants.h"

#include <optional>

namespace mj {

/// The scene numbers of the report.
enum class ChargeScene { Market = 1, Room = 2, Broke = 3, LessMoney = 4, Lobby = 5, UserInfo = 6 };

/// {"bankrupt", "party_level", "scene_id"} for a purchase started for `chargeType`.
Json getChargeSceneData(std::optional<ChargeType> chargeType);

} // namespace mj
