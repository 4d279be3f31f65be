/*
 * Collects opened doors in a local static list, so that doors may list themselves from any file's
 * initializers.
 */
#include "ui/windows/window_door.h"

#include <algorithm>

namespace mj {
namespace {

std::vector<OpenedDoor>& doors() {
    static std::vector<OpenedDoor> listed;
    return listed;
}

} // namespace

const std::vector<OpenedDoor>& openedDoors() {
    return doors();
}

bool detail::listOpenedDoor(OpenedDoor door) {
    doors().push_back(door);
    return true;
}

} // namespace mj
