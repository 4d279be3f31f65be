#include "screens/table/room_variant.h"

#include <map>

namespace mj {
namespace {

std::map<GameType, RoomVariantFactory>& variants() {
    static std::map<GameType, RoomVariantFactory> table;
    return table;
}

} // namespace

void registerRoomVariant(GameType type, RoomVariantFactory factory) {
    variants().insert_or_assign(type, std::move(factory));
}

std::unique_ptr<RoomVariant> makeRoomVariant(GameType type) {
    const auto found = variants().find(type);
    return found == variants().end() ? nullptr : found->second();
}

} // namespace mj
