/*
 * Walks `kGameTypes` in order, building a room variant only for types the server can play and
 * discarding it after the test.
 */
#include "support/journey/rule_sets.h"

#include "screens/table/room_variant.h"
#include "standin/room/rooms.h"
#include "standin/server.h"

namespace mj {

std::vector<GameType> playedRuleSets(standin::Server& server) {
    std::vector<GameType> played;
    for (const GameType type : kGameTypes)
        if (server.rooms().canPlay(type) && makeRoomVariant(type)) played.push_back(type);
    return played;
}

} // namespace mj
