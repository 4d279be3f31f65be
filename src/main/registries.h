// Where the later folders make themselves known to the earlier ones: the states, and whatever else is opened by tag.
#pragma once

#include "base/global.h"
#include "main/launch.h"

namespace mj {

class StateMachine;

/// The load state is made with the services' place and the launch, which outlive it.
void registerStates(StateMachine& machine, Globals& services, const Launch& launch);

} // namespace mj
