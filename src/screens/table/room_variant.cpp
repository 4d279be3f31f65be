/*
 * Keeps the variants' factories in a table built on first use, so registering works even during
 * static initialisation, before the program starts.
 */
#include "screens/table/room_variant.h"

#include "model/game_types.h"

namespace mj {
namespace {

RuleSetMakers<RoomVariant>& variants() {
    static RuleSetMakers<RoomVariant> table;
    return table;
}

} // namespace

void registerRoomVariant(GameType type, RoomVariantFactory factory) {
    variants().add(type, std::move(factory));
}

std::unique_ptr<RoomVariant> makeRoomVariant(GameType type) {
    return variants().make(type);
}

} // namespace mj
