/*
 * Constructs the table's controller along with the state, passing the entry on unread.
 */
#include "screens/table/room_state.h"

#include "screens/table/room_controller.h"

namespace mj {

RoomState::RoomState(const Bundle& entry) {
    createController<RoomController>(entry);
}

} // namespace mj
